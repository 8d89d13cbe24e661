/*
 * Paints a figure's head in layers: hair hanging behind, skull and face, glasses, front hair and
 * hat. Later paint covers earlier, so the back hair has to go down before the skull, and the front
 * hair and hat after it. Each layer enters a coordinate frame centred on the head and tilted with
 * it, then asks the pen for a kept drawing and stops if that was replayed. Both hair layers look
 * up the style from the same face and build, so they match. The turn of the pose slides the
 * features sideways across the skull, and a back view leaves them out.
 */
#include "game/clients/draw/detail/HeadArt.h"

#include "game/clients/draw/detail/FigureKey.h"
#include "game/clients/draw/detail/Pen.h"
#include "game/clients/draw/detail/Skeleton.h"

#include "engine/math/Hash64.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace client_draw {

using engine::Painter;

namespace {

using Pts = std::vector<Vector2>;
// Angles here go with y pointing down: 0 is the figure's right on screen, 90 the chin, 180 the
// left and 270 the crown, so an arc from 180 to 360 runs over the top.
constexpr float kDeg = std::numbers::pi_v<float> / 180.f;

const Color kEyeWhite = Color::Hex(0xFFFFFF);
const Color kPupil = Color::Hex(0x1A1010);
const Color kMouth = Color::Hex(0x6B1F24);
const Color kTongue = Color::Hex(0xE86A7A);
const Color kLipstick = Color::Hex(0xB8344E);

// The order of these names carries no meaning for saved looks: variant numbers reach a style only
// through the tables in StyleOf. A new style needs a place in one of those tables, a case in
// DrawHairFront and, if it hangs behind the head, one in DrawHairBack.
enum class Hair {
    none,
    // men
    crop,
    buzz,
    sidePart,
    quiff,
    afro,
    spiky,
    longMale,
    manBun,
    balding,
    // women
    longStraight,
    bob,
    ponytail,
    topBun,
    curly,
    pixie,
    pigtails,
    sideSwept,
    puffs,
    braid,
    // the armed look
    mohawk,
    shaved,
    slicked,
    dreads
};

// Turns the face's variant number into a style from the table for its build, wrapping past the
// end. Variant 12 gives a woman 12 % 10 = 2, the ponytail, the armed look 12 % 4 = 0, the mohawk,
// and any other build 12 % 9 = 3, the quiff. The divisors are written by hand and must equal the
// table lengths.
Hair StyleOf(const Face& face, Build build) {
    const int v = face.hairVariant;
    // A negative variant means no hair. It has to be caught before the tables, because % keeps the
    // sign in C++ and would give a negative index.
    if (v < 0) return Hair::none;
    static constexpr Hair men[] = {Hair::crop,  Hair::buzz,     Hair::sidePart, Hair::quiff,  Hair::afro,
                                   Hair::spiky, Hair::longMale, Hair::manBun,   Hair::balding};
    static constexpr Hair women[] = {Hair::longStraight, Hair::bob,   Hair::ponytail, Hair::topBun,
                                     Hair::curly,        Hair::pixie, Hair::pigtails, Hair::sideSwept,
                                     Hair::puffs,        Hair::braid};
    static constexpr Hair edgy[] = {Hair::mohawk, Hair::shaved, Hair::slicked, Hair::dreads};
    switch (build) {
    case Build::female:
        return women[v % 10];
    case Build::edgy:
        return edgy[v % 4];
    default:
        return men[v % 9];
    }
}

/// The head's outline: round at the top, the jaw a little narrower (more so for women).
Pts HeadShape(Vector2 r, bool female) {
    Pts out;
    for (int i = 0; i < 28; ++i) {
        float a = static_cast<float>(i) * (360.f / 28.f) * kDeg;
        float s = std::sin(a);
        // Only the lower half, where s is positive, is narrowed, and the effect grows from nothing
        // at the ears, so the outline has no step there. Around 45 degrees below the middle s * s
        // is 0.5, which leaves 92% of the width for women and 96% for others.
        float narrow = s > 0 ? 1 - (female ? 0.16f : 0.08f) * s * s : 1;
        out.push_back({r.x * std::cos(a) * narrow, r.y * s});
    }
    return out;
}

/// A cap of hair over the crown: round over the top at `lift` above the scalp, down the sides to `sideDeg`
/// below the middle, with the hairline across the forehead at `hairline` (the `sweep` tilts it).
Pts Cap(Vector2 r, float lift, float sideDeg, float hairline, float sweep = 0) {
    Pts out;
    // The arc starts low on the left, passes over the crown and ends low on the right: with
    // sideDeg 6 it runs from 174 to 366 degrees. The curves below then close the shape from right
    // to left along the forehead.
    Pen::Arc(out, {0, 0}, {r.x + lift, r.y + lift}, 180 - sideDeg, 360 + sideDeg, 16);
    const Vector2 rightEnd = out.back(), leftEnd = out.front();
    const float tx = r.x * 0.78f;
    // Heights are measured from the middle of the head, so a hairline of -10 lies above it. With
    // that hairline and a sweep of 5 the right temple sits at -10 and the left at 0, which slants
    // the fringe.
    Vector2 templeR{tx, hairline + 5 - sweep}, templeL{-tx, hairline + 5 + sweep};
    Pen::Quad(out, rightEnd, {r.x * 0.95f, hairline + 6 - sweep}, templeR, 3);
    Pen::Quad(out, templeR, {0, hairline - 2}, templeL, 8);
    Pen::Quad(out, templeL, {-r.x * 0.95f, hairline + 6 + sweep}, leftEnd, 3);
    // The last curve ends on leftEnd, which is already the outline's first point, so the repeat is
    // dropped.
    out.pop_back();
    return out;
}

/// A hanging curtain of hair down one side of the face to `bottom`, `width` thick at its end. It starts
/// under the crown and hugs the cheek, so it frames the face without covering the eyes.
Pts Curtain(Vector2 r, float side, float bottom, float width) {
    // `side` is -1 for the left and 1 for the right and multiplies each x, so one set of numbers
    // serves both sides. The outline goes down the outer edge, round the tip and back up along the
    // cheek.
    const Vector2 top{side * r.x * 0.8f, -r.y * 0.62f}, shoulder{side * (r.x + 2.5f), -r.y * 0.45f};
    Pts out{top, shoulder};
    Pen::Quad(out, shoulder, {side * (r.x + 5.5f), (shoulder.y + bottom) * 0.5f},
              {side * (r.x + 4.5f), bottom}, 6);
    Pen::Quad(out, out.back(), {side * (r.x + 1.f - width * 0.3f), bottom + 3.f},
              {side * (r.x - width + 2.f), bottom - 1.f}, 3);
    Pen::Quad(out, out.back(), {side * (r.x - width), bottom * 0.6f}, {side * (r.x - 1.5f), -r.y * 0.1f}, 5);
    Pen::Quad(out, out.back(), {side * (r.x - 1.f), -r.y * 0.45f}, top, 4);
    out.pop_back();
    return out;
}

/// A fluffy round shape of overlapping puffs (afros, curls, buns, pompoms).
void Puff(const Pen& pen, Vector2 c, float radius, Color fill, int lobes = 10) {
    // The lobes' centres sit one lobe radius inside the rim, so the puff is exactly `radius` wide
    // before its outline. For radius 10 a lobe is 3.6 and the ring of centres 6.4. With five lobes
    // or fewer, neighbours would no longer overlap.
    const float lobe = radius * 0.36f;
    Color ink = Pen::Ink(fill);
    // All the ink circles go down before any of the filled ones, so the fill hides the ink between
    // lobes and a line is left only round the outside.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < lobes; ++i) {
            float a = static_cast<float>(i) * 360.f / static_cast<float>(lobes) * kDeg;
            Vector2 p{c.x + (radius - lobe) * std::cos(a), c.y + (radius - lobe) * std::sin(a)};
            pen.painter().FillCircle(p, lobe + (pass == 0 ? pen.line() : 0), pass == 0 ? ink : fill);
        }
    // A last disc closes the hole in the middle of the ring. At radius 10 it reaches 6.76, past
    // the lobes' centres but well inside the outer outline.
    pen.painter().FillCircle(c, radius - lobe * 0.9f, fill);
}

