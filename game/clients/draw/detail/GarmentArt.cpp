/*
 * Draws a client's body and clothing as flat layered shapes over a Skeleton, which supplies the
 * torso outline, the limb lines and the joints. The draw functions keep nothing between calls, and
 * a garment's variant is wrapped into the range its function knows. Order carries the layering:
 * what is painted later covers what came before, so the caller decides which garment lies on top.
 * Sleeves travel apart from their garments: AddSleeves lists them from inner to outer, and
 * DrawArms paints that list over the bare arm. Units are the figure's own, y growing downwards
 * with the ground near 0.
 */
#include "game/clients/draw/detail/GarmentArt.h"

#include "game/clients/draw/detail/Pen.h"
#include "game/clients/draw/detail/Skeleton.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace client_draw {

namespace {

using Pts = std::vector<Vector2>;

const Color kSoleWhite = Color::Hex(0xF2F0EA);
const Color kSoleDark = Color::Hex(0x2A2624);
const Color kThread = Color::Hex(0xD9A441);
const Color kMetal = Color::Hex(0xC9CED6);
const Color kGold = Color::Hex(0xE2B84A);
const Color kUndershirt = Color::Hex(0xEDEBE4);

// Maps any variant into 0..n-1, for a positive n. C++'s % keeps the sign of v, so adding n lifts
// the negatives: -1 of 5 stays -1, then becomes 4, while 7 gives 2.
int Wrap(int v, int n) {
    return ((v % n) + n) % n;
}

/// A horizontal band across the torso between `y0` and `y1`, `grow` outside the body line.
Pts Band(const Skeleton& sk, float y0, float y1, float grow) {
    // Each edge takes the body's width at its own height, so the band tapers with the torso. Pass
    // the same grow as the garment beneath, or the band's ends stand out from its outline or fall
    // short of it.
    float w0 = sk.HalfWidthAt(y0) + grow, w1 = sk.HalfWidthAt(y1) + grow;
    return {{sk.dx - w0, y0}, {sk.dx + w0, y0}, {sk.dx + w1, y1}, {sk.dx - w1, y1}};
}

/// A skirt from the waist (`topHalf` wide) flaring to its hem (`hemHalf`), the hem curving down.
Pts Skirt(const Skeleton& sk, float top, float hem, float topHalf, float hemHalf) {
    Pts out{{sk.dx - topHalf, top}, {sk.dx + topHalf, top}};
    // The outline runs clockwise from the top left. The side's control point sits at 0.92 of the
    // hem's half width, halfway down, so the skirt swells outwards: between halves of 10 and 20 it
    // pulls towards 18.4, where a straight edge would pass 15.
    Pen::Quad(out, {sk.dx + topHalf, top}, {sk.dx + hemHalf * 0.92f, (top + hem) * 0.5f},
              {sk.dx + hemHalf, hem}, 5);
    Pen::Quad(out, {sk.dx + hemHalf, hem}, {sk.dx, hem + 4}, {sk.dx - hemHalf, hem}, 6);
    Pen::Quad(out, {sk.dx - hemHalf, hem}, {sk.dx - hemHalf * 0.92f, (top + hem) * 0.5f},
              {sk.dx - topHalf, top}, 5);
    // The last curve ends on the starting corner, which would otherwise be in the polygon twice.
    out.pop_back();
    return out;
}

/// A five-pointed star (prints, the fight's sparks).
Pts Star(Vector2 c, float r, float inner = 0.45f, float spin = -90) {
    Pts out;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart alternate between tip and notch. Starting at -90 sets the
        // first tip straight up, as y grows downwards.
        float a = (spin + 36.f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.f;
        float rr = i % 2 ? r * inner : r;
        out.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    return out;
}

void Buttons(const Pen& pen, Vector2 top, float step, int count, Color fill, float r = 1.1f) {
    for (int i = 0; i < count; ++i) pen.Circle({top.x, top.y + step * static_cast<float>(i)}, r, fill);
}

/// The pointed collar of a shirt or polo, both flaps.
void Collar(const Pen& pen, const Skeleton& sk, Color c, float spread) {
    const float y = sk.shoulderY - 3;
    for (int i = 0; i < 2; ++i) {
        float s = i == 0 ? -1.f : 1.f;
        // spread counts from the neck's edge, not from the centre line: with neckW 10 and spread 5
        // the flap's outer tip lies 10 from the centre.
        Pts flap{{sk.dx + s * 1.f, y + 4.f},
                 {sk.dx + s * (sk.neckW * 0.5f + 1.5f), y - 2.5f},
                 {sk.dx + s * (sk.neckW * 0.5f + spread), y + 2.f},
                 {sk.dx + s * 3.5f, y + 7.5f}};
        pen.Shape(flap, Pen::Lighter(c, 0.08f));
    }
}

/// The leg of a pair of trousers, from the hip down to `t` of the leg, `w0` wide at the top.
Pts TrouserLeg(const Skeleton& sk, int side, float t, float w0, float w1) {
    Pts leg = sk.Leg(side);
    // Down past the ankle so the hem sits over the shoe.
    leg.back().y += 1.5f;
    // The leg is a local copy, so these shifts leave the skeleton alone. The top goes up by 4 to
    // run into the pelvis shape, and both shifts come before the cut, so that t is taken of the
    // lengthened leg.
    leg.front().y -= 4;
    return Pen::Taper(Pen::Part(leg, 0, t), w0, w1);
}

// The top corners sit 1.5 inside the hip width and the lower edge curves past the crotch, so the
// shape fills the gap between the legs when all three are drawn together.
Pts Pelvis(const Skeleton& sk, float top, float grow) {
    const float w = sk.hipHalf + grow;
    Pts out{{sk.dx - w + 1.5f, top}, {sk.dx + w - 1.5f, top}, {sk.dx + w, sk.hipY + 3}};
    Pen::Quad(out, {sk.dx + w, sk.hipY + 3}, {sk.dx, sk.crotchY + 8}, {sk.dx - w, sk.hipY + 3}, 6);
    return out;
}

// l0 has to be leg 0 and l1 leg 1: the light is placed from each leg's own hip, so the pair is not
// shaded as one block.
void LightLegs(const Pen& pen, const Pts& l0, const Pts& l1, const Skeleton& sk) {
    pen.Light(l0, sk.hip[0].x + sk.legW * 0.15f, sk.hip[0].x - sk.legW * 0.25f);
    pen.Light(l1, sk.hip[1].x + sk.legW * 0.15f, sk.hip[1].x - sk.legW * 0.25f);
}

} // namespace

void DrawNeck(const Pen& pen, const Skeleton& sk, Color skin) {
    // The neck's upper end lies midway between head and body, so it bends with a swaying head:
    // head.x 4 and dx 0 put it at 2. It starts 4 below the shoulder line and runs 3 up into the
    // head, so that no gap shows at either end.
    Pts neck{{sk.dx, sk.shoulderY + 4}, {sk.head.x * 0.5f + sk.dx * 0.5f, sk.head.y + sk.headR.y - 3}};
    pen.Limb(neck, sk.neckW, skin);
    // The chin's shadow on the neck.
    pen.painter().FillEllipse({neck.back().x, neck.back().y + 1}, {sk.neckW * 0.55f, 3.f},
                              Color(0.2f, 0.08f, 0.05f, 0.22f));
}

// The torso reaches 4 below the hips to overlap the legs, and all three go into one silhouette.
// The limb shading has to follow, since the silhouette is filled with a single colour.
void DrawBodySkin(const Pen& pen, const Skeleton& sk, Color skin) {
    Pts torso = sk.Torso(sk.shoulderY, sk.hipY + 4, 0, {sk.neckW * 0.5f, 0});
    Pts l0 = sk.Leg(0), l1 = sk.Leg(1);
    pen.Silhouette({torso}, {{l0, sk.legW}, {l1, sk.legW}}, skin);
    pen.ShadeLimb(l0, sk.legW);
    pen.ShadeLimb(l1, sk.legW);
}

void DrawBareFeet(const Pen& pen, const Skeleton& sk, Color skin) {
    for (int i = 0; i < 2; ++i) pen.Ellipse({sk.ankle[i].x, sk.ankle[i].y + 6.5f}, {5.5f, 3.5f}, skin);
}

void DrawShoes(const Pen& pen, const Skeleton& sk, const Garment& g, bool female, Color skin, float turn) {
    const Color c = g.color;
    const int v = Wrap(g.variant, 5);
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.f : 1.f;
        const Vector2 a = sk.ankle[i];
        // turn shifts both shoes by up to 3 towards the side faced, and side moves each 0.8
        // outwards from its ankle. ground is measured from this foot's ankle, so a lifted foot
        // takes its whole shoe along.
        const float x = a.x + turn * 3.f + side * 0.8f, ground = a.y + 9.5f;
        const float half = female ? 6.5f : 8.5f;
        // A shoe seen from the front: a dome from the ground up to `top`.
        auto blob = [&](float top, float hw, float) {
            Pts p;
            // The arc's centre is 1.5 above the ground and its height is chosen to touch top: an
            // ankle at -10 puts ground at -0.5, and a top of -11 then gives centre -2 and radius
            // 9. From 180 to 360 it passes over the upper side. top must lie above the centre, or
            // the radius turns negative.
            Pen::Arc(p, {x, ground - 1.5f}, {hw, ground - 1.5f - top}, 180, 360, 10);
            p.push_back({x + hw, ground});
            p.push_back({x - hw, ground});
            return p;
        };
        switch (v) {
        case 0: { // sneakers: white sole and toe, laces
            Pts upper = blob(a.y - 1.f, half, 0);
            pen.Shape(upper, c);
            pen.painter().FillRoundedRect({x - half - 0.6f, ground - 3.2f, 2 * half + 1.2f, 3.4f}, 1.5f,
                                          kSoleWhite);
            pen.painter().FillEllipse({x, ground - 3.6f}, {half * 0.55f, 1.8f},
                                      Pen::Alpha(kSoleWhite, 0.85f));
            pen.Line({x - 2.5f, a.y + 3.f}, {x + 2.5f, a.y + 3.f}, 0.9f, Pen::Detail(c, 0.5f));
            pen.Line({x - 2.f, a.y + 5.f}, {x + 2.f, a.y + 5.f}, 0.9f, Pen::Detail(c, 0.5f));
            break;
        }
        case 1: // dress shoes for men; heels for women
            if (female) {
                // A pump: the heel shows behind, the instep above, the shoe cups the toes.
                pen.painter().FillRect({x + side * 3.5f - 0.9f, ground - 5.f, 1.8f, 5.f}, Pen::Ink(c));
                // The skin goes down before the shoe, which covers its lower part. In the middle
                // the instep stays bare from ground - 10.5 to ground - 4.5.
                pen.painter().FillEllipse({x, ground - 6.5f}, {3.2f, 4.f}, skin);
                Pts pump{{x - half, ground - 4.5f}, {x + half, ground - 4.5f}};
                // From 0 to 180 the arc sags below its centre, the reverse of blob, and forms a
                // cup that ends 0.2 above the ground.
                Pen::Arc(pump, {x, ground - 4.5f}, {half, 4.3f}, 0, 180, 10);
                pen.Shape(pump, c);
                pen.painter().FillEllipse({x - half * 0.35f, ground - 2.8f}, {1.6f, 0.8f},
                                          Pen::Alpha(kSoleWhite, 0.6f));
            } else {
                Pts shoe = blob(a.y + 3.f, half, 0);
                pen.Shape(shoe, c);
                pen.painter().FillRect({x - half, ground - 1.6f, 2 * half, 1.6f}, kSoleDark);
                pen.painter().FillEllipse({x - half * 0.3f, a.y + 5.2f}, {2.2f, 1.f},
                                          Pen::Alpha(kSoleWhite, 0.6f));
            }
            break;
        case 2: { // boots: a shaft up the shin, tall for women
            // These tops are heights above the ground, not above the ankle, so the shaft's rim
            // stays level while the ankle moves in a stride.
            const float top = female ? -34.f : -21.f;
            Pts shaft{{x - sk.legW * 0.5f - 1.f, top},
                      {x + sk.legW * 0.5f + 1.f, top},
                      {x + half, a.y + 4.f},
                      {x - half, a.y + 4.f}};
            Pts foot = blob(a.y + 1.f, half + 0.5f, 0);
            pen.Silhouette({shaft, foot}, {}, c);
            pen.painter().FillRect({x - half - 0.5f, ground - 2.2f, 2 * half + 1.f, 2.2f}, kSoleDark);
            pen.Line({x - sk.legW * 0.5f, top + 2.5f}, {x + sk.legW * 0.5f, top + 2.5f}, 1.f, Pen::Detail(c));
            pen.Light(shaft, x + 2.f, x - 3.f);
            break;
        }
        case 3: { // high-tops: white toe cap and sole, the ankle patch
            // Unlike the boot's, this shaft starts 8 above the ankle and so rises with it. It
            // overlaps the foot from a.y + 1 to a.y + 4, and the two are filled as one silhouette.
            Pts shaft{{x - sk.legW * 0.5f - 0.5f, a.y - 8.f},
                      {x + sk.legW * 0.5f + 0.5f, a.y - 8.f},
                      {x + half, a.y + 4.f},
                      {x - half, a.y + 4.f}};
            Pts foot = blob(a.y + 1.f, half + 0.3f, 0);
            pen.Silhouette({shaft, foot}, {}, c);
            pen.painter().FillRoundedRect({x - half - 0.5f, ground - 3.f, 2 * half + 1.f, 3.2f}, 1.4f,
                                          kSoleWhite);
            pen.painter().FillEllipse({x, ground - 3.f}, {half * 0.6f, 2.2f}, kSoleWhite);
            pen.Circle({x + side * 3.5f, a.y - 2.f}, 1.8f, kSoleWhite);
            for (int k = 0; k < 3; ++k)
                pen.Line({x - 2.f, a.y - 5.f + 3.f * static_cast<float>(k)},
                         {x + 2.f, a.y - 5.f + 3.f * static_cast<float>(k)}, 0.8f, kSoleWhite);
            break;
        }
        default: { // loafers with a strap; ballet flats with a bow for women
            Pts shoe = blob(a.y + (female ? 4.5f : 3.5f), half, 0);
            // Drawn before the shoe, so that in the middle just the strip of instep from a.y + 0.9
            // to a.y + 4.5 remains visible.
            if (female) pen.Ellipse({x, a.y + 3.5f}, {3.f, 2.6f}, skin);
            pen.Shape(shoe, c);
            if (female) {
                Pts bow0{{x, a.y + 6.f}, {x - 3.f, a.y + 4.5f}, {x - 3.f, a.y + 7.5f}};
                Pts bow1{{x, a.y + 6.f}, {x + 3.f, a.y + 4.5f}, {x + 3.f, a.y + 7.5f}};
                pen.Shape(bow0, Pen::Detail(c, 0.35f));
                pen.Shape(bow1, Pen::Detail(c, 0.35f));
            } else {
                pen.Line({x - half * 0.7f, a.y + 6.f}, {x + half * 0.7f, a.y + 6.f}, 1.6f,
                         Pen::Detail(c, 0.4f));
                pen.painter().FillRect({x - half, ground - 1.3f, 2 * half, 1.3f}, kSoleDark);
            }
            break;
        }
        }
    }
}

