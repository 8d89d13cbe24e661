/*
 * Reads both animation controllers, then creates the studio, the hands, the camera's components,
 * the overlay and the input, in that order because later steps take pointers made by earlier ones.
 * Both ID cards share one photo camera and one look-alike, while everything else about the hands
 * exists twice. `Build` links only what it creates; `WireScene` then passes the results to the
 * managers and windows already in the scene, so it must run after those exist. The rig holds plain
 * pointers to scene objects and is good only while they live.
 */
#include "scenes/DoorRig.h"

#include "scenes/ClientPrefab.h"
#include "game/clients/DenyFakeId.h"
#include "game/clients/Id.h"
#include "game/clients/People.h"
#include "game/door/CameraController.h"
#include "game/door/CameraVibration.h"
#include "game/door/DoorKeyboard.h"
#include "game/door/DoorSwipeDriver.h"
#include "game/door/FingerTrail.h"
#include "game/door/InputManager.h"
#include "game/door/PhotoStudio.h"
#include "game/door/SwipeMask.h"
#include "game/save/SaveManager.h"
#include "game/shift/GameManager.h"
#include "game/ui/RulesWindow.h"
#include "game/ui/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace {
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Where the hands are held, in the camera's own space (x right, y up, z ahead): low in the view, so the
// client's face stays visible above the card.
constexpr Vector3 kHandsPosition{0.f, -0.25f, 1.25f};
// The canvases on the card use the same numbers times 1000 (340 by 220, and 170 by 220 for a torn
// half). Change them together, or the lettering no longer fits the card's shape.
constexpr Vector2 kCardSize{0.34f, 0.22f};
// The photo studio stands far from the door; its layer keeps it out of the door camera anyway.
constexpr Vector3 kStudioPosition{60.f, 0.f, 60.f};

// A null parent puts the object at the top of the scene; without `local` it sits on its parent's
// origin.
GameObject* Make(engine::Scene& s, const char* name, GameObject* parent, Vector3 local = {}) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform()->SetLocalPosition(local);
    return o;
}

// White leaves the picture's own colours alone; any other colour tints it, which is how one hand
// picture serves both skin tones.
engine::SpriteRenderer* Sprite(GameObject* o, const char* sprite, Vector2 size, int order,
                               engine::Color color = engine::Color::white()) {
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->size = size;
    r->sortingOrder = order;
    r->color = color;
    return r;
}

// Makes a text with no words in it yet. It is left-aligned and ignores touches; callers that want
// it centred or bold change that on the returned text.
engine::Text* Label(engine::Scene& s, const char* name, GameObject* parent, Vector2 anchor, Vector2 size,
                    float fontSize, engine::Color color = engine::Color::Hex(0x1d1d1d)) {
    GameObject* o = s.CreateObject(name, parent);
    engine::RectTransform::Of(o)->Place(anchor, size);
    auto* t = o->AddComponent<engine::Text>();
    t->fontSize = fontSize;
    t->color = color;
    t->raycastTarget = false;
    t->alignment = engine::Text::Alignment::MiddleLeft;
    return t;
}

// What `BuildHands` passes back to `Build`: pointers into the finished hierarchy, nothing owned.
struct Hands {
    GameObject* root = nullptr; ///< the animator's object
    engine::Animator* arms = nullptr;
    GameObject* clipboard = nullptr;
    Id* id = nullptr;
};