// A short light stroke on the upper left of the crown, 2.5 inside the hair's top edge. It needs
// the same lift as the cap it lies on, or it would drift off the hair.
void Sheen(const Pen& pen, Vector2 r, Color hair, float lift) {
    pen.painter().DrawArc({0, 0}, r.y + lift - 2.5f, 215, 250, 2.f,
                          Pen::Alpha(Pen::Lighter(hair, 0.45f), 0.7f));
}

// Keep this as a named local for as long as something is drawn in head coordinates: the origin is
// the middle of the head, and the tilt is applied to the whole frame, so no shape has to work it
// out.
struct HeadSpace : Pen::Frame {
    HeadSpace(const Pen& pen, const Skeleton& sk) : Pen::Frame(pen, sk.head, sk.headTilt) {}
};

// How far the face slides for a turn, at most 6 either way: a turn of 0.5 gives 3. Callers scale
// the result to suggest depth, so at a full turn the eyes move 6, the mouth 6.6, the nose 8.4 and
// a cap's bill 3.6.
float FaceShift(const Pose& pose) {
    return std::clamp(pose.turn, -1.f, 1.f) * 6.f;
}

// Builds the eye from the bottom up: white, iris, a ring of skin to trim the iris, outline, heavy
// lid, then lashes. Each step covers the spill of the one before, so the order matters. `side` is
// -1 or 1 and points away from the nose.
void DrawEye(const Pen& pen, const Face& face, Vector2 c, float side, const Pose& pose) {
    Painter& p = pen.painter();
    static constexpr Vector2 kShapes[] = {
        {4.6f, 5.2f}, {5.8f, 3.8f}, {5.6f, 6.6f}, {5.2f, 4.2f}, {5.6f, 3.9f}};
    // Unlike hair variants, eye shapes outside 0 to 4 are held at the nearest end and do not wrap.
    const int shape = std::clamp(face.eyeShape, 0, 4);
    Vector2 r = kShapes[shape];
    if (!face.male) r.x += 0.3f;
    const Color ink = Color::Hex(0x2B1B14);
    const Color lash = face.male ? ink : Color::Hex(0x1B1012);
    (void)pose;

    // A blink replaces the whole eye by its lash line, curving downwards, so gaze, drooping lids
    // and drunkenness do not show while it lasts.
    if (face.blink) {
        p.DrawArc({c.x, c.y - r.y * 0.35f}, r.x, 20, 160, face.male ? 1.5f : 1.9f, lash);
        if (!face.male)
            p.DrawLine({c.x + side * r.x * 0.9f, c.y}, {c.x + side * (r.x + 2.f), c.y - 1.2f}, 1.f, lash);
        return;
    }
    // The white: round shapes are ellipses, the almond and the cat eye are lens shapes.
    Pts white;
    const bool lens = shape == 1 || shape == 4;
    if (lens) {
        Pen::Arc(white, c, r, 180, 360, 10);
        Pen::Arc(white, c, {r.x, r.y * 0.8f}, 0, 180, 10);
        // Lifts the outer corner of the cat eye. The upper arc has ten steps from left to right,
        // so white[0] is the left corner and white[10] the right; changing the step count means
        // changing that index too.
        if (shape == 4)
            white[10].y -= 1.4f * (side > 0 ? 1.f : 0.f), white[0].y -= 1.4f * (side < 0 ? 1.f : 0.f);
    } else {
        Pen::Arc(white, c, r, 0, 360, 20);
    }
    p.FillPolygon(white, kEyeWhite);

    // The tighter of height and width limits the iris. A man's round shape 0 is 4.6 by 5.2, so the
    // width wins with 3.59 over 3.74; his almond shape 1 is 5.8 by 3.8, so the height wins with
    // 2.74.
    float ir = std::min(r.y * 0.72f, r.x * 0.78f);
    if (shape == 2) ir = r.y * 0.68f;
    // A positive gaze.y looks up, while y on the canvas grows downwards, hence the minus.
    Vector2 look{face.gaze.x * r.x * 0.45f, -face.gaze.y * r.y * 0.3f};
    // Being drunk overrides the gaze: -side points each eye towards the nose, so they cross, and
    // both sink a little.
    if (face.drunk) look = {-side * 1.f, 0.8f};
    Vector2 ic = c + look;
    p.FillCircle(ic, ir, face.iris);
    p.FillCircle(ic, ir * 0.62f, Pen::Darker(face.iris, 0.35f));
    p.FillCircle(ic, ir * 0.45f, kPupil);
    p.FillCircle({ic.x - ir * 0.35f, ic.y - ir * 0.4f}, ir * (shape == 2 ? 0.38f : 0.28f), kEyeWhite);
    if (shape == 2) p.FillCircle({ic.x + ir * 0.35f, ic.y + ir * 0.3f}, ir * 0.14f, kEyeWhite);

    // Whatever of the iris looks past the white is hidden under a ring of skin, then the eye is lined.
    if (lens) {
        p.StrokePolygon(white, 5.f, face.skin);
        p.StrokePolygon(white, 1.f, ink);
    } else {
        // The 5-wide ring runs 2.5 outside the white, so its inner edge meets the eye's rim and it
        // hides up to 5 of any iris beyond it. The fill is plain skin colour, so whatever lies
        // near the eye has to be painted later.
        p.StrokeEllipse(c, {r.x + 2.5f, r.y + 2.5f}, 5.f, face.skin);
        p.StrokeEllipse(c, r, 1.f, ink);
    }
    // Heavy lids: the sleepy shape, and anyone drunk.
    const float lid = face.drunk ? 0.55f : (shape == 3 ? 0.4f : 0.f);
    if (lid > 0) {
        // The lid is 0.8 larger than the eye, so it also hides the outline already drawn along the
        // top. The lash line comes after it and puts that edge back.
        Pts cover;
        Pen::Arc(cover, c, {r.x + 0.8f, r.y + 0.8f}, 180, 360, 10);
        const float y = c.y - r.y + 2 * r.y * lid;
        cover.push_back({c.x + r.x + 0.8f, y});
        cover.push_back({c.x - r.x - 0.8f, y});
        Color lidColor = face.drunk ? Color::Lerp(face.skin, face.blush, 0.35f) : face.skin;
        p.FillPolygon(cover, lidColor);
        p.DrawLine({c.x - r.x, y}, {c.x + r.x, y}, 1.2f, ink);
    }
    p.DrawArc(c, std::max(r.x, r.y) * 0.98f, 200, 340, face.male ? 1.6f : 2.1f, lash);
    if (!face.male) {
        for (int k = 0; k < 3; ++k) {
            // The three lashes stand at 300, 322 and 344 degrees, in the upper right quarter;
            // multiplying by `side` mirrors them, so they sit at the outer corner of either eye.
            float a = (300.f + 22.f * static_cast<float>(k)) * kDeg;
            Vector2 base{c.x + side * r.x * std::cos(a) * 0.95f, c.y + r.y * std::sin(a) * 0.95f};
            Vector2 tip{base.x + side * 1.6f, base.y - 1.2f};
            p.DrawLine(base, tip, 0.7f, lash);
        }
    }
}

