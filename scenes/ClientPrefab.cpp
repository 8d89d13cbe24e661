/*
 * Assembles a client in code: a shadow, four alternative bodies, two effect objects and the
 * animator controllers that move them. Build opens a scene build scope, lets Builder create the
 * objects in the child order the game depends on, and connects them to the People component before
 * the scope ends. The material and the built-in controllers are made once and shared between
 * clients, while each body has pieces and property blocks of its own.
 */
#include "scenes/ClientPrefab.h"

#include "game/clients/Character_PropertyBlock.h"
#include "game/clients/Character_Settings.h"
#include "game/clients/ClientPartRenderer.h"
#include "game/clients/Clothes_PropertyBlock.h"
#include "game/clients/DeactivateExit.h"
#include "game/clients/People.h"
#include "game/clients/TranslateAccept.h"
#include "game/clients/TranslateReject.h"
#include "game/clients/BlobShadowFollower.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

using namespace engine;
using Part = ClientPartRenderer::Part;
using BodyKind = ClientPartRenderer::Body;
using Mode = AnimatorController::ConditionMode;

namespace {

// Parameters and states are added before the transitions that name them. References to earlier
// states are held while later ones are added, so this relies on AddState leaving existing states
// where they are.
std::shared_ptr<AnimatorController> MakeController(std::string name, bool drunk) {
    auto c = std::make_shared<AnimatorController>();
    c->name = std::move(name);
    // Walk is a bool because walking lasts as long as it is set; accepting, denying and showing
    // the card are triggers, which start a state once.
    c->AddBool("Walk")
        .AddTrigger(People::triggerAccept)
        .AddTrigger(People::triggerDenied)
        .AddTrigger("ShowID");
    c->AddInt("IdleFight").AddTrigger("Bounce");
    // Raised by the weapon scan on the door client and the next one; the body holds its pose for it.
    c->AddBool("Scan");

    AnimatorController::Layer& base = c->AddLayer("Base Layer");
    // A drunk client sways slower and wider; the drawer reads "sway" and "step" as animated floats.
    const float swayLength = drunk ? 3.f : 2.f, swayWidth = drunk ? 1.f : 0.35f;
    auto& idle = base.AddState("Idle", swayLength, true);
    // The sway peaks at a quarter and three quarters of the loop and ends at its starting value,
    // so it repeats without a jump. Sober that is 0.35 at 0.5 s and -0.35 at 1.5 s; drunk it is 1
    // at 0.75 s and -1 at 2.25 s.
    idle.AddTrack("", "sway",
                  {{0, 0}, {swayLength / 4, swayWidth}, {swayLength * 3 / 4, -swayWidth}, {swayLength, 0}});
    auto& walking = base.AddState("Walking", 0.6f, true);
    walking.AddTrack("", "step", {{0, 0}, {0.15f, 1}, {0.3f, 0}, {0.45f, 1}, {0.6f, 0}});
    auto& showId = base.AddState("ShowID", 0.6f);
    // The arm is up after 0.3 s and stays up to the end of the state; the blend back to Idle
    // lowers it.
    showId.AddTrack("", "armRaise", {{0, 0}, {0.3f, 1}, {0.6f, 1}});
    // No transition leads into this state, so it has to be played directly.
    auto& dancing = base.AddState("Dancing", 0.8f, true);
    dancing.AddTrack("", "dance", {{0, 0}, {0.2f, 1}, {0.4f, 0}, {0.6f, -1}, {0.8f, 0}});
    auto& fight = base.AddState("Fight", 0.8f, true);
    fight.AddTrack("", "fight", {{0, 0}, {0.2f, 1}, {0.4f, 0}, {0.6f, 1}, {0.8f, 0}});
    // The exit states last as long as the longest walk they start (an armed client's 0.43 s gesture and
    // its 4 s walk in; the 2.3 s walk away), so the client is switched off only once it has gone.
    auto& accepted = base.AddState("Accepted", 4.5f);
    // The cheer is over after 0.8 s, but the state runs on to cover the walk: 0.43 s and 4 s make
    // 4.43 s, just inside 4.5 s.
    accepted.AddTrack("", "cheer", {{0, 0}, {0.3f, 1}, {0.8f, 0}});
    accepted.AddBehaviour<TranslateAccept>("TranslateAccept").AddBehaviour<DeactivateExit>("DeactivateExit");
    auto& denied = base.AddState("Denied", 2.5f);
    // Unlike the cheer, the slump is held at 1 to the end, so the client walks off still slumped.
    denied.AddTrack("", "slump", {{0, 0}, {0.3f, 1}, {2.5f, 1}});
    denied.AddBehaviour<TranslateReject>("TranslateReject").AddBehaviour<DeactivateExit>("DeactivateExit");
    // Gone has no tracks and no transition of its own. A client that has left rests here, and only
    // the any-state triggers lead out.
    base.AddState("Gone", 1.f, true);

    idle.AddTransition("Walking").When("Walk", Mode::If).duration = 0.1f;
    // Showing the card and fighting start only from Idle, so a walking client has to stop first.
    idle.AddTransition("ShowID").When("ShowID", Mode::If);
    idle.AddTransition("Fight").When("IdleFight", Mode::Equals, 1).duration = 0.1f;
    walking.AddTransition("Idle").When("Walk", Mode::IfNot).duration = 0.15f;
    // This transition has no condition: the state ends by its own length and needs no signal from
    // the game.
    auto& shown = showId.AddTransition("Idle");
    shown.hasExitTime = true;
    shown.duration = 0.1f;
    for (auto* exitState : {&accepted, &denied}) {
        auto& gone = exitState->AddTransition("Gone");
        gone.hasExitTime = true;
        // An exit time of 1 is the full length of the state, 4.5 s for Accepted and 2.5 s for
        // Denied. A smaller value would cut the walk short.
        gone.exitTime = 1;
    }
    // Starting from any state lets the decision take effect whatever the client is doing, without
    // a transition from each state.
    base.AddAnyStateTransition("Accepted").When(People::triggerAccept, Mode::If);
    base.AddAnyStateTransition("Denied").When(People::triggerDenied, Mode::If);

    // The little hop of an expression change plays over whatever the body does.
    AnimatorController::Layer& face = c->AddLayer("Face");
    face.AddState("Still", 1.f, true);
    auto& bounce = face.AddState("Bounce", 0.25f);
    bounce.AddTrack("", "bounce", {{0, 0}, {0.12f, 1}, {0.25f, 0}});
    auto& settle = bounce.AddTransition("Still");
    settle.hasExitTime = true;
    auto& hop = face.AddAnyStateTransition("Bounce").When("Bounce", Mode::If);
    // A second change of expression within the 0.25 s of a hop restarts it; otherwise that trigger
    // could not re-enter the state.
    hop.canTransitionToSelf = true;

    // Validation comes last because it needs the finished set of parameters, states and
    // transitions.
    c->Validate("client controller " + c->name);
    return c;
}

/// Builds the bodies of one client and wires their blocks and renderer lists.
class Builder {
public:
    // The scene is held by reference and must outlive the builder, which Build keeps only as a
    // local.
    Builder(Scene& scene, std::shared_ptr<Character_Settings> settings)
        : scene_(scene), settings_(std::move(settings)), material_(SharedMaterial()) {}

