#include "game/clients/draw/ClientFigureRenderer.h"

#include "game/clients/ClientPartRenderer.h"
#include "game/clients/People.h"
#include "game/clients/draw/detail/EffectArt.h"
#include "game/clients/draw/detail/FigureKey.h"
#include "game/clients/draw/detail/FigureLook.h"
#include "game/clients/draw/detail/GarmentArt.h"
#include "game/clients/draw/detail/HeadArt.h"
#include "game/clients/draw/detail/HomelessArt.h"
#include "game/clients/draw/detail/Pen.h"
#include "game/clients/draw/detail/Skeleton.h"
#include "game/clients/BlobShadowFollower.h"

#include "engine/anim/Animator.h"
#include "engine/math/Hash64.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

using namespace client_draw;
using engine::Vector3;
using Part = ClientPartRenderer::Part;
using BodyKind = ClientPartRenderer::Body;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// The outline, in the figure's centimetres.
constexpr float kLine = 1.5f;
// The idle sway: degrees of turn per unit of sway, the height of the figure's top above its feet
// (centimetres, hat included), and the step the top may move in (device pixels).
constexpr float kSwayDegrees = 4.f, kSwayTopCm = 230.f, kSwayStepPixels = 0.25f;
// How often a second the sway drawn moves on, every client at the same moments.
constexpr double kSwayRate = 30;
/// How far a stride carries a client, in metres (one leg's swing is half of it).
constexpr float kStride = 0.55f;
/// Faster than this (metres a second) a client was put somewhere, not walked there.
constexpr float kTeleportSpeed = 4.f;
/// A time step long enough for every eased value to reach its target.
constexpr float kSnap = 10.f;
/// The shadow's radius on the ground, in metres.
constexpr float kShadowRadius = 0.36f;
const Color kLeatherBag = Color::Hex(0x8B5A2B);

float Approach(float value, float target, float rate, float dt) {
    const float next = value + (target - value) * std::min(1.f, rate * dt);
    // Arrived once within a thousandth: an easing that never ends would change the pose, and repaint the
    // client, every frame for many seconds after it has visibly settled.
    return std::fabs(target - next) < 1e-3f ? target : next;
}

Vector3 Flat(Vector3 v) {
    v.y = 0;
    float m = v.magnitude();
    return m > 1e-5f ? v / m : Vector3{};
}

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

int Index(float scaled, float step) {
    return static_cast<int>(std::lround(scaled / step));
}

Garment Worn(const ClientPartRenderer& r, int variant, Color fallback) {
    return {true, variant, r.ResolveColor("_MainColor", fallback)};
}

