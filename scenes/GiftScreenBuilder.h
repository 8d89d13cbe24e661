#pragma once

namespace engine {
class Scene;
}

class BonusReward;

/// Builds the gift screen that the results window's Next, Replay and Home pass through, on its own canvas
/// above the main one, kept stable for automation:
///   GiftCanvas/GiftScreen   Scrim, TopGift, Locked (Title, Bar, Progress, Hint), Unlocked (0 Title,
///                           1 Subtitle, 2 Holder3D (BouncerMale, BouncerFem), 3 BtnGetGift, 4 LooseIt
///                           (BtnLooseIt))
/// The results windows' Next, Replay and Home open it (`BonusReward::SetUp(0|1|2)`); its steps lead on to
/// `LevelSelection::PlayNext`, `LevelSelection::Replay` and the home screen, and a won VIP gift is equipped
/// through the look screen. Build it after the results, the level list and the look screen.
BonusReward* BuildGiftScreen(engine::Scene& scene);