// Lays the brow from its inner end, nearest the nose, to its outer end. Width, length and arch
// come from the type; the expression then moves the ends. Positive offsets go down, so the cross
// look drops the inner end by 2.4 and lifts the outer one.
void DrawBrow(const Pen& pen, const Face& face, Vector2 eye, float side) {
    struct Type {
        float width, length, arch;
    };
    static constexpr Type kTypes[] = {
        {2.2f, 9.f, 0.6f}, {1.5f, 10.f, 2.4f}, {3.6f, 10.f, 1.f}, {1.8f, 9.f, 0.f}, {3.f, 5.5f, 0.6f}};
    Type t = kTypes[std::clamp(face.browType, 0, 4)];
    if (face.male) t.width += 0.5f;
    float inner = 0, outer = 0, raise = 0;
    switch (face.browExpression) {
    case 1:
        inner = 2.4f, outer = -1.f;
        break; // cross
    case 2:
        inner = -2.6f, outer = 0.8f;
        break; // worried
    case 3:
        raise = -2.5f, t.arch += 1.f;
        break; // delighted
    default:
        break;
    }
    const float y = eye.y - 9.f + raise;
    Vector2 a{eye.x - side * t.length * 0.45f, y + inner},
        b{eye.x + side * t.length * 0.55f, y + outer + 0.8f};
    Pts brow{a};
    // This type places its own peak and does not read `arch`, so the delighted look only raises
    // it, while the other types also curve more.
    if (face.browType == 3) { // angled: a peak two thirds out
        brow.push_back({eye.x + side * t.length * 0.2f, y - 1.8f + (inner + outer) * 0.4f});
        brow.push_back(b);
    } else {
        Pen::Quad(brow, a, {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f - t.arch}, b, 6);
    }
    pen.Path(brow, t.width, face.brows);
}

void DrawNose(const Pen& pen, const Face& face, Vector2 at, bool edgeOnly) {
    Painter& p = pen.painter();
    // The nose gets a finer outline than the rest of the head, made with a second pen on the same
    // painter.
    Pen thin(p, pen.line() * 0.55f);
    const Color c = face.nose;
    const Color ink = Pen::Darker(face.skin, 0.45f);
    // The clamp would turn a negative variant into the button nose, so a face without a nose has
    // to be sorted out by the caller, as DrawHead does.
    switch (std::clamp(face.noseVariant, 0, 3)) {
    case 0:
        thin.Ellipse(at, {2.9f, 2.6f}, c, ink);
        break; // button
    case 1: {  // pointed
        Pts n{{at.x, at.y - 5.f},
              {at.x + 3.2f, at.y + 2.f},
              {at.x + 0.5f, at.y + 3.3f},
              {at.x - 2.6f, at.y + 2.2f}};
        thin.Shape(n, c, ink);
        p.FillCircle({at.x + 1.2f, at.y + 2.f}, 0.6f, ink);
        break;
    }
    case 2:
        thin.Ellipse({at.x, at.y - 1.f}, {2.3f, 4.8f}, c, ink);
        break; // long
    default:   // wide
        thin.Ellipse(at, {4.4f, 2.7f}, c, ink);
        p.FillCircle({at.x - 1.8f, at.y + 1.f}, 0.7f, ink);
        p.FillCircle({at.x + 1.8f, at.y + 1.f}, 0.7f, ink);
        break;
    }
    // The highlight grows larger and brighter on a drunk, for a shiny nose; `edgeOnly` leaves it
    // out.
    if (!edgeOnly)
        p.FillCircle({at.x - 1.f, at.y - 1.2f}, face.drunk ? 1.2f : 0.8f,
                     Color(1, 1, 1, face.drunk ? 0.7f : 0.4f));
}

