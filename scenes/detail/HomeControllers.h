#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

namespace scenes_detail {

/// The home tutorial: layer 0 the bubble ("BubbleGrow", "BubbleIdle", "BubbleShrink"; bool "Next"),
/// layer 1 the pointing hand ("HandIdle", "HandExit"; bool "ExitHand").
std::shared_ptr<const engine::AnimatorController> TutorialHomeController();
/// The bouncer's balloon: "BouncerHomeDialogAppear", "BouncerHomeDialogIdle",
/// "BouncerHomeDialogDisappear", "BouncerHomeDialogInvisible".
std::shared_ptr<const engine::AnimatorController> BalloonController();

} // namespace scenes_detail