void DrawTrousers(const Pen& pen, const Skeleton& sk, const Garment& g) {
    const Color c = g.color;
    const int v = Wrap(g.variant, 5);
    const float w = sk.legW;
    // w0 and w1 are the leg's width at hip and hem, end the share of the leg covered. With legW
    // 10, flares run from 13 to 22, and the skinny pair from 11.5 to 9, stopping at 0.9.
    float w0 = w + 3.f, w1 = w + 3.f, end = 1.f;
    switch (v) {
    case 1:
        w1 = w + 2.f;
        break; // jeans taper a little
    case 2:
        w0 = w + 1.5f, w1 = w - 1.f, end = 0.9f;
        break; // skinny, cropped above the ankle
    case 3:
        w0 = w + 5.f, w1 = w + 4.f;
        break; // baggy cargo
    case 4:
        w0 = w + 3.f, w1 = w + 12.f;
        break; // flares
    default:
        break;
    }
    Pts l0 = TrouserLeg(sk, 0, end, w0, w1), l1 = TrouserLeg(sk, 1, end, w0, w1);
    Pts pelvis = Pelvis(sk, sk.hipY - 8, 1.f);
    // Pelvis and legs are filled together, since they overlap at the hips. Seams and pockets must
    // come after, as this fill would bury them.
    pen.Silhouette({pelvis, l0, l1}, {}, c);
    LightLegs(pen, l0, l1, sk);
    for (int i = 0; i < 2; ++i) {
        Pts leg = sk.Leg(i);
        const float side = i == 0 ? -1.f : 1.f;
        // This is the plain leg line again, without the shifts TrouserLeg makes, so at full length
        // hem lies 1.5 above the cloth's real end. The code relies on the second point being the
        // knee.
        Vector2 knee = leg[1], hem = Pen::Along(leg, end);
        switch (v) {
        case 0: // the pressed crease
            pen.Line({leg[0].x, leg[0].y + 4}, {hem.x, hem.y - 1}, 0.7f, Pen::Detail(c, 0.25f));
            break;
        case 1: { // jeans: gold stitching on the outer seam, pockets, turned-up hems
            // The seam keeps 1.2 inside the cloth at both ends: for legW 10 it runs 5.3 out from
            // the leg's line at the hip and 4.8 at the hem.
            Vector2 o0{leg[0].x + side * (w0 * 0.5f - 1.2f), leg[0].y - 2},
                o1{hem.x + side * (w1 * 0.5f - 1.2f), hem.y - 4};
            pen.Line(o0, o1, 0.6f, Pen::Alpha(kThread, 0.85f));
            Pts pocket;
            Pen::Quad(pocket, {sk.dx + side * (sk.hipHalf - 1.f), sk.hipY - 6},
                      {sk.dx + side * 7.f, sk.hipY - 5}, {sk.dx + side * (sk.hipHalf - 6.f), sk.hipY - 8}, 5);
            pen.Path(pocket, 0.6f, Pen::Alpha(kThread, 0.85f));
            pen.painter().FillRect({hem.x - w1 * 0.5f, hem.y - 3.5f, w1, 3.f}, Pen::Lighter(c, 0.18f));
            break;
        }
        case 3: { // cargo: a flapped pocket on each thigh
            // For legW 10, w0 is 15 and the pocket's centre lies 3 outside the knee, so its 8
            // units reach from 1 inside to 7 outside, within half the leg's width of 7.5.
            Vector2 p{knee.x + side * (w0 * 0.5f - 4.5f), knee.y - 12};
            // A cloth plate 0.6 smaller on each side goes over this ink one, which leaves an
            // outline.
            pen.painter().FillRoundedRect({p.x - 4.f, p.y, 8.f, 9.f}, 1.2f, Pen::Ink(c));
            pen.painter().FillRoundedRect({p.x - 3.4f, p.y + 0.6f, 6.8f, 7.8f}, 1.f, Pen::Darker(c, 0.08f));
            pen.Line({p.x - 3.4f, p.y + 2.6f}, {p.x + 3.4f, p.y + 2.6f}, 0.6f, Pen::Ink(c));
            break;
        }
        case 4: // flares: a seam that opens out
            pen.Line({knee.x, knee.y}, {hem.x, hem.y - 1}, 0.6f, Pen::Detail(c, 0.25f));
            break;
        default:
            break;
        }
    }
}

