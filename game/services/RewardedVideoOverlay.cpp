/*
 * Draws the simulated video and the ad test screen from the state of the installed ad service.
 * Update advances that service and then redraws, while its display events and the close buttons
 * redraw at once. The overlay stores no playback state, so Refresh can run at any time.
 */
#include "game/services/RewardedVideoOverlay.h"

#include "game/services/AdMediation.h"
#include "game/services/LocalAdMediation.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace {
// Gives null when another kind of ad service is installed; Refresh then hides both screens.
LocalAdMediation* Local() {
    return dynamic_cast<LocalAdMediation*>(&AdMediation::Current());
}

// Accepts a missing object and calls SetActive only on a real change.
void Show(engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
} // namespace

void RewardedVideoOverlay::Awake() {
    // A video opens and closes inside a click; the screen follows at once, not a frame later.
    AdMediation& m = AdMediation::Current();
    auto refresh = [this](const std::string&) { Refresh(); };
    changes_.push_back(m.onRewardedDisplayed.Connect(refresh));
    changes_.push_back(m.onRewardedHidden.Connect(refresh));
    changes_.push_back(m.onRewardedDisplayFailed.Connect(refresh));
}

void RewardedVideoOverlay::Update() {
    // This is what moves the simulation's countdowns, so they stand still while this component is
    // not updated.
    AdMediation::Current().Tick(engine::Time::unscaledDeltaTime);
    Refresh();
}

void RewardedVideoOverlay::Refresh() {
    LocalAdMediation* local = Local();
    const bool playing = local && local->IsShowingRewardedAd();
    Show(video, playing);
    if (playing) {
        // Rounds up, so 14.2 seconds left reads 15. The small subtraction absorbs rounding: 3.0004
        // reads 3 instead of 4, and 0 stays 0.
        if (seconds)
            seconds->text = std::to_string(static_cast<int>(std::ceil(local->secondsLeft() - 1e-3f)));
        if (ring) {
            float length = local->videoSeconds();
            // A length of 0 is allowed by the configuration and would otherwise divide by zero.
            ring->SetFillAmount(length > 0 ? local->secondsLeft() / length : 0.f);
        }
        if (status)
            status->text = engine::Localization::Get(local->videoFinished() ? "Reward earned!" : "Reward in");
        if (seconds) Show(seconds->gameObject(), !local->videoFinished());
    }
    const bool testing = local && local->debuggerOpen();
    Show(testScreen, testing);
    if (testing && testLines) {
        std::string text;
        for (const std::string& line : local->StatusLines()) text += (text.empty() ? "" : "\n") + line;
        testLines->text = text;
    }
}

void RewardedVideoOverlay::OnClose() {
    if (LocalAdMediation* local = Local()) local->CloseVideo();
    Refresh();
}

void RewardedVideoOverlay::OnCloseTestScreen() {
    if (LocalAdMediation* local = Local()) local->CloseDebugger();
    Refresh();
}
