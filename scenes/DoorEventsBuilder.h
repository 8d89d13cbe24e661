#pragma once

namespace engine {
class GameObject;
}
namespace scenes_detail {
class UiBuilder;
}
struct DoorRig;
class UIManager;

/// The screens of the door's events over the gameplay screen, both hidden until their event:
///
/// - "FightCanvas": child 0 "TapArea" (the whole screen; a press is one tap on the fight), child 1
///   "Title", child 2 "TapSlider" (taps so far), child 3 "Countdown" (its child 0 the seconds left).
/// - "FightMessage": how the fight ended, shown while the fighter is thrown out.
/// - "BribeCanvas": child 0 "Shade", child 1 "Panel" with "Title", "Banknote", "BtnYes" (take the money:
///   a rewarded video) and "BtnNo" (refuse).
///
/// Wires the screens, and the bouncers' hands the fight hides, into `uim`.
void BuildDoorEvents(scenes_detail::UiBuilder& ui, engine::GameObject* canvas, UIManager& uim,
                     const DoorRig& door);