void DrawShorts(const Pen& pen, const Skeleton& sk, const Garment& g) {
    const Color c = g.color;
    const int v = Wrap(g.variant, 3);
    const float w = sk.legW;
    // t is how far down the leg the cloth reaches: 0.62, 0.3 or 0.46 by style. In all three the
    // hem is wider than the top, so the shorts stand off the thigh.
    float t = 0.62f, w0 = w + 5.f, w1 = w + 6.f;
    if (v == 1) t = 0.3f, w0 = w + 3.5f, w1 = w + 4.5f;
    if (v == 2) t = 0.46f, w0 = w + 6.f, w1 = w + 8.5f;
    Pts l0 = TrouserLeg(sk, 0, t, w0, w1), l1 = TrouserLeg(sk, 1, t, w0, w1);
    Pts pelvis = Pelvis(sk, sk.hipY - 8, 1.5f);
    pen.Silhouette({pelvis, l0, l1}, {}, c);
    LightLegs(pen, l0, l1, sk);
    for (int i = 0; i < 2; ++i) {
        Pts leg = sk.Leg(i);
        const float side = i == 0 ? -1.f : 1.f;
        // Taken at the same t as the cloth's cut, so the hem marks follow when a length above is
        // changed.
        Vector2 hem = Pen::Along(leg, t);
        if (v == 0)
            pen.Line({hem.x - w1 * 0.5f, hem.y - 2.f}, {hem.x + w1 * 0.5f, hem.y - 2.f}, 0.7f,
                     Pen::Detail(c));
        if (v == 1)
            pen.painter().FillRect({hem.x - w1 * 0.5f, hem.y - 2.8f, w1, 2.6f}, Pen::Lighter(c, 0.22f));
        if (v == 2)
            pen.Line({leg[0].x + side * (w0 * 0.5f - 1.5f), leg[0].y - 3},
                     {hem.x + side * (w1 * 0.5f - 1.5f), hem.y - 1}, 1.6f, kSoleWhite);
    }
}

