#pragma once

namespace engine {
class Scene;
}

class DailyQuest;
class DailySystem;
class RandomGift;

/// The daily features of the home screen.
struct DailyRefs {
    DailyQuest* dailyQuest = nullptr;
    DailySystem* dailySystem = nullptr;
    RandomGift* randomGift = nullptr;
};

/// Builds the home screen's daily features on their own canvas, kept stable for automation:
///   HomeCanvas/Home              the right-hand buttons: BtnDailyQuest, BtnDailyReward, BtnRandomGift
///                                (hidden while the gameplay screen or the results are up)
///   HomeCanvas/DailyQuestWindow  the challenge window: Card (Title, BtnClose, Incomplete (Challenge,
///                                Progress, Bar), Complete (BtnCollect, BtnLooseIt), Another (BtnUnlock,
///                                BtnDecline))
///   HomeCanvas/DailyRewardPanel  the seven days: Card (Title, Days/Viewport/Content/Day1..Day7, BtnClaim,
///                                BtnClose)
/// The challenge pool and the rewarded-video controls are wired here; the remote settings switch the
/// three buttons' objects on.
DailyRefs BuildDaily(engine::Scene& scene);
