#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

namespace scenes_detail {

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

} // namespace scenes_detail