/// One bouncer's hands with the card and the clipboard, under `parent`.
Hands BuildHands(engine::Scene& s, GameObject* parent, const char* name,
                 std::shared_ptr<const engine::AnimatorController> controller, GameObject* gameplayCanvas,
                 PhotoStudio* studio, bool female) {
    // `studio` must already have its camera and look-alike, because their pointers are copied into
    // the card below. `gameplayCanvas` may be null.
    Hands h;
    h.root = Make(s, name, parent);
    h.arms = h.root->AddComponent<engine::Animator>(std::move(controller));
    const engine::Color skin = female ? engine::Color::Hex(0xc98e6b) : engine::Color::Hex(0xb07850);

    GameObject* right = Make(s, "RightHand", h.root, {0.08f, 0.f, 0.f});
    // The sorting orders stack the pictures: hands 30, card and clipboard 31, torn halves 32,
    // marks 33. A new piece needs a number that fits this order.
    Sprite(right, "BouncerHandRight", {0.16f, 0.2f}, 30, skin);
    GameObject* rightRef = Make(s, "RightArmRef", right, {0.f, 0.02f, -0.01f});
    GameObject* leftTorn = Make(s, "LeftTornId", rightRef, {});
    Sprite(leftTorn, "IdCardTornLeft", {kCardSize.x * 0.5f, kCardSize.y}, 32);
    GameObject* rightTorn = Make(s, "RightTornId", rightRef, {kCardSize.x * 0.25f, 0.f, 0.f});
    Sprite(rightTorn, "IdCardTornRight", {kCardSize.x * 0.5f, kCardSize.y}, 32);
    // Only the right half gets a canvas, since the name and age are printed on that side.
    rightTorn->AddComponent<engine::Canvas>()->worldSpace = true;
    engine::RectTransform::Of(rightTorn)->sizeDelta = {170, 220};
    Label(s, "Name", rightTorn, {0.1f, 0.35f}, {160, 40}, 22);
    Label(s, "Age", rightTorn, {0.1f, 0.6f}, {160, 40}, 26);
    // The halves start hidden while the whole card is in the hand; the `Id` receives both and the
    // arm references, so it can reach them later.
    leftTorn->SetActive(false);
    rightTorn->SetActive(false);

    GameObject* card = Make(s, "IdCard", right, {0.f, 0.09f, -0.02f});
    auto* face = Sprite(card, "IdCard", kCardSize, 31);
    card->AddComponent<engine::Canvas>()->worldSpace = true;
    engine::RectTransform::Of(card)->sizeDelta = {340, 220};
    Id* id = card->AddComponent<Id>();
    id->clientName = Label(s, "Name", card, {0.62f, 0.3f}, {220, 40}, 24);
    id->age = Label(s, "Age", card, {0.62f, 0.55f}, {220, 40}, 30);
    GameObject* stamps = Make(s, "Stamps", card);
    // z points away from the viewer, so a small negative z puts the marks just in front of the
    // card, and the stamp at -0.002 in front of the marks.
    GameObject* genuine = Make(s, "GenuineMark", stamps, {0.12f, -0.07f, -0.001f});
    Sprite(genuine, "IdMarkGenuine", {0.05f, 0.05f}, 33);
    GameObject* stampHolder = Make(s, "Stamp", stamps, {0.f, 0.f, -0.002f});
    stampHolder->AddComponent<engine::Canvas>()->worldSpace = true;
    engine::RectTransform::Of(stampHolder)->sizeDelta = {340, 220};
    auto* stampText =
        Label(s, "StampText", stampHolder, {0.5f, 0.5f}, {300, 120}, 72, engine::Color::Hex(0xe0173f));
    stampText->alignment = engine::Text::Alignment::MiddleCenter;
    stampText->bold = true;
    GameObject* fake = Make(s, "FakeMark", stamps, {0.12f, -0.07f, -0.001f});
    Sprite(fake, "IdMarkFake", {0.05f, 0.05f}, 33);
    // Both marks lie on the same spot, so only one may show at a time. A new card starts as
    // genuine, matching the material it is given below.
    fake->SetActive(false);
    // An empty object that holds the photo's place on the card; no renderer is added here.
    Make(s, "Photo", card, {-0.1f, 0.f, -0.001f});

    auto genuineFace = engine::Material::Create("IdCardGenuine", "IdCard");
    genuineFace->SetColor("_Color", engine::Color::Hex(0xf3efe2));
    auto fakeFace = engine::Material::Create("IdCardFake", "IdCard");
    // A forger's card is close, but its paper is a shade too warm.
    fakeFace->SetColor("_Color", engine::Color::Hex(0xf6e6cf));
    // The card starts with the genuine face, and the `Id` keeps both materials so it can change
    // from one to the other.
    face->sharedMaterial = genuineFace;
    id->defaultMat = genuineFace;
    id->fakeMat = fakeFace;
    id->photoCam = studio->photoCam;
    id->dummy = studio->dummy;
    // When this is null, `WireScene` fills it in from the `UIManager`.
    id->gameplayCanvas = gameplayCanvas;
    id->leftTornId = leftTorn;
    id->rightTornId = rightTorn;
    id->rightArmRef = rightRef;

    // Rests far lower than the right hand: -0.25 - 0.9 = -1.15 from the camera's middle line
    // against -0.25, so the clipboard starts well below the card.
    GameObject* left = Make(s, "LeftHand", h.root, {-0.3f, -0.9f, 0.f});
    Sprite(left, "BouncerHandLeft", {0.16f, 0.2f}, 30, skin);
    GameObject* leftRef = Make(s, "LeftArmRef", left, {0.f, 0.02f, -0.01f});
    h.clipboard = Make(s, "Clipboard", left, {0.f, 0.12f, -0.02f});
    Sprite(h.clipboard, "Clipboard", {0.3f, 0.42f}, 31);
    id->leftArmRef = leftRef;
    id->clipboard = h.clipboard;

    h.root->AddComponent<DenyFakeId>()->id = id;
    h.id = id;
    return h;
}