void DrawShirt(const Pen& pen, const Skeleton& sk, const Garment& g, bool back) {
    const Color c = g.color;
    const int v = Wrap(g.variant, 8);
    const float hem = sk.hipY + 4;
    const float nh = sk.neckW * 0.5f + 0.5f;
    Skeleton::Neck neck{nh, 3.5f, false};
    if (v == 1) neck = {nh + 1, 11, true};
    if (v == 2) neck = {nh, 7, true};
    if (v == 3) neck = {nh, 9, true};
    if (v == 7) neck = {nh + 1, 10, true};
    // Comes after the style choices in order to override them: from behind the neckline is
    // shallow, whatever the front looks like.
    if (back) neck = {nh, 1.5f, false};

    Pts body;
    if (v == 4) { // a tank top: a straight chest line with straps
        body = sk.Torso(sk.shoulderY + 9, hem, 0.8f);
        // Straps go on before the body, and their lower ends sit 2 below the chest line, so the
        // body drawn next covers the joint.
        for (int i = 0; i < 2; ++i) {
            float s = i == 0 ? -1.f : 1.f;
            Pts strap{{sk.dx + s * 9.f, sk.shoulderY + 11},
                      {sk.dx + s * (sk.shoulderHalf - 9.f), sk.shoulderY - 1}};
            pen.Limb(strap, 4.5f, c);
        }
    } else {
        body = sk.Torso(sk.shoulderY, hem, 1.2f, neck);
    }
    pen.Shape(body, c);
    if (v == 5) { // stripes across
        // Light cloth gets darker stripes and dark cloth lighter ones, so they show on white and
        // on black alike.
        Color stripe = Pen::Luma(c) > 0.5f ? Pen::Darker(c, 0.45f) : Pen::Lighter(c, 0.55f);
        // With the hem 50 below the shoulders the stripes start at 9, 17, 25, 33 and 41; 49 is
        // refused, as 52 is past the hem. Their grow of 1.2 is the body's own.
        for (float y = sk.shoulderY + 9; y + 3 < hem; y += 8)
            pen.painter().FillPolygon(Band(sk, y, y + 3.5f, 1.2f), stripe);
    }
    // Laid over the stripes, so that they are shaded along with the cloth.
    pen.Light(body, sk.dx + sk.shoulderHalf * 0.35f, sk.dx - sk.shoulderHalf * 0.55f);
    // Collars, buttons, pocket and prints belong to the front, while the stripes above go all
    // round.
    if (back) return;
    switch (v) {
    case 2: // polo: collar, placket and two buttons
        Collar(pen, sk, c, 5.f);
        pen.Line({sk.dx, sk.shoulderY + 3}, {sk.dx, sk.shoulderY + 13}, 0.7f, Pen::Detail(c));
        Buttons(pen, {sk.dx, sk.shoulderY + 6}, 5.f, 2, Pen::Detail(c, 0.2f), 0.9f);
        break;
    case 3: // button-up: collar, the button line, a breast pocket
        Collar(pen, sk, c, 6.5f);
        pen.Line({sk.dx, sk.shoulderY + 6}, {sk.dx, hem}, 0.7f, Pen::Detail(c));
        // The four buttons fall 10, 19, 28 and 37 below the shoulders, set 1.6 beside the line
        // where the front closes.
        Buttons(pen, {sk.dx + 1.6f, sk.shoulderY + 10}, 9.f, 4, Pen::Detail(c, 0.22f), 0.9f);
        pen.painter().StrokeRect({sk.dx + 6.f, sk.shoulderY + 12, 8.f, 8.f}, 0.6f, Pen::Detail(c));
        break;
    case 6: { // a big printed star
        Color ink = Pen::Luma(c) > 0.55f ? Pen::Darker(c, 0.55f) : Pen::Lighter(c, 0.65f);
        pen.Shape(Star({sk.dx, sk.shoulderY + 22}, 9.f), ink);
        break;
    }
    case 7: { // Hawaiian: open collar and a scatter of flowers
        Collar(pen, sk, c, 7.f);
        Color petal = Pen::Luma(c) > 0.55f ? Pen::Darker(c, 0.4f) : Pen::Lighter(c, 0.6f);
        const Vector2 spots[] = {{-11, 16}, {9, 12}, {-4, 31}, {13, 33}, {-14, 40}, {4, 45}};
        for (Vector2 s : spots) {
            Vector2 at{sk.dx + s.x, sk.shoulderY + s.y};
            // Leaves out flowers that would hang over the hem: with the hem 45 below the shoulders
            // the limit is 42, so the flower at 45 goes and the one at 40 stays.
            if (at.y > hem - 3) continue;
            for (int k = 0; k < 5; ++k) {
                // 1.2566 is a fifth of a full turn in radians, which spaces the five petals
                // evenly.
                float a = static_cast<float>(k) * 1.2566f;
                pen.painter().FillCircle({at.x + 2.f * std::cos(a), at.y + 2.f * std::sin(a)}, 1.5f, petal);
            }
            pen.painter().FillCircle(at, 1.1f, kGold);
        }
        break;
    }
    default:
        break;
    }
}

