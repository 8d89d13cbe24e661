/*
 * Paints the bouncer's two hands with what they hold: clipboard, ID card or the halves of a torn
 * card. Bind finds the hands and measures the torn halves once; each Draw then reads the scene
 * afresh, collects the card's look, and works out for each hand how far down its fingers close. A
 * hand is painted in layers, with its back first, the held things over it and the thumb last, so
 * that the things appear gripped. The order of the calls in Draw is thus the depth order.
 */
#include "game/door/draw/BouncerHandsRenderer.h"

#include "game/clients/Id.h"
#include "game/door/InputManager.h"
#include "game/door/draw/CardArt.h"
#include "game/door/draw/ClipboardArt.h"
#include "game/door/draw/detail/WorldFrame.h"

#include "engine/anim/Animator.h"
#include "engine/locale/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <cmath>

using door_draw_detail::ArtPointIn;
using door_draw_detail::ArtToScreen;
using door_draw_detail::OnScreen;
using engine::Vector2;

namespace {

// A hand holding nothing closes on this line (art y below its origin).
constexpr float kEmptyGrip = 20.f;
// The hand with its whole sleeve, for culling: the right hand's sleeve runs down and to the right.
constexpr engine::Box kHandBounds{-110.f, -80.f, 480.f, 1250.f};

engine::GameObject* Child(const engine::GameObject* o, int index) {
    if (!o || index < 0 || index >= o->transform()->childCount()) return nullptr;
    return o->transform()->GetChild(index)->gameObject();
}

bool Shown(const engine::GameObject* o) {
    return o && o->activeInHierarchy();
}

/// The art y of the lower edge of `held` (its art box reaching `bottom` below its own centre `centre`) in
/// `hand`'s art frame.
float GripOf(const engine::Transform& held, Vector2 centre, float bottom, const engine::Transform& hand) {
    return ArtPointIn(held, {centre.x, centre.y + bottom}, hand).y;
}

// Copies the card's current texts, colours, photo and marks into plain values, so CardArt can
// paint without touching the scene. Parts that are missing keep the defaults of Look.
CardArt::Look CardLookOf(const Id& id, float ink) {
    CardArt::Look look;
    if (const engine::Renderer* face = id.cardRenderer())
        look.paper = face->ResolveColor("_Color", look.paper);
    if (id.clientName) look.name = id.clientName->plainText();
    if (id.age) {
        look.age = id.age->plainText();
        look.ageColor = id.age->color;
    }
    look.photo = id.photoCam ? id.photoCam->targetTexture : nullptr;
    const engine::Transform& card = *id.transform();
    // Marks and stamp are read only while their group is visible, so hiding the group clears them
    // all from the painted card.
    if (engine::GameObject* stamps = id.stampGroup(); Shown(stamps)) {
        if (engine::GameObject* g = Child(stamps, Id::kGenuineMark); Shown(g)) {
            look.genuineMark = true;
            // The empty point is the mark's own origin, converted to the card's art frame so that
            // the mark keeps its place as the card moves.
            look.genuineMarkAt = ArtPointIn(*g->transform(), {}, card);
        }
        if (engine::GameObject* f = Child(stamps, Id::kFakeMark); Shown(f)) {
            look.fakeMark = true;
            look.fakeMarkAt = ArtPointIn(*f->transform(), {}, card);
        }
        if (const engine::Text* stamp = id.stampText(); stamp && Shown(stamp->gameObject())) {
            look.stamp = stamp->plainText();
            look.stampColor = stamp->color;
            look.stampInk = ink;
        }
    }
    look.title = engine::Localization::Get("IDENTITY CARD");
    look.nameLabel = engine::Localization::Get("NAME");
    look.ageLabel = engine::Localization::Get("AGE");
    return look;
}

/// Paints with `painter` in `object`'s art frame for the scope's life; false when it cannot be seen.
bool EnterFrame(engine::Painter& painter, const engine::Camera& camera, const engine::Transform& object,
                const engine::Box& bounds) {
    engine::Affine2 m;
    // Culling comes before Concat, so a false result leaves the painter's transform as it was.
    // Callers open a Painter::Scope first to undo the transform afterwards.
    if (!ArtToScreen(camera, object, m) || !OnScreen(m, bounds, painter.size())) return false;
    painter.Concat(m);
    return true;
}

} // namespace

