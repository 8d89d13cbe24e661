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

/// The logo: fades and grows in, holds, and raises the event "LogoFinished" at its end.
std::shared_ptr<const engine::AnimatorController> LogoController();
/// The main scene's splash: the state "Splash" carries the `SplashScreen` behaviour; it ends in "Done".
std::shared_ptr<const engine::AnimatorController> SplashController();
/// The job offer card: the trigger "Switch" plays "Anim_JobOffer_Switch" at the float "AnimSpeed".
std::shared_ptr<const engine::AnimatorController> JobOfferSwitchController();
/// The payment text: the trigger "Switch" pops it.
std::shared_ptr<const engine::AnimatorController> PaymentPopController();

/// Seconds the logo and the splash last.
constexpr float kLogoSeconds = 1.6f;
constexpr float kSplashSeconds = 1.4f;

/// The home tutorial: layer 0 the bubble ("BubbleGrow", "BubbleIdle", "BubbleShrink"; bool "Next"),
/// layer 1 the pointing hand ("HandIdle", "HandExit"; bool "ExitHand").
std::shared_ptr<const engine::AnimatorController> TutorialHomeController();
/// The bouncer's balloon: "BouncerHomeDialogAppear", "BouncerHomeDialogIdle",
/// "BouncerHomeDialogDisappear", "BouncerHomeDialogInvisible".
std::shared_ptr<const engine::AnimatorController> BalloonController();

} // namespace scenes_detail