void DrawSweater(const Pen& pen, const Skeleton& sk, const Garment& g, bool back) {
    const Color c = g.color;
    const int v = Wrap(g.variant, 5);
    const float hem = sk.hipY + 6;
    const float nh = sk.neckW * 0.5f + 0.5f;
    if (v == 3 && !back) { // the hood lies behind the neck
        // Painted ahead of the body, so the sweater covers the hood's lower part and leaves a rim
        // round the neck.
        pen.Ellipse({sk.dx, sk.shoulderY - 2}, {15.f, 8.f}, Pen::Darker(c, 0.18f));
    }
    Skeleton::Neck neck{nh, 3.f, false};
    if (v == 2) neck = {nh, 0, false};
    if (v == 4) neck = {nh + 2, 24, true};
    if (back) neck = {nh, v == 2 ? 0.f : 1.5f, false};
    if (v == 4 && !back) { // the cardigan is worn open over a plain top
        // Goes under the knit and is 2 narrower than the body line, so it shows through the neck
        // opening and not at the sides. Its 24 equals the cardigan's neck depth set above; change
        // the two together.
        pen.painter().FillPolygon(Band(sk, sk.shoulderY - 2, sk.shoulderY + 24, -2.f), kUndershirt);
    }
    Pts body = sk.Torso(sk.shoulderY, hem, 2.2f, neck);
    pen.Shape(body, c);
    // The ribbed hem.
    pen.painter().FillPolygon(Band(sk, hem - 4.f, hem + 1.5f, 2.2f), Pen::Darker(c, 0.14f));
    // Ribs stand 3 apart from hip to hip: a hipHalf of 15 gives 11 of them.
    for (float x = -sk.hipHalf; x <= sk.hipHalf; x += 3.f)
        pen.Line({sk.dx + x, hem - 3.5f}, {sk.dx + x, hem + 1.f}, 0.45f, Pen::Darker(c, 0.28f));
    pen.Light(body, sk.dx + sk.shoulderHalf * 0.35f, sk.dx - sk.shoulderHalf * 0.55f);
    // Handled ahead of the return for the back view, because the rolled collar shows from behind
    // as well.
    if (v == 2) { // the turtleneck's rolled collar
        Pts roll{{sk.dx, sk.shoulderY + 1}, {sk.dx, sk.shoulderY - 9}};
        pen.Limb(roll, sk.neckW + 5.f, c);
        for (int k = 0; k < 3; ++k)
            pen.Line({sk.dx - sk.neckW * 0.5f - 2, sk.shoulderY - 7.f + 3.f * static_cast<float>(k)},
                     {sk.dx + sk.neckW * 0.5f + 2, sk.shoulderY - 7.f + 3.f * static_cast<float>(k)}, 0.5f,
                     Pen::Darker(c, 0.25f));
    }
    if (back) return;
    switch (v) {
    case 0:
        // Angles from 20 to 160 run through the bottom of the circle, so the ribbing follows the
        // front of the neckline.
        pen.painter().DrawArc({sk.dx, sk.shoulderY - 4}, nh + 0.8f, 20, 160, 1.4f, Pen::Darker(c, 0.2f));
        break;
    case 1: // cables down the front
        for (int k = -1; k <= 1; ++k) {
            Pts cable;
            // Points step down by 3 and swing 1.6 to either side in turn. The first, 8 below the
            // shoulders, gives 8 / 3 cut to 2, which is even, so it goes left; the next, at 11,
            // gives 3 and goes right.
            for (float y = sk.shoulderY + 8; y < hem - 5; y += 3.f)
                cable.push_back({sk.dx + 9.f * static_cast<float>(k) +
                                     ((static_cast<int>((y - sk.shoulderY) / 3.f) % 2) ? 1.6f : -1.6f),
                                 y});
            pen.Path(cable, 0.9f, Pen::Darker(c, 0.22f));
        }
        break;
    case 3: { // hoodie: strings and the front pocket
        for (int s = -1; s <= 1; s += 2) {
            Vector2 a{sk.dx + 3.f * static_cast<float>(s), sk.shoulderY - 1},
                b{sk.dx + 4.f * static_cast<float>(s), sk.shoulderY + 13};
            pen.Line(a, b, 0.9f, kSoleWhite);
            pen.painter().FillCircle(b, 0.9f, kMetal);
        }
        Pts pocket{{sk.dx - 11.f, sk.waistY + 4},
                   {sk.dx + 11.f, sk.waistY + 4},
                   {sk.dx + 14.f, hem - 6},
                   {sk.dx - 14.f, hem - 6}};
        pen.Shape(pocket, Pen::Darker(c, 0.08f));
        break;
    }
    case 4: // cardigan buttons
        // The first button sits at 24, the depth where the neck opening closes, and the others at
        // 30 and 36.
        Buttons(pen, {sk.dx + 1.5f, sk.shoulderY + 24}, 6.f, 3, Pen::Detail(c, 0.35f), 1.f);
        break;
    default:
        break;
    }
}