// Picks the mouth by its number; 0 and unknown numbers fall to the neutral one. Only that default
// looks at `drunk`, so a drunk with one of the four set expressions keeps it.
void DrawMouth(const Pen& pen, const Face& face, Vector2 at) {
    Painter& p = pen.painter();
    const Color line = face.male ? Pen::Darker(face.skin, 0.6f) : kLipstick;
    switch (face.mouth) {
    case 1: { // a small smile
        Pts m{{at.x - 6.5f, at.y - 0.5f}};
        Pen::Quad(m, m[0], {at.x, at.y + 3.8f}, {at.x + 6.5f, at.y - 0.5f}, 8);
        pen.Path(m, 1.6f, line);
        break;
    }
    case 2: { // the nervous grimace: clenched teeth
        const float w = 12.f, h = 5.5f;
        // The outline is simply a larger rectangle behind the teeth, 0.8 wider on each side.
        p.FillRoundedRect({at.x - w * 0.5f - 0.8f, at.y - h * 0.5f - 0.8f, w + 1.6f, h + 1.6f}, 2.6f, line);
        p.FillRoundedRect({at.x - w * 0.5f, at.y - h * 0.5f, w, h}, 2.f, kEyeWhite);
        p.DrawLine({at.x - w * 0.5f, at.y}, {at.x + w * 0.5f, at.y}, 0.6f, Pen::Alpha(line, 0.7f));
        // Lines at -3, 0 and 3 split the 12-wide mouth into four teeth of equal width.
        for (int k = -1; k <= 1; ++k)
            p.DrawLine({at.x + 3.f * static_cast<float>(k), at.y - h * 0.5f},
                       {at.x + 3.f * static_cast<float>(k), at.y + h * 0.5f}, 0.5f, Pen::Alpha(line, 0.5f));
        break;
    }
    case 3: { // sad
        Pts m{{at.x - 5.5f, at.y + 2.5f}};
        Pen::Quad(m, m[0], {at.x, at.y - 3.f}, {at.x + 5.5f, at.y + 2.5f}, 8);
        pen.Path(m, 1.7f, line);
        break;
    }
    case 4: { // happy: wide open, teeth and tongue
        // The points go along the straight top from left to right, then the half circle returns
        // from the right corner under the chin side to the left one.
        Pts d{{at.x - 7.f, at.y - 1.5f}, {at.x + 7.f, at.y - 1.5f}};
        Pen::Arc(d, {at.x, at.y - 1.5f}, {7.f, 7.5f}, 0, 180, 12);
        p.FillPolygon(d, kMouth);
        Pts teeth{{at.x - 6.3f, at.y - 1.f},
                  {at.x + 6.3f, at.y - 1.f},
                  {at.x + 5.6f, at.y + 1.2f},
                  {at.x - 5.6f, at.y + 1.2f}};
        p.FillPolygon(teeth, kEyeWhite);
        p.FillEllipse({at.x, at.y + 3.8f}, {3.6f, 2.f}, kTongue);
        // The outline goes on last, so it stays whole where teeth and tongue come near the edge.
        p.StrokePolygon(d, 1.2f, line);
        break;
    }
    default: // neutral, or a drunk's wobbly grin
        if (face.drunk) {
            Pts m;
            for (int k = 0; k <= 8; ++k) {
                float x = -6.f + 1.5f * static_cast<float>(k);
                m.push_back({at.x + x, at.y + 1.6f * std::sin(static_cast<float>(k) * 1.4f) + 0.08f * x * x});
            }
            pen.Path(m, 1.5f, line);
        } else {
            Pts m{{at.x - 5.f, at.y}};
            Pen::Quad(m, m[0], {at.x, at.y + 2.3f}, {at.x + 5.f, at.y}, 6);
            pen.Path(m, 1.5f, line);
        }
        break;
    }
}

} // namespace

