#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

namespace scenes_detail {

/// The message bubble: the trigger "Boing" pops it.
std::shared_ptr<const engine::AnimatorController> BubbleController();
/// A star of a star row: the bools "Success" (lit in the results) and "Fail" (fading out of the preview).
std::shared_ptr<const engine::AnimatorController> StarController();
/// The swipe hint: the bools "SwipeRight", "SwipeLeft" and "Hide".
std::shared_ptr<const engine::AnimatorController> HintController();
/// The screen fade: the bool "Fade" darkens the screen (state "Fade"), clearing it goes back ("FadeOut").
/// The overlay's opacity is the animated float "alpha" of the fade object.
std::shared_ptr<const engine::AnimatorController> FadeController();
/// The money and star counters: the bool "Enter" slides them in.
std::shared_ptr<const engine::AnimatorController> CounterController();

} // namespace scenes_detail
