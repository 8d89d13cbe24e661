#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class RoomDecorations;
class RoomTranslate;

/// The home screen's parts that the other home builders fill in.
struct HomeScreenRefs {
    engine::GameObject* home = nullptr;         ///< "MainCanvas/Home", inactive until the flow opens it
    engine::GameObject* room = nullptr;         ///< the room that the player drags
    engine::GameObject* bouncerSpot = nullptr;  ///< where the bouncer sits, inside the room
    engine::GameObject* rightButtons = nullptr; ///< the right-hand column of eight buttons
    engine::GameObject* controls = nullptr;     ///< the play control, the level list and the balloon
    RoomDecorations* decorations = nullptr;
    RoomTranslate* translate = nullptr;
};

/// Builds the home screen under `canvas` ("MainCanvas/Home", inactive): the bouncer's room with its 60
/// decorations, the right-hand column, the bottom controls, the decorations shop and its confirmation.
///
/// Layout ("MainCanvas/Home/..."), kept stable for automation and the home tutorial:
///   0 Room            the room (0 Walls, then the decoration groups by name, each with its three items)
///   1 Counters        money and stars
///   2 Panel           1 RightButtons: 0 BtnUpgrade (the shop), 1 BtnSettings, 2 BtnSwag (the look),
///                     3 BtnLevels, 4 BtnRandomGift, 5 BtnDailyQuest, 6 BtnDailyReward, 7 BtnPhone
///   3 Bottom          0 Controls: 0 BtnPlay, 1 BtnLevelMenu, 2 Balloon
///   4 TutorialHome    (the home tutorial's builder)
///   5 Shop            the shop's window: Window (Tabs, BtnClose, Sections/Room/Items/Viewport/Content/
///                     Deco <i>, ComingSoon)
///   6 Confirmation    1 Panel: 0 Title, 1 BtnClose, 2 BtnFree, 3 Price, 4 Hint, 5 BtnBuy
HomeScreenRefs BuildRoom(engine::Scene& scene, engine::GameObject* canvas);
