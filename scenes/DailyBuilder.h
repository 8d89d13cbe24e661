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
///   HomeCanvas/Home              the features' objects DailyQuest, DailyReward, RandomGift, which the
///                                remote settings switch on (off while the gameplay screen or the results
///                                are up, so each looks again when the home screen comes back); their
///                                buttons are the room's column slots BtnRandomGift, BtnDailyQuest and
///                                BtnDailyReward ("MainCanvas/Home/Panel/RightButtons/...")
///   HomeCanvas/DailyQuestWindow  the challenge window: Card (Title, BtnClose, Incomplete (Challenge,
///                                Progress, Bar), Complete (BtnCollect, BtnLooseIt), Another (BtnUnlock,
///                                BtnDecline))
///   HomeCanvas/DailyRewardPanel  the seven days: Card (Title, Days/Viewport/Content/Day1..Day7, BtnClaim,
///                                BtnClose)
/// The challenge pool, the rewarded-video controls and the column's packing are wired here. Build it after
/// the room.
DailyRefs BuildDaily(engine::Scene& scene);