void BouncerHandsRenderer::Bind(Id* card) {
    id = card;
    arms = gameObject()->GetComponent<engine::Animator>();
    // A child that is not found leaves the earlier pointer in place; Draw paints nothing until
    // both hands are known.
    if (engine::Transform* t = transform()->Find("RightHand")) rightHand = t;
    if (engine::Transform* t = transform()->Find("LeftHand")) leftHand = t;
    if (!id) return;
    const engine::Transform& face = *id->transform();
    // Stores where the whole card's centre lies in each half's frame. Bind must run while the
    // halves still lie in place on the card, because drawHalf later uses these offsets to paint
    // each part around that centre.
    if (id->leftTornId) leftHalfCardCentre = ArtPointIn(face, {}, *id->leftTornId->transform());
    if (id->rightTornId) rightHalfCardCentre = ArtPointIn(face, {}, *id->rightTornId->transform());
}

// The strength of the stamp's word: it grows with the lean during the drag, is full in the accept
// and deny states, and is 0 in other states or without an animator.
float BouncerHandsRenderer::StampInk() const {
    if (!arms) return 0.f;
    const engine::AnimatorStateInfo state = arms->GetCurrentAnimatorStateInfo(0);
    if (state.IsName(InputManager::kDenyAcceptId)) {
        // Just past the drag's threshold the lean is still zero, yet the word is already decided.
        const float lean = std::fabs(arms->GetAnimatedFloat("", "lean", 0.f));
        // A lean of 0 gives 0.45, 0.2 either way gives 0.77, and from about 0.34 the ink is full.
        return std::clamp(0.45f + 1.6f * lean, 0.f, 1.f);
    }
    if (state.IsName("ANM_Bouncer_Hands_Accept") || state.IsName("ANM_Bouncer_Hands_Deny") ||
        state.IsName(InputManager::kDenyFakeId))
        return 1.f;
    return 0.f;
}