/// What one body shows, read from its active, enabled pieces.
Look ReadLook(const std::vector<ClientPartRenderer*>& pieces, BodyKind kind, int shortsBase) {
    Look look;
    look.build = kind == BodyKind::female ? Build::female
                 : kind == BodyKind::edgy ? Build::edgy
                 : kind == BodyKind::hobo ? Build::hobo
                                          : Build::male;
    Face& f = look.face;
    const Color grey{0.55f, 0.55f, 0.58f, 1.f};
    for (const ClientPartRenderer* r : pieces) {
        if (!r->isActiveAndEnabled()) continue;
        switch (r->part) {
        case Part::body: {
            f.present = true;
            f.skin = r->ResolveColor("_SkinColor", f.skin);
            f.blush = r->ResolveColor("_BlushOverlayColor", f.blush);
            f.iris = r->ResolveColor("_IrisColor", f.iris);
            f.brows = r->ResolveColor("_EyebrowsColor", f.brows);
            engine::Vector4 a = r->ResolveVector("_Offsets_A"),
                            b = r->ResolveVector("_Offsets_B", {1, 0, 0, 0});
            f.eyeShape = Index(a.x, 0.2f);
            f.blink = a.y > 0.5f;
            f.gaze = {a.z, a.w};
            f.male = b.x > 0.5f;
            f.mouth = Index(b.y, 0.2f);
            f.browType = Index(b.z, 0.2f);
            f.browExpression = Index(b.w, 0.25f);
            f.drunk = r->ResolveFloat("_Drunk") > 0.5f;
            break;
        }
        case Part::nose:
            f.noseVariant = r->variant;
            f.nose = r->ResolveColor("_MainColor", f.skin);
            break;
        case Part::hair:
            f.hairVariant = r->variant;
            f.hair = r->ResolveColor("_MainColor", f.hair);
            break;
        case Part::shoes:
            look.shoes = Worn(*r, r->variant, grey);
            break;
        case Part::trousers:
            look.trousers = Worn(*r, r->variant, grey);
            break;
        case Part::shorts:
            look.shorts = Worn(*r, r->variant - shortsBase, grey);
            break;
        case Part::shirt:
            look.shirt = Worn(*r, r->variant, grey);
            break;
        case Part::sweater:
            look.sweater = Worn(*r, r->variant, grey);
            break;
        case Part::blazer:
            look.blazer = Worn(*r, r->variant, grey);
            break;
        case Part::dress:
            look.dress = Worn(*r, r->variant, grey);
            break;
        case Part::hat:
            look.hat = Worn(*r, r->variant, grey);
            break;
        case Part::accessory: {
            int i = ((r->variant % 3) + 3) % 3;
            // The third accessory only shows with both others and takes no colour: plain leather then.
            look.accessories[static_cast<size_t>(i)] = Worn(*r, r->variant, i == 2 ? kLeatherBag : grey);
            break;
        }
        case Part::idCard:
            look.idCard = true;
            break;
        default:
            break;
        }
    }
    // A face renderer that was never given colours keeps its nose in the skin tone.
    if (f.noseVariant >= 0 && !f.drunk && f.nose == Face{}.nose) f.nose = f.skin;
    return look;
}

// The figure itself, in its own centimetres, layer by layer.
void DrawFigure(const Pen& pen, const Skeleton& sk, const Look& look, const Pose& pose) {
    const Face& fc = look.face;
    if (look.build == Build::hobo) {
        DrawHomeless(pen, sk, pose);
    } else {
        {
            Pen::Tag tag(pen, "HairBack");
            DrawHairBack(pen, sk, fc, look.build, pose);
        }
        // Seen from behind, the arms (a fighter's guard, a card held out) are in front of the body, so
        // they go behind it.
        auto drawArms = [&] {
            std::vector<Sleeve> sleeves;
            AddSleeves(sleeves, look);
            DrawArms(pen, sk, fc.skin, sleeves, pose, look.idCard && pose.armRaise > 0.05f && !pose.back);
        };
        {
            Pen::Tag tag(pen, "Body");
            DrawNeck(pen, sk, fc.skin);
            auto kept = pen.Keep(static_cast<uint64_t>(FigurePart::body));
            if (!kept.replayed()) {
                DrawBodySkin(pen, sk, fc.skin);
                if (!look.shoes.shown) DrawBareFeet(pen, sk, fc.skin);
            }
        }
        // Everything from the shoes to the arms moves with the body.
        if (auto kept = pen.Keep(static_cast<uint64_t>(FigurePart::clothes)); !kept.replayed()) {
            if (pose.back) drawArms();
            const bool female = look.build == Build::female;
            if (look.shoes.shown) {
                Pen::Tag tag(pen, "Shoes");
                DrawShoes(pen, sk, look.shoes, female, fc.skin, pose.turn);
            }
            if (look.trousers.shown) {
                Pen::Tag tag(pen, "Trousers");
                DrawTrousers(pen, sk, look.trousers);
            }
            if (look.shorts.shown) {
                Pen::Tag tag(pen, "Shorts");
                DrawShorts(pen, sk, look.shorts);
            }
            if (look.shirt.shown) {
                Pen::Tag tag(pen, "Shirt");
                DrawShirt(pen, sk, look.shirt, pose.back);
            }
            if (look.sweater.shown) {
                Pen::Tag tag(pen, "Sweater");
                DrawSweater(pen, sk, look.sweater, pose.back);
            }
            if (look.dress.shown) {
                Pen::Tag tag(pen, "Dress");
                DrawDress(pen, sk, look.dress, pose.back);
            }
            if (look.blazer.shown) {
                Pen::Tag tag(pen, "Blazer");
                DrawBlazer(pen, sk, look.blazer, pose.back);
            }
            if (look.build == Build::edgy && !pose.back) DrawWeapon(pen, sk);
            DrawBodyAccessories(pen, sk, look, pose.back);
            if (!pose.back) drawArms();
        }
        {
            Pen::Tag tag(pen, "Head");
            DrawHead(pen, sk, fc, look.build, pose);
        }
        if (look.accessories[1].shown) {
            Pen::Tag tag(pen, "Accessory1");
            DrawGlasses(pen, sk, look.accessories[1], pose);
        }
        {
            Pen::Tag tag(pen, "Hair");
            DrawHairFront(pen, sk, fc, look.build, pose);
        }
        if (look.hat.shown) {
            Pen::Tag tag(pen, "Hat");
            DrawHat(pen, sk, look.hat, pose);
        }
    }
}

} // namespace

