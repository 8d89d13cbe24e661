#include "scenes/DoorArt.h"

#include "game/home/BouncerLook.h"
#include "game/clients/DenyFakeId.h"
#include "game/clients/Id.h"
#include "game/door/CameraVibration.h"
#include "game/door/FingerTrail.h"
#include "game/door/InputManager.h"
#include "game/door/PhotoStudio.h"
#include "game/door/draw/BouncerHandsRenderer.h"
#include "game/door/draw/FingerTrailRenderer.h"
#include "game/door/draw/HandArt.h"
#include "game/door/draw/PhotoBackdropRenderer.h"

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace {

using engine::Color;

// A wrong admission's jolt: this far on each axis moves the door client by a good 25 reference pixels, where
// the rig's gentler default barely showed.
constexpr float kShakeSize = 0.14f;

// Behind the look-alike, as seen from the photo camera (which looks down the studio's -z).
constexpr engine::Vector3 kBackdropPosition{0.f, 1.5f, -1.5f};

/// The sprite renderers the door rig gave the hands stand in for art they cannot paint; they stay (the card
/// uses its face renderer's switch and material) but draw nothing.
void Silence(engine::GameObject* root) {
    for (engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        r->sprite.clear();
        r->color = Color::clear();
    }
}

Color SkinOf(engine::GameObject* hands, Color fallback) {
    if (engine::Transform* t = hands->transform()->Find("RightHand"))
        if (auto* r = t->gameObject()->GetComponent<engine::SpriteRenderer>(); r && r->color.a > 0)
            return r->color;
    return fallback;
}

void AttachHands(engine::Animator* arms, Id* fallbackCard, bool female) {
    if (!arms) return;
    engine::GameObject* hands = arms->gameObject();
    if (hands->GetComponent<BouncerHandsRenderer>()) return;
    const Color skin = SkinOf(hands, female ? Color::Hex(0xc98e6b) : Color::Hex(0xb07850));
    Silence(hands);
    auto* r = hands->AddComponent<BouncerHandsRenderer>();
    r->sortingOrder = BouncerHandsRenderer::kSortingOrder;
    r->look = female ? HandArt::Female(skin) : HandArt::Male(skin);
    r->sleeveColorOf = [](bool isFemale, Color fallback) {
        return BouncerLook::SleeveColorOf(isFemale ? BouncerLook::Gender::Female : BouncerLook::Gender::Male,
                                          fallback);
    };
    const DenyFakeId* tear = hands->GetComponent<DenyFakeId>();
    r->Bind(tear && tear->id ? tear->id : fallbackCard);
}

void AttachPhotoStudio(engine::Scene& scene) {
    PhotoStudio* studio = scene.FindObjectOfType<PhotoStudio>(true);
    if (!studio || studio->transform()->Find("PhotoBackdrop")) return;
    engine::GameObject* backdrop = scene.CreateObject("PhotoBackdrop", studio->gameObject());
    backdrop->transform()->SetLocalPosition(kBackdropPosition);
    backdrop->layer = PhotoStudio::kPhotoLayer;
    backdrop->AddComponent<PhotoBackdropRenderer>()->sortingOrder = PhotoBackdropRenderer::kSortingOrder;
    if (studio->photoCam) studio->photoCam->backgroundColor = Color::Hex(0xc5d4e3);
}

} // namespace

void AttachDoorArt(engine::Scene& scene) {
    auto build = scene.Build();
    AttachPhotoStudio(scene);
    InputManager* input = scene.FindObjectOfType<InputManager>(true);
    if (!input) return;
    AttachHands(input->bouncerArms, input->id, false);
    AttachHands(input->bouncerArmsFemale, input->idFemale, true);
    if (input->trail && !input->trail->gameObject()->GetComponent<FingerTrailRenderer>()) {
        auto* r = input->trail->gameObject()->AddComponent<FingerTrailRenderer>();
        r->trail = input->trail;
        r->sortingOrder = FingerTrailRenderer::kSortingOrder;
    }
    if (CameraVibration* shake = scene.FindObjectOfType<CameraVibration>(true))
        shake->vibrationSize = std::max(shake->vibrationSize, kShakeSize);
}