// Paints only what hangs behind the skull; styles that have nothing there fall through to the
// default and draw nothing. The rest of the same style comes from DrawHairFront.
void DrawHairBack(const Pen& pen, const Skeleton& sk, const Face& face, Build build, const Pose& pose) {
    const Hair style = StyleOf(face, build);
    const Color c = face.hair;
    const Vector2 r = sk.headR;
    HeadSpace head(pen, sk);
    // The body's sway moves the hair up to 4 per unit, and walking adds a swing of 2 per unit in
    // time with the step.
    const float swing = pose.sway * 4.f + pose.walk * std::sin(pose.phase) * 2.f;
    // Swing changes the outlines themselves, so it is mixed into the key; with the part alone, a
    // kept drawing would hold the hair still while the figure moves.
    auto kept = pen.Keep(engine::MixFloat(static_cast<uint64_t>(FigurePart::hairBack), swing));
    if (kept.replayed()) return;
    auto longBack = [&](float bottom, float wide) {
        Pts b{{-r.x - wide * 0.6f, -r.y * 0.4f},
              {r.x + wide * 0.6f, -r.y * 0.4f},
              {r.x + wide, bottom - 8},
              {r.x + wide - 3, bottom},
              {-r.x - wide + 3 + swing * 0.3f, bottom},
              {-r.x - wide, bottom - 8}};
        pen.Shape(b, Pen::Darker(c, 0.1f));
    };
    switch (style) {
    case Hair::afro:
        Puff(pen, {0, -6}, r.x * 1.4f, c, 14);
        break;
    case Hair::longMale:
        longBack(r.y + 20, 4);
        break;
    case Hair::longStraight:
    case Hair::sideSwept:
        longBack(r.y + 44, 5);
        break;
    case Hair::bob:
        longBack(r.y * 0.65f, 6);
        break;
    case Hair::curly:
        // Odd k goes right and even k left, and k / 2 drops the remainder to give the row, at 0,
        // 14 and 28 down. That makes three puffs on the left and two on the right, joined by the
        // large one painted over them.
        for (int k = 0; k < 5; ++k)
            Puff(pen,
                 {(k % 2 ? 1.f : -1.f) * (r.x + 2.f) + swing * 0.3f,
                  -r.y * 0.3f + 14.f * static_cast<float>(k / 2)},
                 13.f, c, 8);
        Puff(pen, {0, -4}, r.x * 1.2f, c, 12);
        break;
    case Hair::ponytail: {
        // The root points stay fixed, the middle moves by the swing and the tip by one and a half
        // times as much, so the tail bends and does not slide off the head. The band goes on
        // afterwards.
        Pts tail{{r.x - 8.f, -r.y + 4},
                 {r.x + 4.f, -r.y + 2},
                 {r.x + 11.f + swing, r.y * 0.2f},
                 {r.x + 8.f + swing * 1.5f, r.y + 24},
                 {r.x + 2.f + swing, r.y + 6},
                 {r.x - 3.f, -r.y * 0.2f}};
        pen.Shape(tail, c);
        pen.painter().FillRoundedRect({r.x - 2.f, -r.y + 1, 6.f, 4.f}, 1.5f, Color::Hex(0xF26BAE));
        break;
    }
    case Hair::pigtails:
        for (int s = -1; s <= 1; s += 2) {
            float sx = static_cast<float>(s);
            Pts tail{{sx * (r.x - 2.f), -6.f},
                     {sx * (r.x + 9.f), -2.f},
                     {sx * (r.x + 10.f) + swing, r.y + 12},
                     {sx * (r.x + 4.f) + swing, r.y + 24},
                     {sx * (r.x + 1.f), r.y + 6}};
            pen.Shape(tail, c);
            pen.Circle({sx * (r.x + 2.f), -5.f}, 2.5f, Color::Hex(0xF26BAE));
        }
        break;
    case Hair::puffs:
        for (int s = -1; s <= 1; s += 2)
            Puff(pen, {static_cast<float>(s) * (r.x - 3.f), -r.y + 3}, 12.f, c, 9);
        break;
    case Hair::braid: {
        // Counting down paints the lowest knot first, so each one overlaps the knot below it. The
        // swing grows with depth, from 0 at the top to 0.7 of it at the last knot, and the ribbon
        // continues this with 0.8.
        for (int k = 7; k >= 0; --k) {
            float t = static_cast<float>(k);
            pen.Ellipse({-r.x + 1.f + (k % 2 ? 1.2f : -1.2f) + swing * t * 0.1f, r.y - 10 + t * 6.f},
                        {4.8f, 4.f}, c);
        }
        pen.painter().FillRoundedRect({-r.x - 2.f + swing * 0.8f, r.y + 36, 6.f, 3.f}, 1.f,
                                      Color::Hex(0xF26BAE));
        break;
    }
    case Hair::dreads:
        for (int k = 0; k < 9; ++k) {
            // Nine locks are spread evenly from 2 beyond the left side of the head to 2 beyond the
            // right. The k % 3 below varies their ends in turn: 10, 15 and 20 under the chin's
            // level.
            float x = -r.x - 2.f + static_cast<float>(k) * (2 * r.x + 4.f) / 8.f;
            Pts loc{{x * 0.8f, -r.y * 0.4f}, {x * 1.05f + swing * 0.5f, r.y + 10.f + (k % 3) * 5.f}};
            pen.Limb(loc, 4.5f, Pen::Darker(c, 0.08f));
        }
        break;
    default:
        break;
    }
}

// Paints ears, skull, then the face on top, each feature shifted by the turn. Seen from behind it
// stops after the skull and its shading.
void DrawHead(const Pen& pen, const Skeleton& sk, const Face& face, Build build, const Pose& pose) {
    Painter& p = pen.painter();
    const Vector2 r = sk.headR;
    const bool female = build == Build::female;
    HeadSpace head(pen, sk);
    auto kept = pen.Keep(static_cast<uint64_t>(FigurePart::head));
    if (kept.replayed()) return;
    const float fx = pose.back ? 0.f : FaceShift(pose);

    // Ears: both from behind; from the front the one turned away slips behind the head.
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.f : 1.f;
        // Only the ear on the side the head turns to gets a positive value. With a turn of 0.5 the
        // right ear moves in by 1.5 and the left stays; the skull, painted afterwards, covers the
        // part that slipped in.
        float hide = pose.back ? 0.f : std::max(0.f, side * pose.turn);
        pen.Ellipse({side * (r.x - 1.f - hide * 3.f) - fx * 0.3f, 2.f}, {4.5f, 6.5f}, face.skin);
        p.FillEllipse({side * (r.x - 0.5f - hide * 3.f) - fx * 0.3f, 2.f}, {2.f, 3.5f},
                      Pen::Darker(face.skin, 0.12f));
    }
    Pts shape = HeadShape(r, female);
    pen.Shape(shape, face.skin);
    // A soft roundness: the cheek away from the lamp a touch darker.
    p.FillSoftEllipse({r.x * 0.62f, r.y * 0.2f}, {r.x * 0.32f, r.y * 0.55f}, r.x * 0.5f,
                      Color(0.35f, 0.1f, 0.05f, 0.07f));
    if (pose.back) return;

    Pen::Tag tag(pen, "Face");
    // The shadow follows the jaw from 15 to 165 degrees and is closed by a straight edge at y 9.
    // It goes on before the features, so mouth and cheeks stay clear of it.
    if (build == Build::edgy) { // stubble and a scar: trouble at a glance
        Pts jaw;
        Pen::Arc(jaw, {0, 0}, {r.x * 0.93f, r.y * 0.95f}, 15, 165, 12);
        jaw.push_back({-r.x * 0.6f, 9.f});
        jaw.push_back({r.x * 0.6f, 9.f});
        p.FillPolygon(jaw, Color(0.1f, 0.08f, 0.08f, 0.16f));
    }
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.f : 1.f;
        Vector2 eye{fx + side * 9.f, -1.f};
        // The brow has to follow its eye: the skin ring of shape 0 reaches 5.2 + 5 = 10.2 above
        // the eye's middle, while the brow lies about 9 above it and would be painted over.
        DrawEye(pen, face, eye, side, pose);
        DrawBrow(pen, face, eye, side);
    }
    // Cheeks: a soft flush, hot red on a drunk.
    const Color blush = Pen::Alpha(face.blush, face.drunk ? 0.85f : 0.5f);
    const Vector2 br = face.drunk ? Vector2{6.5f, 4.f} : Vector2{5.f, 2.8f};
    for (int s = -1; s <= 1; s += 2) {
        Vector2 c{fx * 1.1f + static_cast<float>(s) * 13.f, 8.5f};
        p.FillEllipse(c, br, blush);
        if (face.drunk)
            for (int k = -1; k <= 1; ++k)
                p.DrawLine({c.x + 2.f * static_cast<float>(k) - 0.8f, c.y + 1.2f},
                           {c.x + 2.f * static_cast<float>(k) + 0.8f, c.y - 1.2f}, 0.6f,
                           Pen::Darker(face.blush, 0.3f));
    }
    // A negative variant means no nose at all. The nose shifts the most of the features, as the
    // part that stands out furthest.
    if (face.noseVariant >= 0) DrawNose(pen, face, {fx * 1.4f, 6.5f}, false);
    DrawMouth(pen, face, {fx * 1.1f, 16.f});
    // The scar comes last because it crosses the right brow, and it uses the plain eye shift to
    // stay with that eye.
    if (build == Build::edgy) p.DrawLine({fx + 6.f, -13.f}, {fx + 12.f, -3.f}, 1.f, Color::Hex(0xB5656B));
}