void DrawDress(const Pen& pen, const Skeleton& sk, const Garment& g, bool back) {
    const Color c = g.color;
    const int v = Wrap(g.variant, 6);
    const float waist = sk.waistY + 2;
    // top is the bodice's edge, spread the strap's distance from the centre there, and toNeck its
    // distance at the shoulder. Straps are painted before the bodice, which hides their lower
    // ends. The halter's toNeck of 3.5 brings them together at the neck.
    auto straps = [&](float top, float spread, float toNeck) {
        for (int i = 0; i < 2; ++i) {
            float s = i == 0 ? -1.f : 1.f;
            Pts strap{{sk.dx + s * spread, top + 1}, {sk.dx + s * toNeck, sk.shoulderY - 1}};
            pen.Limb(strap, 2.6f, c);
        }
    };
    Pts bodice, skirt;
    switch (v) {
    case 0: // A-line with straps, to the knee
        straps(sk.shoulderY + 9, 8.f, sk.shoulderHalf - 7.f);
        bodice = sk.Torso(sk.shoulderY + 8, waist, 0.8f);
        // The skirt starts 1 above the bodice's end so that the two overlap. Its hem is a fixed
        // height above the ground, here 40, and does not depend on the skeleton's hips or waist.
        skirt = Skirt(sk, waist - 1, -40.f, sk.waistHalf + 1.5f, sk.hipHalf + 9.f);
        break;
    case 1: // bodycon mini
        straps(sk.shoulderY + 10, 7.f, sk.shoulderHalf - 6.f);
        // One piece from the chest to 55 above the ground. skirt stays empty, and that sends this
        // style to the plain bodice branch below.
        bodice = sk.Torso(sk.shoulderY + 10, -55.f, 0.6f);
        break;
    case 2: // a floor-length gown
        straps(sk.shoulderY + 7, 6.f, sk.shoulderHalf - 8.f);
        bodice = sk.Torso(sk.shoulderY + 7, waist, 0.6f);
        skirt = Skirt(sk, waist - 1, -3.f, sk.waistHalf + 1.f, sk.hipHalf + 15.f);
        break;
    case 3: // strapless with a flared skirt
        bodice = sk.Torso(sk.shoulderY + 12, waist, 0.8f);
        skirt = Skirt(sk, waist - 1, -46.f, sk.waistHalf + 1.5f, sk.hipHalf + 12.f);
        break;
    case 4: // halter neck and a short skater skirt
        straps(sk.shoulderY + 9, 8.f, 3.5f);
        bodice = sk.Torso(sk.shoulderY + 9, waist, 0.8f);
        skirt = Skirt(sk, waist - 1, -51.f, sk.waistHalf + 1.5f, sk.hipHalf + 11.f);
        break;
    default: // tiered ruffles with puff sleeves
        bodice = sk.Torso(sk.shoulderY, waist, 1.f, {sk.neckW * 0.5f + 2.f, 6.f, false});
        break;
    }
    if (v == 5) {
        // Three tiers, each wider, drawn bottom first so each frill overlaps the one below.
        const float tops[3] = {waist - 1, waist + 15, waist + 30};
        // Each tier ends 2 below the top of the next, 17 against 15 and 32 against 30, so no gap
        // opens between them. The last hem is a fixed 36 above the ground.
        const float hems[3] = {waist + 17, waist + 32, -36.f};
        for (int k = 2; k >= 0; --k) {
            // A tier's top is 4 wider per side than the one above, and its hem 6 wider again: for
            // waistHalf 10 the tops lie 11.5, 15.5 and 19.5 from the centre, the hems 17.5, 21.5
            // and 25.5.
            float wTop = sk.waistHalf + 1.5f + 4.f * static_cast<float>(k);
            Pts tier = Skirt(sk, tops[k], hems[k], wTop, wTop + 6.f);
            pen.Shape(tier, k % 2 ? Pen::Lighter(c, 0.08f) : c);
            pen.Light(tier, sk.dx + wTop * 0.4f, sk.dx - wTop * 0.5f);
        }
        // The bodice comes last to cover the top tier's upper edge. This style looks the same from
        // both sides, so it returns before back is tested.
        pen.Shape(bodice, c);
        pen.Light(bodice, sk.dx + sk.shoulderHalf * 0.35f, sk.dx - sk.shoulderHalf * 0.55f);
        return;
    }
    if (!skirt.empty()) {
        pen.Silhouette({bodice, skirt}, {}, c);
        pen.Light(skirt, sk.dx + sk.hipHalf * 0.35f, sk.dx - sk.hipHalf * 0.5f);
    } else {
        pen.Shape(bodice, c);
    }
    pen.Light(bodice, sk.dx + sk.shoulderHalf * 0.35f, sk.dx - sk.shoulderHalf * 0.55f);
    if (back) return;
    if (v == 2) // the gown's slit and its sheen
        pen.Line({sk.dx + 7.f, -40.f}, {sk.dx + 9.f, -4.f}, 0.8f, Pen::Ink(c));
    if (v == 3) pen.painter().FillPolygon(Band(sk, waist - 3.f, waist + 1.5f, 1.2f), Pen::Darker(c, 0.25f));
    if (v == 4) {
        pen.painter().FillPolygon(Band(sk, waist - 2.5f, waist + 1.f, 1.f), Pen::Darker(c, 0.2f));
        // The pleats fan out with the skirt: the outermost run from 10 beside the centre at the
        // waist to 16 at -52, which is 1 above the hem.
        for (int k = -2; k <= 2; ++k)
            pen.Line({sk.dx + 5.f * static_cast<float>(k), waist + 3},
                     {sk.dx + 8.f * static_cast<float>(k), -52.f}, 0.6f, Pen::Darker(c, 0.22f));
    }
}