std::shared_ptr<const engine::AnimatorController> LoadHands(const std::filesystem::path& dataDir,
                                                            const char* file) {
    return engine::AnimatorController::LoadFile(dataDir / "anim" / file);
}
} // namespace

DoorRig DoorRig::Build(engine::Scene& scene, const Options& options) {
    // Checked before any file is read. This is a logic error, not a runtime one, so `BuildDoor`
    // doesn't turn it into a data error about the animation folder.
    if (!options.camera) throw std::invalid_argument("DoorRig::Build: the door camera is required");
    // Read both controllers before building anything, so a bad file leaves the scene untouched.
    auto maleHands = LoadHands(options.dataDir, "BouncerHands.json");
    auto femaleHands = LoadHands(options.dataDir, "BouncerHandsFemale.json");

    DoorRig rig;
    // The scope lasts until the function returns, when the last pointer has been set. Ending it
    // earlier would wake components whose links are still null.
    auto build = scene.Build();
    GameObject* cam = options.camera;

    // The photo studio first: both cards photograph the same look-alike with the same camera.
    GameObject* studioObject = Make(scene, "IdPhotoStudio", nullptr, kStudioPosition);
    rig.studio = studioObject->AddComponent<PhotoStudio>();
    GameObject* photoCamObject = Make(scene, "PhotoCamera", studioObject, {0.f, 1.55f, 1.4f});
    // The camera stands 1.4 in front of the look-alike along z, so it has to turn half round to
    // face it.
    photoCamObject->transform()->SetLocalEulerAngles({0.f, 180.f, 0.f});
    auto* photoCam = photoCamObject->AddComponent<engine::Camera>();
    photoCam->fieldOfView = 38.f; // head and shoulders, as on a real card
    photoCam->depth = -1;
    // A mask has one bit for each layer, and this one keeps just the photo layer, so nothing else
    // gets into the picture.
    photoCam->cullingMask = 1 << PhotoStudio::kPhotoLayer;
    photoCam->targetTexture = rig.studio->photo();
    // Switched off so that it doesn't draw every frame; the studio and both cards hold it for when
    // a photo is needed.
    photoCam->SetEnabled(false);
    rig.studio->photoCam = photoCam;
    GameObject* dummyObject = BuildClient(scene, studioObject, "IdPhotoDummy");
    rig.studio->dummy = dummyObject->GetComponent<People>();
    // Must come after the camera and the look-alike are in place, since it reaches only children
    // that exist now. Anything added to the studio later needs the layer set again.
    PhotoStudio::SetLayerRecursively(studioObject, PhotoStudio::kPhotoLayer);
    // Clears that one bit and keeps the rest of the camera's mask. A camera object without a
    // `Camera` component is simply passed over.
    if (auto* main = cam->GetComponent<engine::Camera>())
        main->cullingMask &= ~(1 << PhotoStudio::kPhotoLayer);

    // The hands, as the camera's child 0: they move with every shake and every x-ray stop.
    GameObject* hands = nullptr;
    if (engine::Transform* t = cam->transform()->Find("DoorHands"))
        hands = t->gameObject();
    else
        hands = Make(scene, "DoorHands", cam);
    hands->transform()->SetLocalPosition(kHandsPosition);
    // Moves the hands to the front even when "DoorHands" was already there at another place among
    // the camera's children.
    hands->transform()->SetSiblingIndex(0);
    Hands male = BuildHands(scene, hands, "HandsMale", maleHands, options.gameplayCanvas, rig.studio, false);
    rig.handsFemale = Make(scene, "HandsFemale", hands);
    // These two are empty, but they make "Arms" child 2; without them its number would change.
    Make(scene, "Sleeves", rig.handsFemale);
    Make(scene, "Cuffs", rig.handsFemale);
    Hands female =
        BuildHands(scene, rig.handsFemale, "Arms", femaleHands, options.gameplayCanvas, rig.studio, true);
    // Only the chosen bouncer's hands show; the rules window switches them at every shift start.
    const bool femaleBouncer = SaveManager::IsFemaleBouncer();
    // Both sets are always built and exactly one is shown, so changing the bouncer later takes
    // only two active flags. For the woman the flag is on the parent, and "Arms" itself stays
    // active.
    male.root->SetActive(!femaleBouncer);
    rig.handsFemale->SetActive(femaleBouncer);
    rig.handsMale = male.root;
    rig.arms = male.arms;
    rig.armsFemale = female.arms;
    rig.id = male.id;
    rig.idFemale = female.id;

    rig.cameraController = cam->GetComponent<CameraController>();
    if (!rig.cameraController) rig.cameraController = cam->AddComponent<CameraController>();
    rig.cameraVibration = cam->GetComponent<CameraVibration>();
    if (!rig.cameraVibration) rig.cameraVibration = cam->AddComponent<CameraVibration>();
    // The club's music plays on the camera, heard muffled through the door until an admission opens it.
    if (!cam->GetComponent<engine::AudioLowPassFilter>())
        cam->AddComponent<engine::AudioLowPassFilter>()->cutoffFrequency = InputManager::kCutoffMuffled;
    // A source that is already there keeps its own group and loop settings. No clip is chosen
    // here.
    if (!cam->GetComponent<engine::AudioSource>()) {
        auto* music = cam->AddComponent<engine::AudioSource>();
        music->group = engine::AudioMixer::Group::Music;
        music->loop = true;
    }

    // The glow and the swipe label lie over the door but never catch a finger.
    GameObject* overlay = options.overlayParent;
    if (!overlay) {
        overlay = Make(scene, "DoorOverlay", nullptr);
        overlay->AddComponent<engine::Canvas>()->sortingOrder = 40;
    }
    // Created before the swipe mask, so the mask and its label are drawn over the glow.
    GameObject* glowObject = scene.CreateObject("GlowFeedBack", overlay);
    engine::RectTransform::Of(glowObject)->StretchToParent();
    auto* glow = glowObject->AddComponent<engine::Image>();
    // White with zero alpha: invisible until its colour is changed through `glowFeedBack`.
    glow->color = engine::Color(1, 1, 1, 0);
    glow->raycastTarget = false;
    GameObject* maskObject = scene.CreateObject("SwipeMask", overlay);
    engine::RectTransform::Of(maskObject)->Place({0.5f, 0.2f}, {640, 220});
    auto* maskImage = maskObject->AddComponent<engine::Image>();
    // A filled image at amount 0 paints nothing, so the mask starts unseen and can grow with the
    // swipe.
    maskImage->type = engine::Image::Type::Filled;
    maskImage->raycastTarget = false;
    maskImage->SetFillAmount(0);
    rig.swipeMask = maskObject->AddComponent<SwipeMask>();
    rig.swipeMask->image = maskImage;
    rig.swipeMask->text =
        Label(scene, "Label", maskObject, {0.5f, 0.5f}, {600, 200}, 110, engine::Color::white());
    rig.swipeMask->text->alignment = engine::Text::Alignment::MiddleCenter;
    rig.swipeMask->text->bold = true;

    GameObject* inputObject = Make(scene, "DoorInput", nullptr);
    GameObject* trailObject = Make(scene, "FingerTrail", inputObject);
    auto* trail = trailObject->AddComponent<FingerTrail>();
    // The trail starts off; the input gets its component and can reach it even while the object is
    // inactive.
    trailObject->SetActive(false);
    rig.input = inputObject->AddComponent<InputManager>();
    rig.input->touchThreshold = options.touchThreshold;
    // The input gets the parts of both bouncers, not just of the one showing now, so a change of
    // bouncer needs no new wiring.
    rig.input->bouncerArms = male.arms;
    rig.input->bouncerArmsFemale = female.arms;
    rig.input->clipboardMale = male.clipboard;
    rig.input->clipboardFemale = female.clipboard;
    rig.input->id = male.id;
    rig.input->idFemale = female.id;
    rig.input->trail = trail;
    rig.input->swipeMask = rig.swipeMask;
    rig.input->glowFeedBack = glow;
    rig.swipeDriver = inputObject->AddComponent<DoorSwipeDriver>();
    inputObject->AddComponent<DoorKeyboard>();
    return rig;
}

// Replaces whatever the controller held before. Use it directly for a level made after `WireScene`
// has run.
void DoorRig::Wire(GameManager& gameManager) const {
    gameManager.id = id;
    gameManager.idFemale = idFemale;
    gameManager.camController = cameraController;
}

void DoorRig::WireScene(engine::Scene& scene) const {
    // `true` includes inactive objects, so levels and windows that are still switched off get
    // wired too.
    for (GameManager* gm : scene.FindObjectsOfType<GameManager>(true)) Wire(*gm);
    for (RulesWindow* w : scene.FindObjectsOfType<RulesWindow>(true)) {
        w->bouncerHands = handsMale;
        // The parent, not "Arms": it is the object whose active flag `Build` sets for the chosen
        // bouncer.
        w->bouncerHandsFemale = handsFemale;
    }
    // Only cards without a screen are filled in, so a canvas given in the options wins. The
    // `UIManager` must have its `gameplayCanvas` by now, otherwise the cards stay as they are.
    if (UIManager* ui = scene.FindObjectOfType<UIManager>(true); ui && ui->gameplayCanvas)
        for (Id* card : {id, idFemale})
            if (card && !card->gameplayCanvas) card->gameplayCanvas = ui->gameplayCanvas;
}