    /// Every piece of every client paints with this one material; the looks differ only in the blocks.
    static std::shared_ptr<Material> SharedMaterial() {
        // Made on the first call and kept for the rest of the program, so later clients reuse it.
        static const std::shared_ptr<Material> material = Material::Create("Client", "Client");
        return material;
    }

    GameObject* Object(const std::string& name, GameObject* parent, bool active = true) {
        GameObject* o = scene_.CreateObject(name, parent);
        o->SetActive(active);
        return o;
    }

    // The variant tells pieces of the same part and body apart; the renderer gets it as a plain
    // index.
    ClientPartRenderer* Piece(GameObject* look, const std::string& name, Part part, BodyKind body,
                              int variant) {
        auto* r = Object(name, look)->AddComponent<ClientPartRenderer>();
        r->sharedMaterial = material_;
        r->part = part;
        r->body = body;
        r->variant = variant;
        return r;
    }

    // The index serves as name suffix, variant and list position alike: four noses become Nose0 to
    // Nose3 with variants 0 to 3.
    std::vector<Renderer*> Pieces(GameObject* look, const char* name, Part part, BodyKind body, int count) {
        std::vector<Renderer*> out;
        for (int i = 0; i < count; ++i) out.push_back(Piece(look, name + std::to_string(i), part, body, i));
        return out;
    }

