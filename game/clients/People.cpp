/*
 * Plays one pooled client from dressing to departure. Init or a role setter picks the body through
 * SetMesh, which sets `current` and `anim`; most later steps act through these two pointers.
 * FinishDressing then fills the garments not yet claimed by the `has...` flags, Walk brings the
 * client to its place and can report back through a callback, and Accept, Deny and the Translate
 * methods play the outcome. Blinking runs beside this as a routine whose handle is kept so it can
 * be stopped. Undress clears roles and flags between uses, since SetMesh and FinishDressing decide
 * by them.
 */
#include "game/clients/People.h"

#include "game/clients/Character_PropertyBlock.h"
#include "game/clients/Clothes_PropertyBlock.h"
#include "game/clients/ClientNames.h"
#include "game/clients/BlobShadowFollower.h"
#include "game/util/zentaHelper.h"

#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {
// Returns null for a null object or an index out of range, so calls can be nested to walk down
// several levels without checks in between.
GameObject* ChildObject(const GameObject* o, int index) {
    if (!o || index < 0 || index >= o->transform()->childCount()) return nullptr;
    return o->transform()->GetChild(index)->gameObject();
}
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
Animator* AnimatorOn(const GameObject* o) {
    return o ? o->GetComponent<Animator>() : nullptr;
}
} // namespace

void People::Awake() {
    // Static, so the first client to wake computes the hashes and the others skip the work.
    static bool hashesReady = false;
    if (!hashesReady) {
        animHash = Animator::StringToHash("Idle");
        boolWalk = Animator::StringToHash("Walk");
        hashesReady = true;
    }
    if (GameObject* o = ChildObject(gameObject(), 5)) drunkParticles = o;
    if (GameObject* o = ChildObject(gameObject(), 6)) fightParticles = o;
}

// The role flags `isHomeless` and `isEdgy` must be set before this call, because SetMesh reads
// them to choose the body. A new name is drawn on each call, so calling it again renames the
// client.
void People::Init(Gender g, int a, bool danceClient) {
    gender = g;
    age = a;
    SetMesh(danceClient);
    SetName();
    RestartBlink();
    GameObject* parent = gameObject()->parent();
    if (!parent || parent->name != "DanceClients") transform()->SetRotation(Quaternion::identity());
    // Starting at a random point of the cycle keeps neighbouring clients from idling in step.
    // Dancers are left out because this would replace the "Dancing" state SetMesh has just
    // started.
    if (anim && !danceClient) anim->Play(animHash, 0, Random::Float(0, 1));
}

void People::RestartBlink() {
    // A client never blinks twice over: the old routine goes before a new one starts.
    StopRoutine(blinkRoutine);
    blinkRoutine = {};
    if (gameObject()->activeInHierarchy()) blinkRoutine = StartRoutine(Blink(), "People.Blink");
}

// The shadow follows child 2 of the body, so it has to be pointed anew whenever another body is
// shown. Without that child or a shadow the old target stays.
void People::FollowWithShadow(GameObject* body) {
    if (GameObject* hips = ChildObject(body, 2); hips && blobShadow) blobShadow->m_follow = hips->transform();
}