void BouncerHandsRenderer::Draw(engine::Painter& painter, const engine::Camera& camera) {
    if (!rightHand || !leftHand) return;
    engine::GameObject* card = id ? id->gameObject() : nullptr;
    const engine::Renderer* face = id ? id->cardRenderer() : nullptr;
    // The card object can be active with its face renderer off; it then counts as not held, and
    // the grip falls back to the torn halves or the empty hand.
    const bool cardShown = Shown(card) && face && face->enabled();
    engine::GameObject* clipboard = id ? id->clipboard : nullptr;
    const bool clipboardShown = Shown(clipboard);
    engine::GameObject* leftHalf = id ? id->leftTornId : nullptr;
    engine::GameObject* rightHalf = id ? id->rightTornId : nullptr;
    // Built once per draw and shared by the whole card and both halves, so the torn pieces show
    // the same photo, name and stamp.
    const CardArt::Look cardLook = id ? CardLookOf(*id, StampInk()) : CardArt::Look{};
    // The sleeves are the shirt the player chose for this bouncer at home.
    HandArt::Look dressed = look;
    // Without the callback, the sleeve colour already in look is used.
    if (sleeveColorOf) dressed.sleeve = sleeveColorOf(look.female, look.sleeve);

    auto drawHalf = [&](engine::GameObject* half, Vector2 centre, CardArt::Part part, const char* tag) {
        engine::Painter::Scope scope(painter);
        painter.PushTag(tag);
        // Culling happens in the half's frame before the translation below, so the box has to be
        // shifted by centre itself.
        const engine::Box bounds{CardArt::kBox.x + centre.x, CardArt::kBox.y + centre.y, CardArt::kBox.width,
                                 CardArt::kBox.height};
        if (!EnterFrame(painter, camera, *half->transform(), bounds)) return;
        painter.Translate(centre);
        CardArt::Draw(painter, cardLook, part);
    };
    // What each hand holds, and where its fingers close.
    auto halvesIn = [&](const engine::Transform* hand, auto&& fn) {
        // A half belongs to the hand it is parented under, so one hand may hold both halves or
        // each hand one.
        if (Shown(leftHalf) && leftHalf->transform()->IsChildOf(hand)) fn(leftHalf, leftHalfCardCentre, true);
        if (Shown(rightHalf) && rightHalf->transform()->IsChildOf(hand))
            fn(rightHalf, rightHalfCardCentre, false);
    };
    auto gripOf = [&](const engine::Transform* hand, bool holdsMain, const engine::Transform* main,
                      float mainBottom) {
        // A whole card or clipboard decides the grip alone. main is null when nothing is held, so
        // it may be read only under this check.
        if (holdsMain) return GripOf(*main, {}, mainBottom, *hand);
        float grip = kEmptyGrip;
        bool any = false;
        halvesIn(hand, [&](engine::GameObject* half, Vector2 centre, bool) {
            const float g = GripOf(*half->transform(), centre, CardArt::kBox.yMax(), *hand);
            // The first half replaces the empty grip, even with a smaller value, and a second one
            // counts only if it reaches lower: 60 and 75 give 75, a single 12 gives 12, and no
            // half gives 20.
            grip = any ? std::max(grip, g) : g;
            any = true;
        });
        return grip;
    };

    auto drawHand = [&](const engine::Transform* hand, bool left, bool thumb, float grip) {
        engine::Painter::Scope scope(painter);
        painter.PushTag(left ? "LeftHand" : "RightHand");
        // The left hand mirrors the right: x from -110 to 370 becomes -370 to 110. Both boxes move
        // down by grip, because the hand is drawn at that height.
        const engine::Box bounds =
            left ? engine::Box{-kHandBounds.xMax(), kHandBounds.y + grip, kHandBounds.width,
                               kHandBounds.height}
                 : engine::Box{kHandBounds.x, kHandBounds.y + grip, kHandBounds.width, kHandBounds.height};
        if (!EnterFrame(painter, camera, *hand, bounds)) return;
        if (thumb)
            HandArt::DrawThumb(painter, dressed, left, grip);
        else
            HandArt::DrawBack(painter, dressed, left, grip);
    };

    // The left hand and its clipboard, then the right hand and its card: the card is held up nearer.
    const float leftGrip = gripOf(leftHand, clipboardShown, clipboardShown ? clipboard->transform() : nullptr,
                                  ClipboardArt::kBox.yMax());
    drawHand(leftHand, true, false, leftGrip);
    if (clipboardShown) {
        engine::Painter::Scope scope(painter);
        painter.PushTag("Clipboard");
        if (EnterFrame(painter, camera, *clipboard->transform(), ClipboardArt::kBox)) {
            ClipboardArt::DrawBoard(painter);
            // The sheets on the board are world-space canvases directly below the clipboard; they
            // are painted between board and clip so that the clip lies over them.
            for (const engine::Transform* child : clipboard->transform()->children()) {
                const auto* canvas = child->gameObject()->GetComponent<engine::Canvas>();
                if (!canvas || !canvas->worldSpace || !Shown(child->gameObject())) continue;
                // A scope for each canvas keeps its translation and scale from adding up on the
                // next one or reaching the clip.
                engine::Painter::Scope boardScope(painter);
                // Only the canvas's position is taken from the scene; its size comes from
                // kCanvasScale.
                const engine::Vector2 at = ArtPointIn(*child, {}, *clipboard->transform());
                painter.Translate(at);
                painter.Scale(ClipboardArt::kCanvasScale);
                engine::UIRenderer::DrawCanvas(*canvas, painter);
            }
            ClipboardArt::DrawClip(painter);
        }
    }
    halvesIn(leftHand, [&](engine::GameObject* half, Vector2 centre, bool isLeft) {
        drawHalf(half, centre, isLeft ? CardArt::Part::LeftHalf : CardArt::Part::RightHalf,
                 isLeft ? "TornLeft" : "TornRight");
    });
    // Uses the same grip as the back of the hand; a different value would pull thumb and palm
    // apart.
    drawHand(leftHand, true, true, leftGrip);

    const float rightGrip =
        gripOf(rightHand, cardShown, cardShown ? card->transform() : nullptr, CardArt::kBox.yMax());
    drawHand(rightHand, false, false, rightGrip);
    if (cardShown) {
        engine::Painter::Scope scope(painter);
        painter.PushTag("Card");
        if (EnterFrame(painter, camera, *card->transform(), CardArt::kBox)) CardArt::Draw(painter, cardLook);
    }
    // Painted after the card and before the thumb, so the thumb also closes over torn halves.
    halvesIn(rightHand, [&](engine::GameObject* half, Vector2 centre, bool isLeft) {
        drawHalf(half, centre, isLeft ? CardArt::Part::LeftHalf : CardArt::Part::RightHalf,
                 isLeft ? "TornLeft" : "TornRight");
    });
    drawHand(rightHand, false, true, rightGrip);
}