// Tints and frames two lenses over the eyes, then adds the side arms and the bridge. Nothing is
// drawn from behind.
void DrawGlasses(const Pen& pen, const Skeleton& sk, const Garment& g, const Pose& pose) {
    if (pose.back) return;
    Painter& p = pen.painter();
    HeadSpace head(pen, sk);
    auto kept = pen.Keep(static_cast<uint64_t>(FigurePart::glasses));
    if (kept.replayed()) return;
    const float fx = FaceShift(pose);
    const Color frame = g.color, ink = Pen::Ink(g.color);
    for (int s = -1; s <= 1; s += 2) {
        // The box is centred on 9 either side of the face's middle and on y -1, the same spot
        // where DrawHead puts the eyes; move one and the other must follow.
        engine::Box lens{fx + static_cast<float>(s) * 9.f - 6.5f, -6.f, 13.f, 10.f};
        p.FillRoundedRect(lens, 3.5f, Color(0.85f, 0.93f, 1.f, 0.22f));
        p.StrokeRoundedRect(lens.Inflated(0.6f), 4.f, 1.f, ink);
        p.StrokeRoundedRect(lens, 3.5f, 1.4f, frame);
        // Only the inner end moves with the face. The outer end stays at the side of the skull, so
        // a turn shortens one arm and lengthens the other.
        p.DrawLine({fx + static_cast<float>(s) * 15.5f, -3.f},
                   {static_cast<float>(s) * (sk.headR.x - 1.f), -2.f}, 1.3f, frame);
    }
    p.DrawArc({fx, -1.f}, 3.f, 200, 340, 1.3f, frame);
}