// Shows one body and hides the others. Homeless is tested first and so wins over edgy; the gender
// decides when neither is set.
void People::SetMesh(bool isDanceClient) {
    if (isHomeless) {
        // `current` points at the male body although that is hidden here, while `anim` belongs to
        // the hobo model. Code using `current` therefore acts on the hidden body.
        current = &male;
        Show(female.obj, false);
        Show(male.obj, false);
        Show(edgy.obj, false);
        Show(hobo, true);
        anim = AnimatorOn(ChildObject(hobo, 0));
        return;
    }
    if (!isEdgy) {
        Show(edgy.obj, false);
        bool isFemale = gender != Gender::male;
        current = isFemale ? &female : &male;
        anim = current->anim;
        Show(female.obj, isFemale);
        Show(male.obj, !isFemale);
        Show(hobo, false);
        if (isDanceClient) {
            // The dance animator is looked for on the body's first child, with the body's own as
            // fallback. Random speed and starting point keep the dancers out of step.
            Animator* dancer = AnimatorOn(ChildObject(current->obj, 0));
            if (!dancer) dancer = current->anim;
            if (dancer) {
                dancer->speed = Random::Float(0.8f, 1.2f);
                dancer->Play("Dancing", 0, Random::Float(0, 1));
            }
        } else if (current->anim) {
            // Puts the ordinary controller back on a body that an earlier drunk client may have
            // left with `drunkAnimator`.
            const auto& controller = isFemale ? femaleAnimator : maleAnimator;
            if (controller) current->anim->SetRuntimeAnimatorController(controller);
        }
        FollowWithShadow(current->obj);
        if (current->charProperty) current->charProperty->RandomizeCharacter(this);
        return;
    }
    gender = Gender::male;
    current = &edgy;
    Show(female.obj, false);
    Show(male.obj, false);
    Show(hobo, false);
    Show(edgy.obj, true);
    anim = edgy.anim;
    FollowWithShadow(male.obj);
    if (edgy.clothesProperty) edgy.clothesProperty->SetEdgy(true);
    if (edgy.charProperty) edgy.charProperty->RandomizeCharacter(this);
    // The edgy outfit is complete, so these flags make FinishDressing leave its garments alone.
    hasPants = hasShirt = hasShoes = hasBlazer = true;
}

void People::SetName() {
    if (!names) {
        _name = " ";
        return;
    }
    std::string first = gender == Gender::female ? names->GetRandomFemale() : names->GetRandomMale();
    _name = first + " " + names->GetRandomLast();
}

void People::CreateRandom(bool isDancingClient) {
    // Both ends are included. Ages 18 to 20 fall within Id::kLastUnderageAge and are shown on the
    // card as underage.
    age = Random::Int(18, 39);
    SetName();
    SetMesh(isDancingClient);
}

// Call this after Init: it changes the body and animator already chosen, and a later SetMesh can
// put the ordinary controller back.
void People::SetDrunk() {
    isDrunk = true;
    if (current && current->charProperty) {
        current->charProperty->m_isDrunk = true;
        current->charProperty->UpdatePropertyBlocks();
    }
    if (anim && drunkAnimator) anim->SetRuntimeAnimatorController(drunkAnimator);
    Show(drunkParticles, true);
}

// The flag comes first so that Init, at the end, reaches the homeless branch of SetMesh. That
// branch does not aim the shadow, which is why it is done here.
void People::SetHomeless() {
    isHomeless = true;
    Show(ChildObject(gameObject(), 2), false);
    Show(ChildObject(gameObject(), 3), false);
    GameObject* homelessBody = ChildObject(gameObject(), 1);
    Show(homelessBody, true);
    if (GameObject* shadow = ChildObject(gameObject(), 0)) {
        auto* follower = shadow->GetComponent<BlobShadowFollower>();
        // The hips lie one level deeper than on the other bodies: child 2 of the body's first
        // child, where FollowWithShadow would look at child 2 of the body itself.
        GameObject* hips = ChildObject(ChildObject(homelessBody, 0), 2);
        if (follower && hips) follower->m_follow = hips->transform();
    }
    Show(drunkParticles, true);
    Init(Gender::male, Random::Int(18, 39), false);
}

// The flag has to be set before Init, or SetMesh would show the ordinary male body. The age is
// kept.
void People::SetEdgy() {
    isEdgy = true;
    Init(Gender::male, age, false);
    SetMesh(false);
}

// Prepares both halves of a brawl, each as a male with random colours. Only this client records
// the partner and `isFighter`, so Fight is to be called on this one. A null `other` leaves it a
// fighter without a partner.
void People::SetAsFighter(People* other) {
    Show(fightParticles, true);
    fightPartner = other;
    isFighter = true;
    Init(Gender::male, age, false);
    if (male.clothesProperty) male.clothesProperty->RandomColor();
    if (!other) return;
    // Switched on before Init, because RestartBlink starts no routine on an inactive object.
    other->gameObject()->SetActive(true);
    Show(ChildObject(other->gameObject(), 6), true);
    other->Init(Gender::male, Random::Int(18, 39), false);
    other->ResetPositions();
    // Mirrored across the door's centre line, so the pair stands at -x and +x.
    Vector3 p = transform()->position();
    other->transform()->SetPosition({-p.x, p.y, p.z});
    if (other->male.clothesProperty) other->male.clothesProperty->RandomColor();
    other->FinishDressing();
}