    /// A dressed body: 0 Model (animator; its child 0 Look carries the blocks), 1 IdCard, 2 Hips.
    People::Character Body(GameObject* client, const char* name, BodyKind kind,
                           std::shared_ptr<const AnimatorController> controller) {
        People::Character ch;
        // Model, IdCard and Hips are created in this order to become children 0, 1 and 2. The
        // piece lists hold plain pointers to components that belong to the scene's objects.
        ch.obj = Object(name, client);
        GameObject* model = Object("Model", ch.obj);
        ch.anim = model->AddComponent<Animator>(std::move(controller));
        GameObject* look = Object("Look", model);
        ch.id = Object("IdCard", ch.obj);
        Piece(ch.id, "Card", Part::idCard, kind, 0);
        Object("Hips", ch.obj)->transform()->SetLocalPosition({0, 1.f, 0});

        const bool isFemale = kind == BodyKind::female;
        // Face and clothes blocks sit on Look, beside each other, and share one settings object,
        // so both take their colours from the same tables.
        auto* face = look->AddComponent<Character_PropertyBlock>();
        face->m_character_Settings = settings_;
        face->m_isMale = !isFemale;
        face->m_renderer_body = Piece(look, "Body", Part::body, kind, 0);
        face->m_renderer_nose = Pieces(look, "Nose", Part::nose, kind, ClientPrefab::kNoses);
        // The bodies have different numbers of hairstyles: 10 for female, 4 for edgy and 9 for the
        // rest.
        const int hair = isFemale                 ? ClientPrefab::kHairFemale
                         : kind == BodyKind::edgy ? ClientPrefab::kHairEdgy
                                                  : ClientPrefab::kHairMale;
        face->m_renderer_hair = Pieces(look, "Hair", Part::hair, kind, hair);
        ch.charProperty = face;

        auto* clothes = look->AddComponent<Clothes_PropertyBlock>();
        clothes->m_character_Settings = settings_;
        clothes->m_renderer_topsPost = Pieces(look, "Shirt", Part::shirt, kind, ClientPrefab::kShirts);
        clothes->m_renderer_lssweater = Pieces(look, "Sweater", Part::sweater, kind, ClientPrefab::kSweaters);
        clothes->m_renderer_topsFront = Pieces(look, "Blazer", Part::blazer, kind, ClientPrefab::kBlazers);
        // Trousers first: the dress code's trousers draw takes one of the leading entries.
        int i = 0;
        for (int k = 0; k < ClientPrefab::kTrousers; ++k, ++i)
            clothes->m_renderer_bottoms.push_back(
                {Rule::ClotheType::pants,
                 Piece(look, "Trousers" + std::to_string(k), Part::trousers, kind, i)});
        for (int k = 0; k < ClientPrefab::kShorts; ++k, ++i)
            clothes->m_renderer_bottoms.push_back(
                {Rule::ClotheType::shorts, Piece(look, "Shorts" + std::to_string(k), Part::shorts, kind, i)});
        clothes->m_renderer_shoes = Pieces(look, "Shoes", Part::shoes, kind, ClientPrefab::kShoes);
        clothes->m_renderer_accesories =
            Pieces(look, "Accessory", Part::accessory, kind, ClientPrefab::kAccessories);
        // Only the female body gets dresses; for the others nothing is added to the list.
        if (isFemale)
            clothes->m_renderer_dresses = Pieces(look, "Dress", Part::dress, kind, ClientPrefab::kDresses);
        clothes->m_renderer_hats = Pieces(look, "Hat", Part::hat, kind, ClientPrefab::kHats);
        ch.clothesProperty = clothes;
        return ch;
    }

