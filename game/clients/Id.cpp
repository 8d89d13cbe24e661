#include "game/clients/Id.h"

#include "game/clients/Clothes_PropertyBlock.h"

#include "game/clients/People.h"

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {
engine::GameObject* Child(engine::GameObject* o, int index) {
    if (!o || index < 0 || index >= o->transform()->childCount()) return nullptr;
    return o->transform()->GetChild(index)->gameObject();
}

engine::Text* TextOf(engine::GameObject* o) {
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

void SetActive(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
} // namespace

engine::Renderer* Id::cardRenderer() const {
    return gameObject()->GetComponent<engine::Renderer>();
}

engine::GameObject* Id::stampGroup() const {
    return Child(gameObject(), kStampGroup);
}

engine::Text* Id::stampText() const {
    return TextOf(Child(Child(stampGroup(), kStampHolder), 0));
}

void Id::ShowHalves(bool on) {
    SetActive(leftTornId, on);
    SetActive(rightTornId, on);
}

engine::Routine Id::LoadID(People* client) {
    // A card loaded behind another screen would photograph a client the player cannot see yet; the load
    // waits for the gameplay screen instead, however long that takes.
    auto screenShown = [this] { return gameplayCanvas && gameplayCanvas->activeInHierarchy(); };
    if (!screenShown()) co_await engine::WaitUntil(screenShown);
    if (!client) co_return;

    Show(client->correctPhotoID);
    if (client->current) client->current->isFront = true;

    const engine::Color ageColor = client->age <= kLastUnderageAge ? incorrect : correct;
    if (clientName) clientName->text = client->name();
    if (age) {
        age->text = std::to_string(client->age);
        age->color = ageColor;
    }
    if (engine::Text* t = TextOf(Child(rightTornId, 0))) t->text.clear();
    if (engine::Text* t = TextOf(Child(rightTornId, 1))) {
        t->text.clear();
        t->color = ageColor;
    }

    // An inactive card keeps its last photo: a camera cannot draw for an object that is switched off.
    if (gameObject()->activeInHierarchy()) StartRoutine(TakePhoto(client), "Id.TakePhoto");
}

engine::Routine Id::TakePhoto(People* client) {
    if (!client) co_return;
    if (photoCam) photoCam->SetEnabled(true);
    const bool genuine = client->correctPhotoID;
    if (engine::Renderer* face = cardRenderer()) face->sharedMaterial = genuine ? defaultMat : fakeMat;
    if (engine::GameObject* stamps = stampGroup()) {
        stamps->SetActive(true);
        SetActive(Child(stamps, kGenuineMark), genuine);
        SetActive(Child(stamps, kFakeMark), !genuine);
    }

    if (dummy) {
        dummy->AssingFrom(client);
        dummy->FinishDressing();
        // An ID photo is taken bareheaded: a hat the look-alike happens to wear would only tell the player
        // something about the photo that the client at the door does not show.
        if (dummy->current && dummy->current->clothesProperty) dummy->current->clothesProperty->SetHat(-1);
    }

    // The photo camera draws during this frame and the next; the card keeps that image afterwards.
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    if (photoCam) photoCam->SetEnabled(false);
}

void Id::Show(bool) {
    gameObject()->SetActive(true);
    if (engine::Renderer* face = cardRenderer()) face->SetEnabled(true);
    ShowHalves(false);
}

void Id::Hide() {
    engine::Log::Info("Hidden");
    gameObject()->SetActive(false);
    ShowHalves(false);
}

void Id::TearFakeId() {
    if (engine::Renderer* face = cardRenderer()) face->SetEnabled(false);
    SetActive(stampGroup(), false);
    ShowHalves(true);
    if (leftTornId && leftArmRef) leftTornId->transform()->SetParent(leftArmRef->transform(), true);
}

void Id::ResetTornId() {
    if (engine::Renderer* face = cardRenderer()) face->SetEnabled(true);
    SetActive(clipboard, true);
    SetActive(stampGroup(), true);
    ShowHalves(false);
    if (leftTornId && rightArmRef) {
        engine::Transform* t = leftTornId->transform();
        t->SetParent(rightArmRef->transform(), false);
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalEulerAngles(engine::Vector3::zero());
    }
}