void ClientFigureRenderer::Collect() {
    collected_ = true;
    bodies_.clear();
    seed_ = Hash(gameObject()->name);
    for (ClientPartRenderer* r : gameObject()->GetComponentsInChildren<ClientPartRenderer>(true)) {
        if (r->body == BodyKind::client) {
            if (r->part == Part::drunkFumes) fumes_ = r;
            if (r->part == Part::fightDust) dust_ = r;
            continue;
        }
        // One entry per body, found through the top-level child of the client that holds the piece.
        engine::Transform* t = r->transform();
        while (t->parent() && t->parent() != transform()) t = t->parent();
        auto it = std::find_if(bodies_.begin(), bodies_.end(),
                               [&](const BodyParts& b) { return b.object == t->gameObject(); });
        if (it == bodies_.end()) {
            bodies_.push_back({});
            it = bodies_.end() - 1;
            it->object = t->gameObject();
            it->shortsBase = 1 << 20;
        }
        it->pieces.push_back(r);
        if (r->part == Part::body || r->part == Part::homeless) {
            it->main = r;
            it->anim = r->gameObject()->GetComponentInParent<engine::Animator>();
        }
        if (r->part == Part::shorts) it->shortsBase = std::min(it->shortsBase, r->variant);
    }
    for (BodyParts& b : bodies_)
        if (b.shortsBase == 1 << 20) b.shortsBase = 0;
    for (engine::Transform* c : transform()->children())
        if (auto* s = c->gameObject()->GetComponent<BlobShadowFollower>()) shadow_ = s;
}

void ClientFigureRenderer::Draw(engine::Painter& painter, const engine::Camera& camera) {
    if (!collected_) Collect();
    bool effects = true;
    for (BodyParts& b : bodies_) {
        if (!b.main || !b.main->isActiveAndEnabled()) continue;
        DrawBody(painter, camera, b, effects);
        effects = false; // the client's haze and dust go with the first body shown
    }
}