// Paints the hair that lies on the skull, from in front or behind. A back view first gets a full
// covering for most styles; the switch then adds the front pieces or the parts seen from both
// sides, such as buns and spikes.
void DrawHairFront(const Pen& pen, const Skeleton& sk, const Face& face, Build build, const Pose& pose) {
    const Hair style = StyleOf(face, build);
    const Color c = face.hair;
    const Vector2 r = sk.headR;
    Painter& p = pen.painter();
    HeadSpace head(pen, sk);
    auto kept = pen.Keep(static_cast<uint64_t>(FigurePart::hairFront));
    if (kept.replayed()) return;
    // A bare scalp gets just a glint, also from behind.
    if (style == Hair::none) {
        p.FillEllipse({-r.x * 0.35f, -r.y * 0.7f}, {5.f, 2.5f}, Color(1, 1, 1, 0.3f));
        return;
    }
    // The four styles left out leave much of the scalp bare and draw their own hair in the switch,
    // from behind too. For the rest the arc ends 30 degrees below the middle on both sides, and a
    // curve joins the ends across the nape.
    if (pose.back) {
        // From behind most styles cover the head down to the nape.
        if (style != Hair::balding && style != Hair::buzz && style != Hair::shaved && style != Hair::mohawk) {
            Pts back;
            Pen::Arc(back, {0, 0}, {r.x + 2.5f, r.y + 2.5f}, 150, 390, 18);
            Pen::Quad(back, back.back(), {0, r.y * 0.75f}, back.front(), 6);
            pen.Shape(back, c);
            Sheen(pen, r, c, 2.5f);
        }
    }
    // Does nothing in a back view, where the covering above has already taken its place, so the
    // cases below can call it without checking.
    auto cap = [&](float lift, float side, float hairline, float sweep = 0) {
        if (pose.back) return;
        Pts s = Cap(r, lift, side, hairline, sweep);
        pen.Shape(s, c);
        Sheen(pen, r, c, lift);
    };
    // Side curtains go under the crown, so the cap's outline runs over their tops.
    auto curtains = [&](float bottom, float width) {
        if (pose.back) return;
        for (int s = -1; s <= 1; s += 2) pen.Shape(Curtain(r, static_cast<float>(s), bottom, width), c);
    };
    // Cropped stubble: a see-through fill with no outline, barely above the scalp, so the skin
    // shows through. It does not test for the back view, so it appears there as well.
    auto thin = [&](float alpha, float hairline) {
        Pts s = Cap(r, 0.8f, 8, hairline);
        p.FillPolygon(s, Pen::Alpha(c, alpha));
    };
    switch (style) {
    case Hair::crop:
        cap(2.5f, 6, -11);
        break;
    case Hair::buzz:
        thin(0.6f, -12);
        break;
    case Hair::sidePart:
        cap(3.f, 6, -10, 5.f);
        if (!pose.back) p.DrawLine({-8.f, -r.y - 2}, {-9.f, -r.y * 0.55f}, 0.8f, Pen::Ink(c));
        break;
    case Hair::quiff: {
        cap(2.f, 5, -13);
        Pts q{{-15.f, -r.y + 3}, {-12.f, -r.y - 9}, {2.f, -r.y - 15},
              {15.f, -r.y - 9},  {16.f, -r.y + 1},  {4.f, -r.y + 6}};
        pen.Shape(q, c);
        p.DrawArc({2.f, -r.y + 2}, 11.f, 220, 300, 1.8f, Pen::Alpha(Pen::Lighter(c, 0.45f), 0.7f));
        break;
    }
    case Hair::afro:
        cap(4.f, 10, -11);
        break;
    case Hair::spiky: {
        cap(2.f, 5, -11);
        Pts spikes;
        // Thirteen points from 195 to 345 degrees, 12.5 apart. Odd ones stand 9 off the head and
        // even ones 1, which makes six spikes with both ends low; the two points added afterwards
        // close the shape over the cap.
        for (int k = 0; k <= 12; ++k) {
            float a = (195.f + 150.f * static_cast<float>(k) / 12.f) * kDeg;
            float rr = (k % 2 ? 9.f : 1.f);
            spikes.push_back({(r.x + rr) * std::cos(a), (r.y + rr) * std::sin(a)});
        }
        spikes.push_back({r.x * 0.7f, -r.y * 0.45f});
        spikes.push_back({-r.x * 0.7f, -r.y * 0.45f});
        pen.Shape(spikes, c);
        break;
    }
    case Hair::longMale:
        curtains(r.y + 14, 6.f);
        cap(2.5f, 10, -12);
        break;
    case Hair::manBun:
        cap(1.5f, 5, -13);
        pen.Circle({0, -r.y - 6}, 7.5f, c);
        p.FillRoundedRect({-4.f, -r.y - 1.5f, 8.f, 2.5f}, 1.f, Pen::Darker(c, 0.4f));
        break;
    case Hair::balding:
        for (int s = -1; s <= 1; s += 2) {
            float sx = static_cast<float>(s);
            Pts tuft{{sx * (r.x - 5.f), -12.f},
                     {sx * (r.x + 2.f), -10.f},
                     {sx * (r.x + 2.5f), 3.f},
                     {sx * (r.x - 2.f), 4.f}};
            pen.Shape(tuft, c);
        }
        p.FillEllipse({-r.x * 0.3f, -r.y * 0.72f}, {6.f, 3.f}, Color(1, 1, 1, 0.35f));
        break;
    case Hair::longStraight:
        curtains(r.y + 34, 6.f);
        cap(2.5f, 12, -8);
        break;
    case Hair::bob:
        curtains(r.y * 0.6f, 7.f);
        cap(3.f, 14, -9);
        break;
    case Hair::ponytail:
        cap(1.5f, 4, -13, 2.f);
        break;
    case Hair::topBun:
        cap(1.5f, 5, -13);
        Puff(pen, {0, -r.y - 7}, 9.f, c, 8);
        p.FillRoundedRect({-5.f, -r.y - 1.5f, 10.f, 3.f}, 1.f, Pen::Darker(c, 0.35f));
        break;
    case Hair::curly:
        cap(4.f, 12, -9);
        // Seven curls along the hairline, 5.5 apart with a radius of 3.8, so they overlap. The
        // outermost sit 2.4 higher than the middle one, which rounds the fringe.
        if (!pose.back)
            for (int k = -3; k <= 3; ++k)
                pen.Circle({static_cast<float>(k) * 5.5f, -r.y * 0.42f - std::abs(k) * 0.8f}, 3.8f, c);
        break;
    case Hair::pixie: {
        cap(3.f, 3, -9, 4.f);
        if (!pose.back) {
            Pts fringe{{-r.x * 0.8f, -r.y * 0.55f}, {r.x * 0.5f, -r.y * 0.75f}, {r.x * 0.2f, -r.y * 0.25f},
                       {-r.x * 0.1f, -r.y * 0.45f}, {-r.x * 0.4f, -r.y * 0.2f}, {-r.x * 0.55f, -r.y * 0.42f}};
            pen.Shape(fringe, c);
        }
        break;
    }
    case Hair::pigtails:
        cap(1.5f, 6, -12);
        break;
    case Hair::sideSwept:
        cap(2.5f, 12, -13);
        // The sweep and the single curtain on the left go over the cap, unlike the paired curtains
        // of other styles, so the hair seems to fall across the forehead from the top.
        if (!pose.back) {
            Pts sweep{{-r.x - 2.f, -r.y * 0.3f}, {-r.x * 0.3f, -r.y - 1.f},  {r.x + 2.f, -r.y * 0.4f},
                      {r.x + 1.f, r.y * 0.2f},   {r.x * 0.45f, -r.y * 0.3f}, {-r.x * 0.45f, -r.y * 0.35f}};
            pen.Shape(sweep, c);
            pen.Shape(Curtain(r, -1.f, r.y + 38, 7.f), c);
        }
        break;
    case Hair::puffs:
        cap(2.f, 6, -12);
        break;
    case Hair::braid:
        cap(2.f, 8, -11);
        break;
    case Hair::mohawk: {
        // The stubble goes first and the fin over it; neither checks the view, so the crest is
        // seen from both sides.
        thin(0.35f, -13);
        Pts fin{{-5.f, -r.y * 0.55f}, {-7.f, -r.y - 4}, {-3.f, -r.y - 15},  {0.f, -r.y - 9},
                {3.f, -r.y - 16},     {7.f, -r.y - 4},  {5.f, -r.y * 0.55f}};
        pen.Shape(fin, c);
        break;
    }
    case Hair::shaved:
        thin(0.35f, -13);
        break;
    case Hair::slicked:
        cap(3.f, 4, -15);
        // Three arcs of the same radius, with centres 5 apart, give evenly spaced comb lines.
        if (!pose.back)
            for (int k = -1; k <= 1; ++k)
                p.DrawArc({static_cast<float>(k) * 5.f, 4.f}, r.y + 1.f, 240, 285, 0.7f, Pen::Ink(c));
        break;
    case Hair::dreads:
        cap(3.f, 8, -11);
        // Two locks a side frame the face. The inner one starts 5 nearer the middle and ends 4
        // lower, and the longer locks behind come from DrawHairBack.
        if (!pose.back)
            for (int s = -1; s <= 1; s += 2)
                for (int k = 0; k < 2; ++k) {
                    float sx = static_cast<float>(s);
                    Pts loc{{sx * (r.x - 6.f - static_cast<float>(k) * 5.f), -r.y * 0.45f},
                            {sx * (r.x + 1.f - static_cast<float>(k) * 4.f),
                             r.y * 0.4f + static_cast<float>(k) * 4.f}};
                    pen.Limb(loc, 4.2f, c);
                }
        break;
    // This style has already returned above; the case keeps every style listed in a switch that
    // has no default.
    case Hair::none:
        break;
    }
}

