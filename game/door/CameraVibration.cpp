/*
 * Runs the door camera's shake as a routine and, when given an icon, jitters and tints that icon
 * in step with it. Each shake sets a random offset, waits, returns to rest and waits again. Awake
 * publishes the component as the static instance, through which the music calls find the object
 * that carries the sound; without an instance they do nothing.
 */
#include "game/door/CameraVibration.h"

#include "game/door/detail/DoorAudio.h"
#include "game/save/SaveManager.h"

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
/// The icon's image, looked up again through its serial every step: the rule strip is rebuilt at shift
/// starts, and a shake must never touch an icon that has gone in the meantime.
engine::Image* LiveImage(uint64_t serial) {
    // The cast gives null for a null pointer and for an object that is not an Image, so callers
    // need a single check.
    return dynamic_cast<engine::Image*>(engine::UIBehaviour::FromSerial(serial));
}
} // namespace

void CameraVibration::Awake() {
    instance = this;
    camStartPosition = transform()->localPosition();
    vibration = SaveManager::LoadKey(SaveKeys::vibrations) == 0;
}

void CameraVibration::OnDestroy() {
    // Another component may have taken over the pointer since, so only the current holder clears
    // it.
    if (instance == this) instance = nullptr;
}

engine::Routine CameraVibration::VibrationCamera(engine::Transform* visualAid) {
    uint64_t icon = 0;
    engine::RectTransform* iconRect = nullptr;
    engine::Vector2 home{};
    if (visualAid) {
        engine::GameObject* o = visualAid->gameObject();
        engine::Image* img = o->GetComponent<engine::Image>();
        if (!img) img = o->GetComponentInChildren<engine::Image>(true);
        if (img) {
            icon = img->serial();
            const engine::Color tint(kIconTint[0], kIconTint[1], kIconTint[2], kIconTint[3]);
            // An icon that already has the tint is not recorded, otherwise the tint would replace
            // its own colour in the map and be given back at the end.
            if (img->color != tint) iconColours_[icon] = img->color;
            img->color = tint;
        }
        if (auto* rt = o->GetComponent<engine::RectTransform>()) {
            iconRect = rt;
            home = rt->anchoredPosition;
        }
    }
    // The icon's box is touched only while its image is still alive (they live and go together).
    auto iconAlive = [&] { return iconRect && LiveImage(icon); };

    // With the defaults, six shakes of two 0.03 second waits last about 0.36 seconds, a little
    // more as waits end on frames.
    for (int i = 0; i < vibrationTimes; ++i) {
        if (iconAlive()) {
            float dx = engine::Random::Float(-kIconJitter, kIconJitter);
            float dy = engine::Random::Float(-kIconJitter, kIconJitter);
            iconRect->anchoredPosition = home + engine::Vector2(dx, dy);
        }
        const float shakeX = engine::Random::Float(-vibrationSize, vibrationSize);
        const float shakeY = engine::Random::Float(-vibrationSize, vibrationSize);
        // Offsets are added to the stored rest position, not the current one, so they never add up
        // to a drift; z is kept.
        transform()->SetLocalPosition(
            {camStartPosition.x + shakeX, camStartPosition.y + shakeY, camStartPosition.z});
        co_await engine::WaitSeconds(vibrationFrequency);
        if (iconAlive()) iconRect->anchoredPosition = home;
        transform()->SetLocalPosition(camStartPosition);
        co_await engine::WaitSeconds(vibrationFrequency);
    }
    // The icon is looked up once more because it may have gone during the last wait.
    if (engine::Image* img = LiveImage(icon)) {
        auto own = iconColours_.find(icon);
        img->color = own != iconColours_.end() ? own->second : engine::Color::white();
    }
}

void CameraVibration::StopMusic() {
    if (!instance) return;
    DoorAudio::PauseMusic(instance->gameObject());
}

void CameraVibration::PlayMusic() {
    if (!instance) return;
    DoorAudio::UnpauseMusic(instance->gameObject());
}