// Fills in what the dress code left open: a garment whose flag is set is kept, and a kind with an
// empty renderer list is skipped. Random::Int includes both ends, so `randomIndex` passes n - 1; a
// list of 3 gives 0, 1 or 2.
void People::FinishDressing() {
    if (!current || !current->clothesProperty) return;
    Clothes_PropertyBlock* c = current->clothesProperty;
    auto randomIndex = [](size_t n) { return Random::Int(0, static_cast<int>(n) - 1); };
    // Clients who may enter get a blazer only from the dress code, never by chance.
    if (!hasBlazer && !c->m_renderer_topsFront.empty() && Random::Int(0, 9) <= 4 && !correct) {
        c->SetTopFront(randomIndex(c->m_renderer_topsFront.size()));
        hasBlazer = true;
    }
    if (!hasShirt && !c->m_renderer_topsPost.empty()) {
        // The draws 0 to 3 out of 0 to 9 give a sweater, a 40 percent chance. Otherwise, or when
        // there are no sweaters, a shirt is worn.
        if (Random::Int(0, 9) < 4 && !c->m_renderer_lssweater.empty())
            c->SetLongSleeveSwater(randomIndex(c->m_renderer_lssweater.size()));
        else
            c->SetTopPost(randomIndex(c->m_renderer_topsPost.size()));
        hasShirt = true;
    }
    if (!hasPants && !c->m_renderer_bottoms.empty()) {
        c->SetBottoms(randomIndex(c->m_renderer_bottoms.size()));
        hasPants = true;
    }
    if (!hasShoes && !c->m_renderer_shoes.empty()) {
        c->SetShoes(randomIndex(c->m_renderer_shoes.size()));
        hasShoes = true;
    }
    // A woman may also draw the number of accessories itself; only style 2 (both of the first two)
    // and the single styles show anything.
    int n = static_cast<int>(c->m_renderer_accesories.size());
    int style = gender == Gender::male ? Random::Int(-1, n - 1) : Random::Int(-1, n);
    // Accessories have no flag of their own, so each call draws them afresh. The colour is stored
    // before SetAccesories is called with the style.
    c->m_color_accesories = Random::Int(0, 11);
    c->SetAccesories(style);
}

// Makes this client a look-alike of `p`. SetMesh is used instead of Init because Init would draw a
// new name, and the face is copied last because SetMesh randomizes it. Clothes are not copied;
// Id::TakePhoto calls FinishDressing for them.
void People::AssingFrom(People* p) {
    if (!p) return;
    gender = p->gender;
    age = p->age;
    isEdgy = p->isEdgy;
    _name = p->_name;
    SetMesh(false);
    if (current && current->charProperty && p->current && p->current->charProperty)
        current->charProperty->CreateCharacterFrom(p->current->charProperty);
}

// An inactive client does not set off, and its `Ready` is then not called.
void People::Walk(Vector3 to, bool isReady, MyReadyFunc Ready, bool fighter) {
    if (gameObject()->activeInHierarchy())
        StartRoutine(Move(to, isReady, std::move(Ready), fighter), "People.Move");
    // The body is put back on the root, which is what Move shifts, so an offset left on the body
    // does not add to the walk.
    if (current && current->obj) {
        current->obj->transform()->SetLocalPosition({});
        current->obj->transform()->SetLocalRotation(Quaternion::identity());
    }
}

void People::SetFace(Character_PropertyBlock* face, float gaze, bool closed) {
    if (!face) return;
    face->m_eyeDirection_horizontal = gaze;
    face->m_blink = closed;
    face->UpdatePropertyBlocks();
}