void DrawBlazer(const Pen& pen, const Skeleton& sk, const Garment& g, bool back) {
    const Color c = g.color;
    const int v = Wrap(g.variant, 5);
    const float hem = sk.hipY + (v == 4 ? 4.f : 9.f);
    const float nh = sk.neckW * 0.5f + 1.5f;
    const float neckY = sk.shoulderY - 3;
    // The second value is the depth of the opening. The lapels and several buttons below are
    // placed from it, so changing it moves them along.
    Skeleton::Neck neck{nh, 34.f, true};
    if (v == 1) neck.depth = 24;
    if (v == 2) neck.depth = 36;
    if (v == 3) neck = {nh, 12.f, true};
    if (v == 4) neck = {nh - 0.5f, 2.5f, false};
    if (back) neck = {nh, 1.5f, false};
    // Also handed to the bomber's ribbed hem, which has to be as wide as the jacket it closes.
    const float grow = v == 4 ? 4.5f : 3.f;
    Pts body = sk.Torso(sk.shoulderY, hem, grow, neck);
    pen.Shape(body, c);
    pen.Light(body, sk.dx + sk.shoulderHalf * 0.35f, sk.dx - sk.shoulderHalf * 0.55f);
    if (back) return;

    auto lapels = [&](Color lapel, float width, bool peaked) {
        for (int i = 0; i < 2; ++i) {
            float s = i == 0 ? -1.f : 1.f;
            // The third point makes the style: with width 6 and no peak the edge steps in from nh
            // + 6 to nh + 4, while with width 8 and a peak it juts out to nh + 10. The last point
            // runs to the foot of the neck opening, where the two lapels meet.
            Pts l{{sk.dx + s * nh, neckY},
                  {sk.dx + s * (nh + width), neckY + 5.f},
                  {sk.dx + s * (nh + width - (peaked ? -2.f : 2.f)), neckY + (peaked ? 8.f : 10.f)},
                  {sk.dx + s * (nh + width * 0.7f), neckY + 13.f},
                  {sk.dx + s * 0.5f, neckY + neck.depth}};
            pen.Shape(l, lapel);
        }
    };
    switch (v) {
    case 0: // single-breasted, one button, pocket flaps
        lapels(Pen::Darker(c, 0.1f), 6.f, false);
        pen.Circle({sk.dx, neckY + neck.depth + 3}, 1.3f, Pen::Ink(c));
        for (int s = -1; s <= 1; s += 2)
            pen.Line({sk.dx + 7.f * static_cast<float>(s), hem - 9},
                     {sk.dx + 15.f * static_cast<float>(s), hem - 9}, 1.2f, Pen::Detail(c));
        break;
    case 1: // double-breasted: peaked lapels, two rows of buttons
        lapels(Pen::Darker(c, 0.1f), 8.f, true);
        // With this style's depth of 24 the button rows fall 28, 35 and 42 below neckY, all under
        // the point where the lapels meet.
        for (int r = 0; r < 3; ++r)
            for (int s = -1; s <= 1; s += 2)
                pen.Circle({sk.dx + 5.f * static_cast<float>(s),
                            neckY + neck.depth + 4 + 7.f * static_cast<float>(r)},
                           1.2f, Pen::Detail(c, 0.4f));
        break;
    case 2: { // tuxedo: satin lapels and a bow tie
        Color satin = Pen::Luma(c) < 0.2f ? Color::Hex(0x0A0A0C) : Pen::Darker(c, 0.35f);
        lapels(satin, 6.5f, true);
        Pts bowL{{sk.dx, neckY + 3}, {sk.dx - 5.f, neckY}, {sk.dx - 5.f, neckY + 6}};
        Pts bowR{{sk.dx, neckY + 3}, {sk.dx + 5.f, neckY}, {sk.dx + 5.f, neckY + 6}};
        pen.Shape(bowL, Color::Hex(0x151518));
        pen.Shape(bowR, Color::Hex(0x151518));
        pen.Circle({sk.dx, neckY + neck.depth + 3}, 1.2f, satin);
        break;
    }
    case 3: { // biker jacket: wide collar, a slanted zip, shine
        lapels(Pen::Darker(c, 0.08f), 9.f, true);
        // Starts at 12, the depth of this style's neck opening, and slants to the right down to
        // the hem.
        pen.Line({sk.dx + 2.f, neckY + 12}, {sk.dx + 9.f, hem - 1}, 1.1f, kMetal);
        pen.painter().FillRect({sk.dx - sk.hipHalf - 2.5f, hem - 5.f, 2 * sk.hipHalf + 5.f, 3.f},
                               Pen::Darker(c, 0.2f));
        pen.painter().FillRect({sk.dx - 2.f, hem - 5.5f, 4.f, 4.f}, kMetal);
        pen.Line({sk.dx - 13.f, sk.shoulderY + 14}, {sk.dx - 9.f, sk.waistY}, 1.6f, Color(1, 1, 1, 0.25f));
        break;
    }
    default: { // bomber: ribbed collar and hem, a zip
        pen.painter().FillPolygon(Band(sk, hem - 5.f, hem + 1.5f, grow), Pen::Darker(c, 0.3f));
        pen.Line({sk.dx - sk.hipHalf - 3.f, hem - 2.5f}, {sk.dx + sk.hipHalf + 3.f, hem - 2.5f}, 0.8f,
                 Pen::Lighter(c, 0.3f));
        Pts collar{{sk.dx - nh - 1.f, neckY + 1}, {sk.dx + nh + 1.f, neckY + 1}};
        pen.Limb(collar, 4.f, Pen::Darker(c, 0.3f));
        pen.Line({sk.dx, neckY + 3}, {sk.dx, hem - 5}, 0.9f, kMetal);
        break;
    }
    }
}

// Appends to out without clearing it, inner garments first, since DrawArms paints in that order.
// Lengths are shares of the arm. The blazer's 0.9 is shorter than a button-up shirt's 0.93 or a
// sweater's 0.94, so a strip of their cuffs shows beyond it.
void AddSleeves(std::vector<Sleeve>& out, const Look& look) {
    if (look.shirt.shown) {
        int v = Wrap(look.shirt.variant, 8);
        // Style 4 is the tank top and adds no sleeve. Style 3, the button-up, gets long sleeves
        // with cuffs, and the other styles short ones.
        if (v != 4) out.push_back({"Shirt", look.shirt.color, v == 3 ? 0.93f : 0.42f, 3.f, v == 3});
    }
    if (look.sweater.shown) out.push_back({"Sweater", look.sweater.color, 0.94f, 4.f, true});
    if (look.dress.shown && Wrap(look.dress.variant, 6) == 5)
        out.push_back({"Dress", look.dress.color, 0.28f, 6.f, false});
    if (look.blazer.shown) {
        int v = Wrap(look.blazer.variant, 5);
        out.push_back({"Blazer", look.blazer.color, 0.9f, v == 4 ? 6.f : 4.5f, v == 4});
    }
}

// Finishes one arm from skin through sleeves to hand before starting the next, so arm 1 lies over
// arm 0 where they cross. sleeves has to come in wearing order, and a glove colour with alpha 0
// means bare hands.
void DrawArms(const Pen& pen, const Skeleton& sk, Color skin, const std::vector<Sleeve>& sleeves,
              const Pose& pose, bool card, Color glove) {
    for (int i = 0; i < 2; ++i) {
        Pts arm = sk.Arm(i);
        {
            Pen::Tag tag(pen, "Arm");
            pen.Limb(arm, sk.armW, skin);
        }
        for (const Sleeve& s : sleeves) {
            Pen::Tag tag(pen, s.tag);
            Pts part = Pen::Part(arm, 0, s.length);
            pen.Limb(part, sk.armW + s.extra, s.color);
            pen.ShadeLimb(part, sk.armW + s.extra);
            if (s.cuff) {
                // The cuff is the last 0.07 of the arm that the sleeve covers, 0.87 to 0.94 for a
                // sweater, so a cuffed sleeve must be longer than that.
                Pts cuff = Pen::Part(arm, s.length - 0.07f, s.length);
                pen.Path(cuff, sk.armW + s.extra - 0.5f, Pen::Darker(s.color, 0.22f));
            }
        }
        Pen::Tag tag(pen, "Hand");
        // Past 0.3 of the fight pose the hand closes into a bigger fist: for armW 10 the radius
        // goes from 5.5 to 6.6.
        const float r = sk.armW * (pose.fight > 0.3f ? 0.66f : 0.55f);
        Vector2 h = arm.back();
        const float side = i == 0 ? -1.f : 1.f;
        // The thumb pokes out from behind the hand, towards the body.
        const Vector2 thumb{h.x - side * r * 0.72f, h.y - r * 0.3f};
        // The palm drawn next hides most of the thumb: on a bare hand with r = 5 its centre lies
        // 3.6 towards the body and its radius is 2.1, so it pokes out by 0.7.
        pen.Circle(thumb, r * 0.42f, glove.a > 0 ? glove : skin);
        if (glove.a > 0) {
            pen.Circle(h, r + 0.4f, glove);
            pen.painter().FillEllipse({h.x, h.y + r * 0.55f}, {r * 0.75f, r * 0.45f}, skin); // bare fingers
        } else {
            pen.Circle(h, r, skin);
            if (pose.fight > 0.3f)
                pen.painter().DrawArc(h, r * 0.55f, 200, 340, 0.6f, Pen::Ink(skin)); // knuckles of a fist
        }
        if (i == 1 && card) {
            Pen::Tag cardTag(pen, "IdCard");
            // From here on coordinates count from a point just up and left of the hand, tilted by
            // 10 degrees, so the card can be written as upright rectangles round its own centre.
            Pen::Frame f(pen, {h.x - 4.f, h.y - 5.f}, -10.f);
            pen.painter().FillRoundedRect(
                {-6.5f - pen.line(), -4.5f - pen.line(), 13.f + 2 * pen.line(), 9.f + 2 * pen.line()}, 1.8f,
                Color::Hex(0x23324A));
            pen.painter().FillRoundedRect({-6.5f, -4.5f, 13.f, 9.f}, 1.5f, Color::Hex(0xDCEBFA));
            pen.painter().FillRect({-5.f, -3.f, 4.f, 5.f}, Color::Hex(0x8DA9C8));
            pen.Line({0.5f, -1.5f}, {5.f, -1.5f}, 0.8f, Color::Hex(0x5C7590));
            pen.Line({0.5f, 1.f}, {4.f, 1.f}, 0.8f, Color::Hex(0x5C7590));
            pen.Circle({-5.5f, 3.f}, r * 0.45f, skin); // the thumb over the card
        }
    }
}

