#pragma once

namespace engine {
class Animator;
class GameObject;
class Image;
} // namespace engine
namespace scenes_detail {
class UiBuilder;
}

/// The bonus level: the object "BonusLevel" (`BonusLevel`, `BonusLevelManager`), and under `canvas` its
/// two overlays, both switched off until the level plays:
///   BonusProgress (the share bar, a `Slider`): 0 TrackBoys, 1 TrackMixed (the two looks), 2 Fill,
///     3 Frame, 4 Label, 5 Marker (the target), 6 Boys, 7 TargetGirls, 8 Girls, 9 TargetBoys
///   BonusTutorial: 0 Hold, 1 Lift, 2 Aim (its child 0 the panel that slides out)
/// `bubble` is the gameplay screen's speech bubble, `fade` the screen's fade.
engine::GameObject* BuildBonusLevel(scenes_detail::UiBuilder& ui, engine::GameObject* canvas,
                                    engine::Image* bubble, engine::Animator* fade);
