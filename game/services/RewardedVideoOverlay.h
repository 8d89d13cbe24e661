#pragma once

#include "engine/scene/Component.h"
#include "engine/signal/Subscription.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

/// The full-screen rewarded video of the local ad-mediation service, and its test screen. Every frame it
/// advances the installed service by the frame's real time (so its callbacks come on the main thread,
/// inside the frame) and shows what the service is doing: the advertisement, the seconds left on a ring,
/// and the close control, which gives up the reward until the countdown has run out.
class RewardedVideoOverlay : public engine::Component {
public:
    engine::GameObject* video = nullptr; ///< the video's screen, shown while one plays
    engine::Text* seconds = nullptr;     ///< the seconds left
    engine::Image* ring = nullptr;       ///< filled with the time left
    engine::Text* status = nullptr;      ///< "Reward in" / "Reward earned!"
    engine::Button* closeButton = nullptr;
    engine::GameObject* testScreen = nullptr; ///< the service's test screen
    engine::Text* testLines = nullptr;
    engine::Button* testClose = nullptr;

    /// The close control of the video.
    void OnClose();
    /// The close control of the test screen.
    void OnCloseTestScreen();

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();
    std::vector<engine::Subscription> changes_;
};
