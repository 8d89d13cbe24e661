#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class LevelSelection;
class MoneyCounter;
class ScoreWindow;

/// The results window of a regular shift and the money and star counters over it.
struct ScoreWindowRefs {
    ScoreWindow* window = nullptr;
    ScoreWindow* bonusWindow = nullptr; ///< the bonus level's, which opens straight on its earnings page
    MoneyCounter* counter = nullptr;
};

/// Builds "MainCanvas/ScoreWindow" (inactive) under `canvas` with its two pages, the bonus level's
/// "MainCanvas/ScoreWindowBonus" of the same layout without the counters, and the counters' component on
/// the scene root object "MoneyCounter". Layout, kept stable for automation:
///   ScoreWindow       0 Landscape, 1 Panel, 2 Title, 3 Stars, 4 Results, 5 Earnings, 6 Counters, 7 Confetti
///   Results           0 Card, 1 Rows (NoWrongGuests, UseBeard, UseGlasses, FindAllItems),
///                     2 BtnExtraStar (0 Icon, 1 Label), 3 Badge (0 Text), 4 BtnContinue (shown after 2 s)
///   Earnings          0 Card, 1 Rows (Customers, XRay, Bribe, Fight, Drunks), 2 Total,
///                     3 BtnDoubleMoney (0 Icon, 1 Label, 2 Amount), 4 BtnHome, 5 BtnNext, 6 BtnReplay
///                     (the last three shown after 2 s)
/// Next, Replay and Home raise the window's `nextRequested`, `replayRequested` and `homeRequested`; the
/// gift screen answers them and then leads on (GiftScreenBuilder.h).
ScoreWindowRefs BuildScoreWindow(engine::Scene& scene, engine::GameObject* canvas, LevelSelection* levels);