    /// The homeless body: 0 Model (animator; 0 Look, 1 Bundle, 2 Hips).
    GameObject* Hobo(GameObject* client, std::shared_ptr<const AnimatorController> controller) {
        GameObject* hobo = Object("Hobo", client, false);
        GameObject* model = Object("Model", hobo);
        model->AddComponent<Animator>(std::move(controller));
        Piece(Object("Look", model), "Body", Part::homeless, BodyKind::hobo, 0);
        Object("Bundle", model);
        Object("Hips", model)->transform()->SetLocalPosition({0, 0.9f, 0});
        return hobo;
    }

private:
    Scene& scene_;
    std::shared_ptr<Character_Settings> settings_;
    std::shared_ptr<Material> material_;
};

} // namespace

// The first call builds all three controllers, whichever is asked for. They are handed out as
// pointers to const, so no client can alter what the others use.
std::shared_ptr<const AnimatorController> ClientPrefab::DefaultController(Controller which) {
    static const std::shared_ptr<const AnimatorController> female = MakeController("ClientFemale", false);
    static const std::shared_ptr<const AnimatorController> male = MakeController("ClientMale", false);
    static const std::shared_ptr<const AnimatorController> drunk = MakeController("ClientDrunk", true);
    switch (which) {
    case Controller::female:
        return female;
    case Controller::male:
        return male;
    case Controller::drunk:
        return drunk;
    }
    // Reached only by a value outside the enum.
    return male;
}

GameObject* ClientPrefab::Build(Scene& scene, GameObject* parent, const std::string& name) const {
    // The scope must stay a named local: a temporary would end at once, and components would wake
    // before the assignments below.
    auto scope = scene.Build();
    // Missing settings or controllers fall back to the shared defaults, so an empty template still
    // builds a complete client.
    Builder b(scene, settings ? settings : Character_Settings::Default());
    auto femaleController = femaleAnimator ? femaleAnimator : DefaultController(Controller::female);
    auto maleController = maleAnimator ? maleAnimator : DefaultController(Controller::male);

    GameObject* client = b.Object(name, parent);
    auto* p = client->AddComponent<People>();
    p->femaleAnimator = femaleController;
    p->maleAnimator = maleController;
    p->drunkAnimator = drunkAnimator ? drunkAnimator : DefaultController(Controller::drunk);

    // From here on the order of creation is the child order: shadow 0, hobo 1, female 2, male 3,
    // edgy 4, then the two effects as 5 and 6. Moving a line changes what the game finds at a
    // position.
    p->blobShadow = b.Object("Shadow", client)->AddComponent<BlobShadowFollower>();
    p->hobo = b.Hobo(client, maleController);
    p->female = b.Body(client, "Female", BodyKind::female, femaleController);
    p->male = b.Body(client, "Male", BodyKind::male, maleController);
    p->edgy = b.Body(client, "Edgy", BodyKind::edgy, maleController);
    // The hobo body was created switched off, so after these two lines only the male body shows.
    p->female.obj->SetActive(false);
    p->edgy.obj->SetActive(false);
    // The current body points into this same component, and the animator must belong to that body.
    // Change the two together.
    p->current = &p->male;
    p->anim = p->male.anim;

    // Both effects start off and are stored as objects, so they can be switched on without
    // building anything.
    GameObject* drunk = b.Object("DrunkParticles", client, false);
    b.Piece(drunk, "Fumes", Part::drunkFumes, BodyKind::client, 0);
    GameObject* fight = b.Object("FightParticles", client, false);
    b.Piece(fight, "Dust", Part::fightDust, BodyKind::client, 0);
    p->drunkParticles = drunk;
    p->fightParticles = fight;
    return client;
}

GameObject* BuildClient(Scene& scene, GameObject* parent, const std::string& name) {
    return ClientPrefab{}.Build(scene, parent, name);
}