// Blinking is stopped first so that it cannot change the eyes during the walk. The eyes close,
// reopen 0.1 seconds later looking straight ahead, and the walk then takes `translateTime`.
// Blinking resumes on arrival.
Routine People::Move(Vector3 to, bool isReady, MyReadyFunc Ready, bool fighter) {
    StopRoutine(blinkRoutine);
    blinkRoutine = {};
    if (current && current->charProperty) {
        current->charProperty->m_blink = true;
        current->charProperty->UpdatePropertyBlocks();
    }
    co_await WaitSeconds(0.1);
    if (current) SetFace(current->charProperty, 0, false);
    if (anim) anim->SetBool("Walk", true);
    co_await zentaHelper::MoveToLocalPosition(transform(), to, translateTime);
    if (fighter) onFighterArrived.Invoke();
    RestartBlink();
    if (anim) anim->SetBool("Walk", false);
    // GetReady waits a frame before calling back, so the fade to idle below has been started by
    // the time the callback runs.
    if (isReady) StartRoutine(GetReady(std::move(Ready)), "People.GetReady");
    if (anim) anim->CrossFade(animHash, 0.25f, 0, Random::Float(0, 1));
}

Routine People::GetReady(MyReadyFunc Ready) {
    co_await NextFrame();
    if (Ready) Ready();
}

// The random start of up to 3 seconds keeps clients from blinking together. Each round then has 0,
// 1 or 2 blinks of 0.1 seconds and a pause of 3, so rounds last 3 to 3.2 seconds. It runs until
// stopped.
Routine People::Blink() {
    co_await WaitSeconds(Random::Float(0, 3));
    for (;;) {
        int n = Random::Int(0, 2);
        for (int i = 0; i < n; ++i) {
            Character_PropertyBlock* face = current ? current->charProperty : nullptr;
            if (face) {
                face->m_blink = true;
                face->UpdatePropertyBlocks();
            }
            co_await WaitSeconds(0.1);
            // Fetched again because SetMesh may have switched bodies during the wait.
            face = current ? current->charProperty : nullptr;
            // Until the client has handed over its ID it glances about; then it looks the bouncer in the eye.
            static constexpr float kGlances[] = {-0.6f, 0.f, 0.6f};
            float gaze = current && current->isFront ? 0.f : kGlances[Random::Int(0, 2)];
            SetFace(face, gaze, false);
        }
        co_await WaitSeconds(3);
    }
}

void People::Accept() {
    if (current && current->charProperty) current->charProperty->MouthExpressionHappy();
    if (anim) anim->SetTrigger(triggerAccept);
}

void People::Deny() {
    if (current && current->charProperty) current->charProperty->MouthExpressionSad();
    if (anim) anim->SetTrigger(triggerDenied);
}

namespace {
// Turn and move are separate routines that run side by side, so the client can finish turning
// while still on its way.
void Leave(People& p, float yaw, float turnTime, Vector3 target, float moveTime) {
    p.StartRoutine(zentaHelper::LerpYRotation(p.transform(), yaw, turnTime), "People.LeaveTurn");
    p.StartRoutine(zentaHelper::MoveToLocalPosition(p.transform(), target, moveTime), "People.LeaveMove");
}
} // namespace

// Accepted clients leave for the mirror image of the rejected goal: with that at (3, 0, 5) they
// head for (-3, 0, 5). The turn takes 0.7 seconds of the 4 the move lasts.
void People::TranslateAccept() {
    Transform* goal = rejectedGoal;
    if (!goal || !gameObject()->activeInHierarchy()) return;
    Vector3 g = goal->position();
    Leave(*this, -30.f, 0.7f, {-g.x, g.y, g.z}, 4.f);
}

// One duration serves both routines, so the turn ends together with the move.
void People::TranslateReject(float timeToLeave) {
    Transform* goal = rejectedGoal;
    if (!goal || !gameObject()->activeInHierarchy()) return;
    Leave(*this, 30.f, timeToLeave, goal->position(), timeToLeave);
}

void People::TranslateRejectBum() {
    Transform* goal = rejectedGoal;
    if (!goal || !gameObject()->activeInHierarchy()) return;
    Leave(*this, 30.f, 0.7f, goal->position(), 1.f);
}