void ClientFigureRenderer::DrawBody(engine::Painter& painter, const engine::Camera& camera, BodyParts& body,
                                    bool effects) {
    engine::Transform* anchor = body.anim ? body.anim->transform() : body.object->transform();
    const Vector3 base = anchor->position();
    const Vector3 s0 = camera.WorldToScreenPoint(base);
    if (s0.z < camera.nearClipPlane) return;
    const Vector3 s1 = camera.WorldToScreenPoint(base + Vector3{0, 1, 0});
    const float ppm = Vector2::Distance({s0.x, s0.y}, {s1.x, s1.y});
    if (!(ppm > 0.05f)) return;
    const float k = ppm / 100.f; // pixels per centimetre of the figure
    const engine::Box area{0, 0, painter.size().x, painter.size().y};
    if (!engine::Box(s0.x - 90 * k, s0.y - 230 * k, 180 * k, 250 * k).Overlaps(area)) return;

    // --- The pose: animator state, smoothed so that a change of state eases in --------------------------
    Motion& m = body.motion;
    // Frames may go by undrawn (a headless run draws only its screenshots): the pose catches up over the
    // game time that passed since the body was last drawn; the first sight of a body takes its pose as is.
    const bool newFrame = m.frame != engine::Time::frameCount;
    const bool first = m.frame < 0;
    const float dt = !newFrame ? 0.f
                     : first   ? kSnap
                               : static_cast<float>(std::clamp(engine::Time::time - m.lastTime, 0.0, 1.0));
    m.frame = engine::Time::frameCount;
    m.lastTime = engine::Time::time;
    engine::AnimatorStateInfo state, face;
    if (body.anim) {
        state = body.anim->GetCurrentAnimatorStateInfo(0);
        if (body.anim->layerCount() > 1) face = body.anim->GetCurrentAnimatorStateInfo(1);
    }
    auto track = [&](const char* stateName, const char* name) {
        return body.anim && state.IsName(stateName) ? body.anim->GetAnimatedFloat("", name) : 0.f;
    };
    float speed = 0;
    if (newFrame && m.hasLast && dt > 0 && !first) {
        Vector3 d = base - m.last;
        d.y = 0;
        const float dist = d.magnitude();
        speed = dist / dt;
        if (speed < kTeleportSpeed)
            m.phase += dist / kStride * kPi;
        else
            speed = 0; // put somewhere, not walked there
    }
    if (newFrame) {
        m.last = base;
        m.hasLast = true;
    }
    const bool walking = state.IsName("Walking");
    if (walking && speed < 0.05f) m.phase += dt * 2 * kPi / 0.6f; // stepping on the spot
    m.walk = Approach(m.walk, (speed > 0.25f || walking) ? 1.f : 0.f, 8, dt);
    m.sway = Approach(m.sway, track("Idle", "sway"), 10, dt);
    m.armRaise = Approach(m.armRaise, track("ShowID", "armRaise"), 12, dt);
    m.cheer = Approach(m.cheer, track("Accepted", "cheer"), 12, dt);
    m.slump = Approach(m.slump, track("Denied", "slump"), 8, dt);
    m.fight = Approach(m.fight, state.IsName("Fight") ? 1.f : 0.f, 8, dt);
    m.dance = Approach(m.dance, state.IsName("Dancing") ? 1.f : 0.f, 8, dt);

    Pose pose;
    pose.walk = m.walk;
    pose.phase = m.phase;
    // The idle sway turns the figure by at most a few degrees: taken in steps that move the top of the head
    // a quarter of a device pixel, a far client (whose sway is a pixel or two) is repainted a few times a
    // second instead of every frame, and no step shows.
    const float devicePerCm = k * painter.transform().scaleFactor();
    const float swayStep =
        kSwayStepPixels / (kSwayTopCm * kSwayDegrees * kPi / 180.f * std::max(devicePerCm, 1e-3f));
    // It moves on thirty times a second, the whole queue at once: a slow sway shows no steps at that rate,
    // and on the frames between, the queue stands still and is not repainted.
    const long swayTick = static_cast<long>(std::floor(engine::Time::time * kSwayRate));
    if (swayTick != m.swayTick) {
        m.swayTick = swayTick;
        m.shownSway = std::round(m.sway / swayStep) * swayStep;
    }
    pose.sway = m.shownSway;
    pose.armRaise = m.armRaise;
    pose.cheer = m.cheer;
    pose.slump = m.slump;
    pose.fight = m.fight;
    pose.punch = track("Fight", "fight");
    pose.dance = m.dance;
    pose.danceBeat = track("Dancing", "dance");
    pose.bounce = body.anim && face.IsName("Bounce") ? body.anim->GetAnimatedFloat("", "bounce") : 0.f;
    pose.time = engine::Time::time;
    pose.seed = seed_;

    // Which way the body faces, seen through this camera.
    const Vector3 forward = Flat(anchor->forward());
    const Vector3 toCamera = Flat(camera.transform()->position() - base);
    const Vector3 s2 = camera.WorldToScreenPoint(base + forward * 0.5f);
    pose.turn = std::clamp((s2.x - s0.x) / (ppm * 0.5f), -1.f, 1.f);
    pose.back = Vector3::Dot(forward, toCamera) < -0.3f;
    if (pose.fight > 0.01f) {
        // Squared up, each fighter turns to the other whichever way the body is yawed.
        const People* self = gameObject()->GetComponent<People>();
        if (self && self->fightPartner) {
            const Vector3 other = camera.WorldToScreenPoint(self->fightPartner->transform()->position());
            pose.punchSide = other.x >= s0.x ? 1 : 0;
            pose.turn = pose.punchSide ? 0.45f : -0.45f;
        }
    }

    // --- The ground shadow, in screen pixels ---------------------------------------------------------
    if (shadow_ && shadow_->gameObject()->activeInHierarchy()) {
        Vector3 at = shadow_->transform()->position();
        Vector3 c = camera.WorldToScreenPoint(at);
        if (c.z >= camera.nearClipPlane) {
            Vector3 side = camera.WorldToScreenPoint(at + camera.transform()->right() * kShadowRadius);
            Vector3 deep = camera.WorldToScreenPoint(at + toCamera * kShadowRadius);
            float rx = Vector2::Distance({c.x, c.y}, {side.x, side.y});
            float ry = std::max(std::fabs(deep.y - c.y), rx * 0.18f);
            float lift = std::clamp(1.f - pose.cheer * 0.3f - pose.bounce * 0.1f, 0.5f, 1.f);
            engine::Painter::Scope scope(painter);
            painter.PushTag("Shadow");
            DrawGroundShadow(painter, {c.x, c.y}, {rx * lift, ry * lift}, lift);
        }
    }

    // --- The figure, in its own centimetres -----------------------------------------------------------
    const Look look = ReadLook(body.pieces, body.main->body, body.shortsBase);
    const float turn = pose.sway * kSwayDegrees + pose.walk * pose.turn * 3.f;
    // Waiting in the queue, a client only sways, which turns the whole figure on its feet: the figure is
    // painted once, upright, into a picture of its own and shown turned, instead of drawn again at every
    // step of the sway. A drunk's head rolls with the sway, and the homeless blink runs on the clock:
    // those figures are drawn as they come.
    const bool layered = look.build != Build::hobo && !look.face.drunk;
    Pose drawn = pose;
    if (layered) drawn.sway = 0;
    const Skeleton sk = Skeleton::Make(look.build, drawn);
    engine::Painter::Scope scope(painter);
    painter.PushTag(body.object->name);
    painter.Translate({s0.x, s0.y});
    painter.Scale(k);
    {
        const uint64_t figureKey = look.build == Build::hobo ? 0 : FigureKey(look, drawn);
        const uint64_t layerKey =
            layered ? engine::Mix(figureKey, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(body.object)))
                    : 0;
        engine::Painter::Layer layer(painter, layerKey, turn);
        if (!layer.shown()) DrawFigure(Pen(painter, kLine, figureKey), sk, look, drawn);
    }
    if (!effects) return;
    painter.Rotate(turn);
    const Pen pen(painter, kLine);
    if (fumes_ && fumes_->isActiveAndEnabled()) {
        Pen::Tag tag(pen, "DrunkParticles");
        DrawDrunkFumes(pen, sk, pose);
    }
    if (dust_ && dust_->isActiveAndEnabled()) {
        Pen::Tag tag(pen, "FightParticles");
        DrawFightDust(pen, sk, pose);
    }
}
