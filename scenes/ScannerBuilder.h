#pragma once

namespace engine {
class GameObject;
}
namespace scenes_detail {
class UiBuilder;
}

class InputManager;

/// The weapon scanner's overlay "Scanner" under `canvas`, switched off, wired into `input` with the weapon
/// catalogue. Children by index (the scan addresses them so):
///   Scanner/0 Lens (bezel; pivot on the window's centre)
///             /0 Window (mask)/{0 Glass, 1 Skeleton/0 Weapon, 2 Skeleton2/0 Weapon, 3 Skeleton3/0 Weapon}
///             /1 Crosshair, 2 LightRed, 3 LightGreen, 4 Caption
///   Scanner/1 Label (the scan's title), Scanner/2 Hint (the first scan's drag hint)
/// The skeletons are placed over the door client (and, inside the club, over the pair), where the player
/// sees them through the window as the lens moves.
engine::GameObject* BuildScanner(scenes_detail::UiBuilder& ui, engine::GameObject* canvas,
                                 InputManager& input, engine::GameObject* gameplay);