void People::Fight() {
    if (anim) anim->SetInteger("IdleFight", 1);
    if (fightPartner && fightPartner->anim) fightPartner->anim->SetInteger("IdleFight", 1);
    auto setYaw = [](Transform* t, float yaw) {
        Vector3 e = t->localEulerAngles();
        t->SetLocalEulerAngles({e.x, yaw, e.z});
    };
    if (fightPartner) {
        // They face each other: the one further along +x looks back across the door.
        bool further = transform()->position().x > fightPartner->transform()->position().x;
        // With this client at x = 1 and the partner at x = -1, this one gets a yaw of 15 and the
        // partner 160; swapped places swap the angles.
        setYaw(transform(), further ? 15.f : 160.f);
        setYaw(fightPartner->transform(), further ? 160.f : 15.f);
    }
    // Also ends a walk still under way, along with the blinking that would overwrite the face set
    // below. The blink handle is cleared because its routine is gone.
    StopAllRoutines();
    blinkRoutine = {};
    for (People* p : {this, fightPartner}) {
        if (!p || !p->current || !p->current->charProperty) continue;
        Character_PropertyBlock* face = p->current->charProperty;
        face->m_eyeDirection_horizontal = 0;
        face->m_blink = false;
        face->m_mouthExpresion = 3;
        face->m_eyebrowExpression = 1;
        face->UpdatePropertyBlocks();
    }
}

void People::ShowID() {
    if (anim) anim->SetTrigger("ShowID");
}

void People::OnGameOver() {
    if (anim) anim->SetBool("Walk", false);
}

// Clears the roles and the garment flags so that the next Init and FinishDressing choose anew.
// Garment styles and colours stay as they are; ResetClothes handles those.
void People::Undress() {
    isFighter = isEdgy = isXRays = correct = correctPhotoID = isDrunk = isHomeless = false;
    hasPants = hasShirt = hasShoes = hasBlazer = false;
    Show(drunkParticles, false);
    Show(fightParticles, false);
    fightPartner = nullptr;
    // A pooled client is reused by later shifts: a drunk face, a strip icon or the straight look of an
    // earlier shift must not carry over to the client it plays now.
    visualAid = nullptr;
    for (Character* c : {&female, &male, &edgy}) {
        c->isFront = false; // glancing about again until the next card is loaded
        if (c->charProperty && c->charProperty->m_isDrunk) {
            c->charProperty->m_isDrunk = false;
            c->charProperty->UpdatePropertyBlocks();
        }
    }
}

// Writes the starting outfit into the fields without redrawing, so it shows at the next
// UpdatePropertyBlocks. Women start with bottom 0 and no blazer, men with bottom 2 and blazer 0;
// -1 means nothing of that kind. The edgy outfit is not touched.
void People::ResetClothes() {
    struct Start {
        Clothes_PropertyBlock* block;
        int bottom, blazer;
    };
    for (Start s : {Start{female.clothesProperty, 0, -1}, Start{male.clothesProperty, 2, 0}}) {
        Clothes_PropertyBlock* c = s.block;
        if (!c) continue;
        c->m_color_hat = c->m_color_shoes = c->m_color_bottom = c->m_color_dresses = 0;
        c->m_color_topPost = c->m_color_topFront = c->m_color_accesories = 0;
        c->m_style_hat = -1;
        c->m_style_shoes = 0;
        c->m_style_bottom = s.bottom;
        c->m_style_dresses = -1;
        c->m_style_topPost = 0;
        c->m_style_topFront = s.blazer;
        c->m_style_lsSweater = -1;
        c->m_style_accesories = -1;
    }
}

void People::ResetPositions() {
    for (GameObject* body : {female.obj, male.obj, hobo}) {
        if (!body) continue;
        body->transform()->SetLocalPosition({});
        body->transform()->SetRotation(Quaternion::identity());
    }
    transform()->LookAt({0, 0, 0}, Vector3::up());
}

void People::TurnOff() {
    gameObject()->SetActive(false);
}

void People::TurnID(bool on) {
    if (current) Show(current->id, on);
}

Routine People::WaitToID(float t) {
    co_await WaitSeconds(t);
}

// `trigger` is taken by value so that the routine owns the text while it waits; a reference could
// outlive the caller's string. `anim` is read after the wait, so the trigger goes to the body
// shown by then.
Routine People::WaitToActivateTrigger(std::string trigger, float t) {
    co_await WaitSeconds(t);
    if (anim) anim->SetTrigger(trigger);
}