// Draws one of four hats over the hair, each built from its rear or largest piece forwards so that
// bands, folds and trims cover the joins. Their heights are taken from the head's radius, so the
// hat fits heads of different sizes.
void DrawHat(const Pen& pen, const Skeleton& sk, const Garment& g, const Pose& pose) {
    const Color c = g.color;
    const Vector2 r = sk.headR;
    Painter& p = pen.painter();
    HeadSpace head(pen, sk);
    auto kept = pen.Keep(static_cast<uint64_t>(FigurePart::hat));
    if (kept.replayed()) return;
    // Only the baseball cap's bill uses this shift; the crowns stay centred on the skull.
    const float fx = pose.back ? 0.f : FaceShift(pose) * 0.6f;
    // Adding 4 after the first remainder keeps negative variants in range: -1 becomes 3, the top
    // hat, and 5 becomes 1, the fedora.
    switch (((g.variant % 4) + 4) % 4) {
    case 0: { // a baseball cap: crown, panel seams, the bill
        Pts crown;
        // The arc's top lies at -13 - (r.y - 7) = -r.y - 6, the point where the seams meet and the
        // button sits; all three must change together.
        Pen::Arc(crown, {0, -13.f}, {r.x + 2.5f, r.y - 7.f}, 180, 360, 14);
        pen.Shape(crown, c);
        pen.Light(crown, r.x * 0.4f, -r.x * 0.4f);
        for (int k = -1; k <= 1; k += 2)
            p.DrawLine({static_cast<float>(k) * 9.f, -14.f}, {0, -r.y - 6.f}, 0.6f, Pen::Detail(c));
        pen.Circle({0, -r.y - 6.f}, 1.6f, Pen::Detail(c, 0.2f));
        if (!pose.back) pen.Ellipse({fx, -13.f}, {r.x + 4.f, 4.f}, Pen::Darker(c, 0.12f));
        break;
    }
    case 1: { // a fedora: wide brim, pinched crown, band
        // The brim goes first, so the crown stands in front of it. The band's upper corners are
        // drawn in by 0.3 to follow the crown's slant.
        pen.Ellipse({0, -13.f}, {r.x + 13.f, 4.5f}, c);
        Pts crown{{-r.x + 2.f, -13.f}, {-r.x + 4.f, -r.y - 8.f}, {-4.f, -r.y - 11.f}, {0, -r.y - 7.f},
                  {4.f, -r.y - 11.f},  {r.x - 4.f, -r.y - 8.f},  {r.x - 2.f, -13.f}};
        pen.Shape(crown, c);
        pen.Light(crown, r.x * 0.3f, -r.x * 0.4f);
        Pts band{{-r.x + 2.f, -13.f}, {r.x - 2.f, -13.f}, {r.x - 2.3f, -18.f}, {-r.x + 2.3f, -18.f}};
        p.FillPolygon(band, Pen::Darker(c, 0.45f));
        break;
    }
    case 2: { // a beanie with a pompom
        Pts dome;
        // The dome peaks at -r.y - 5, and the pompom's middle is 1 above that, so its lower half
        // hides the join.
        Pen::Arc(dome, {0, -6.f}, {r.x + 3.f, r.y - 1.f}, 180, 360, 14);
        pen.Shape(dome, c);
        pen.Light(dome, r.x * 0.4f, -r.x * 0.4f);
        engine::Box fold{-r.x - 3.5f, -13.f, 2 * r.x + 7.f, 8.f};
        // The fold's outline is an ink box one line width larger beneath it, and the ribs stop 1
        // short of its upper and lower edges.
        p.FillRoundedRect(fold.Inflated(pen.line()), 3.f, Pen::Ink(c));
        p.FillRoundedRect(fold, 2.5f, Pen::Darker(c, 0.1f));
        for (float x = -r.x - 1.f; x < r.x + 2.f; x += 3.f)
            p.DrawLine({x, -12.f}, {x, -6.f}, 0.5f, Pen::Darker(c, 0.3f));
        Puff(pen, {0, -r.y - 6.f}, 6.f, Pen::Lighter(c, 0.25f), 7);
        break;
    }
    default: { // a top hat
        pen.Ellipse({0, -14.f}, {r.x + 8.f, 4.f}, c);
        // The tube widens from 15 to 16 on each side towards the top. The ellipse added last has
        // the same half width of 16 and height, so it closes the tube as its flat lid.
        Pts tube{{-15.f, -14.f}, {-16.f, -r.y - 30.f}, {16.f, -r.y - 30.f}, {15.f, -14.f}};
        pen.Shape(tube, c);
        pen.Light(tube, 5.f, -9.f);
        p.FillRect({-15.f, -22.f, 30.f, 5.f}, Pen::Darker(c, 0.5f));
        pen.Ellipse({0, -r.y - 30.f}, {16.f, 3.f}, Pen::Darker(c, 0.12f));
        break;
    }
    }
}

} // namespace client_draw
