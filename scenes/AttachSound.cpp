/*
 * Adds sound to a scene that is already built: first the camera tagged MainCamera gets its filter,
 * source and music, then the buttons get a click. Each step looks for the component it would add
 * before adding it, so a repeated call changes nothing and parts that were there keep their
 * settings.
 */
#include "scenes/AttachSound.h"

#include "game/door/InputManager.h"
#include "game/audio/ClubMusic.h"
#include "game/shift/GameManager.h"
#include "game/audio/GameSounds.h"

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace {

/// Marks a button that already clicks, so attaching twice does not make it click twice.
class ClickSound : public engine::Component {};

} // namespace

void AttachSound(engine::Scene& scene) {
    if (engine::GameObject* cam = scene.FindWithTag("MainCamera")) {
        if (!cam->GetComponent<engine::AudioLowPassFilter>())
            cam->AddComponent<engine::AudioLowPassFilter>()->cutoffFrequency = InputManager::kCutoffMuffled;
        auto* source = cam->GetComponent<engine::AudioSource>();
        if (!source) {
            source = cam->AddComponent<engine::AudioSource>();
            source->group = engine::AudioMixer::Group::Music;
            source->loop = true;
        }
        // The source found or made above is handed over here, so this block has to come after it.
        if (!cam->GetComponent<ClubMusic>()) {
            auto* music = cam->AddComponent<ClubMusic>();
            music->source = source;
            // The manager is looked up at each call because it may appear, vanish or be disabled
            // later. Without it or its level the time reads 0, and the cast drops fractions: 3.9
            // gives 3.
            music->shiftTimeOfNight = [] {
                GameManager* gm = GameManager::instance;
                return gm && gm->isActiveAndEnabled() && gm->level ? static_cast<int>(gm->level->levelTime)
                                                                   : 0;
            };
        }
    }
    for (engine::Button* button : scene.FindObjectsOfType<engine::Button>(true)) {
        if (button->gameObject()->GetComponent<ClickSound>()) continue;
        button->gameObject()->AddComponent<ClickSound>();
        button->onClick.AddListener([] { GameSounds::Play(GameSounds::Effect::Click); });
    }
}