void DrawBodyAccessories(const Pen& pen, const Skeleton& sk, const Look& look, bool back) {
    // The bag hangs at the screen-left hip, with its strap running across from shoulder 1. It is
    // drawn from behind as well, unlike the necklace.
    if (look.accessories[2].shown) {
        Pen::Tag tag(pen, "Accessory2");
        Color c = look.accessories[2].color;
        Vector2 bag{sk.dx - sk.hipHalf - 3.f, sk.hipY - 6};
        pen.Line({sk.shoulder[1].x - 2.f, sk.shoulderY}, {bag.x + 3.f, bag.y - 4.f}, 2.f,
                 Pen::Darker(c, 0.25f));
        const float w = sk.female ? 13.f : 15.f, h = sk.female ? 10.f : 12.f;
        Pts body{{bag.x - w * 0.5f, bag.y - h * 0.35f},
                 {bag.x + w * 0.5f, bag.y - h * 0.35f},
                 {bag.x + w * 0.55f, bag.y + h * 0.65f},
                 {bag.x - w * 0.55f, bag.y + h * 0.65f}};
        pen.Shape(body, c);
        Pts flap{{bag.x - w * 0.5f, bag.y - h * 0.35f},
                 {bag.x + w * 0.5f, bag.y - h * 0.35f},
                 {bag.x + w * 0.45f, bag.y + h * 0.15f},
                 {bag.x, bag.y + h * 0.3f},
                 {bag.x - w * 0.45f, bag.y + h * 0.15f}};
        pen.Shape(flap, Pen::Darker(c, 0.12f));
        pen.painter().FillCircle({bag.x, bag.y + h * 0.22f}, 1.1f, kGold);
    }
    if (look.accessories[0].shown && !back) {
        Pen::Tag tag(pen, "Accessory0");
        Color c = look.accessories[0].color;
        const Vector2 at{sk.dx, sk.shoulderY - 4};
        if (sk.female) { // a string of beads
            for (int k = 0; k <= 8; ++k) {
                // Nine beads in steps of 16.25 degrees cover 25 to 155, the same span as the
                // chain's arc below, and hang through the bottom of the circle.
                float a = (25.f + 16.25f * static_cast<float>(k)) * std::numbers::pi_v<float> / 180.f;
                pen.Circle({at.x + 8.5f * std::cos(a), at.y + 10.f * std::sin(a)}, 1.3f, c);
            }
        } else { // a chain with a pendant
            // The coloured arc that follows is thinner, which leaves 0.2 of this ink showing along
            // each side.
            pen.painter().DrawArc(at, 9.f, 25, 155, 1.1f, Pen::Ink(c));
            pen.painter().DrawArc(at, 9.f, 25, 155, 0.7f, c);
        }
        // Shared by both kinds: at 11.5 down the pendant hangs below the beads' lowest point at 10
        // and the chain's at 9.
        pen.Circle({at.x, at.y + 11.5f}, 2.4f, c);
        pen.painter().FillCircle({at.x - 0.7f, at.y + 10.8f}, 0.8f, Color(1, 1, 1, 0.7f));
    }
}

void DrawWeapon(const Pen& pen, const Skeleton& sk) {
    Pen::Tag tag(pen, "Weapon");
    const Color steel = Color::Hex(0x5A616B), holster = Color::Hex(0x6B4A2E);
    Pen::Frame f(pen, {sk.dx - sk.hipHalf + 7.f, sk.hipY - 6}, 14.f);
    // Scaling after the frame is placed enlarges the weapon about its point on the hip, so the
    // numbers below count in units 1.35 times the figure's.
    pen.painter().Scale(1.35f);
    // The grip stands up out of the holster, the slide across its top.
    Pts grip{{-2.5f, -11.f}, {2.5f, -11.f}, {3.5f, -1.f}, {-2.f, -1.f}};
    pen.Shape(grip, steel);
    pen.painter().FillRoundedRect(
        {-2.f - pen.line(), -14.f - pen.line(), 12.f + 2 * pen.line(), 4.f + 2 * pen.line()}, 1.f,
        Pen::Ink(steel));
    pen.painter().FillRoundedRect({-2.f, -14.f, 12.f, 4.f}, 0.8f, steel);
    pen.Line({-1.f, -13.f}, {9.f, -13.f}, 0.7f, Color::Hex(0xC4CCD6));
    pen.painter().FillCircle({8.5f, -13.2f}, 0.9f, Color(1, 1, 1, 0.85f)); // a glint on the muzzle
    for (int k = 0; k < 3; ++k)
        pen.Line({-1.5f, -8.5f + 2.2f * static_cast<float>(k)}, {2.f, -8.5f + 2.2f * static_cast<float>(k)},
                 0.5f, Color::Hex(0x2A2E34));
    // Painted after the grip and starting 1 above its lower end, so the grip looks pushed into the
    // holster.
    Pts sheath{{-4.f, -2.f}, {5.f, -2.f}, {4.f, 13.f}, {-3.f, 13.f}};
    pen.Shape(sheath, holster);
    pen.Line({-4.5f, 1.5f}, {5.5f, 1.5f}, 1.2f, Color::Hex(0x21170F));
    pen.painter().FillCircle({0.5f, 1.5f}, 0.9f, kMetal);
}

} // namespace client_draw
