/*
 * Paints one fixed character from back to front, so the order of the calls decides what covers
 * what, from the bundle up to the beanie. Positions come from the Skeleton, with y growing
 * downward. Closed shapes drawn through the Pen get an ink outline, while fills sent straight to
 * the Painter get none and so blend into a piece of the same colour. The pose only affects the
 * arms, the head and the blink here.
 */
#include "game/clients/draw/detail/HomelessArt.h"

#include "game/clients/draw/detail/GarmentArt.h"
#include "game/clients/draw/detail/HeadArt.h"
#include "game/clients/draw/detail/Pen.h"
#include "game/clients/draw/detail/Skeleton.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace client_draw {

namespace {
using Pts = std::vector<Vector2>;

const Color kSkin = Color::Hex(0xCFA07A);
const Color kBeard = Color::Hex(0x6E6152);
const Color kCoat = Color::Hex(0x5E6A3A);
const Color kTrousers = Color::Hex(0x6B6459);
const Color kBoots = Color::Hex(0x4B3A2A);
const Color kScarf = Color::Hex(0x8E2F2F);
const Color kBeanie = Color::Hex(0x55604F);
const Color kGlove = Color::Hex(0x3C3C40);
const Color kBundle = Color::Hex(0xB8433A);
const Color kStick = Color::Hex(0x8A6238);
const Color kRope = Color::Hex(0xC2A66B);
const Color kPatchA = Color::Hex(0x8C6A3C), kPatchB = Color::Hex(0x4F5A6B);

// Subtracts in double before narrowing, so a large clock value keeps its small steps; 7.25 gives
// 0.25 and -0.25 gives 0.75.
float Frac(double v) {
    return static_cast<float>(v - std::floor(v));
}

/// A square patch with cross stitches, slightly askew.
void Patch(const Pen& pen, Vector2 c, float size, Color fill, float tilt) {
    // Coordinates below are relative to the patch centre and turn with it. size is half a side:
    // 4.5 gives about 9 across.
    Pen::Frame f(pen, c, tilt);
    Pts sq{{-size, -size}, {size, -size * 0.9f}, {size * 0.95f, size}, {-size, size * 0.92f}};
    pen.Shape(sq, fill);
    const Color thread = Color::Hex(0xD8CBA8);
    for (int k = -1; k <= 1; k += 2) {
        float x = size * 0.6f * static_cast<float>(k);
        pen.Line({x - 1.f, -size - 1.f}, {x + 1.f, -size + 1.f}, 0.5f, thread);
        pen.Line({x + 1.f, -size - 1.f}, {x - 1.f, -size + 1.f}, 0.5f, thread);
    }
}

/// A ragged hem: the straight bottom of `poly` replaced by teeth.
Pts Ragged(Vector2 left, Vector2 right, int teeth, float depth) {
    // Walks from right to left and lowers the odd points by depth, so 3 teeth give 7 points with
    // tips at 1, 3 and 5. Filling the result closes it along the straight top. teeth is a divisor
    // and must be at least 1.
    Pts out;
    for (int i = 0; i <= teeth * 2; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(teeth * 2);
        Vector2 p = Vector2::Lerp(right, left, t);
        p.y += (i % 2) ? depth : 0.f;
        out.push_back(p);
    }
    return out;
}
} // namespace

void DrawHomeless(const Pen& pen, const Skeleton& sk, const Pose& pose) {
    engine::Painter& p = pen.painter();
    // The bundle rides behind the right shoulder.
    const Vector2 bundle{sk.shoulder[1].x + 14.f, sk.shoulderY - 26.f};
    {
        Pen::Tag tag(pen, "Bundle");
        pen.Ellipse(bundle, {11.f, 9.f}, kBundle);
        pen.Shape(Pts{{bundle.x - 3.f, bundle.y - 8.f},
                      {bundle.x + 1.f, bundle.y - 14.f},
                      {bundle.x + 4.f, bundle.y - 8.f}},
                  kBundle);
        for (Vector2 d : {Vector2{-5, -2}, Vector2{2, 3}, Vector2{5, -4}, Vector2{-2, 5}, Vector2{-6, 3}})
            p.FillCircle(bundle + d, 1.1f, Color::Hex(0xF4E9D8));
    }

    Pen::Tag body(pen, "Homeless");
    Pts neck{{sk.dx, sk.shoulderY + 4}, {sk.head.x, sk.head.y + sk.headR.y - 3}};
    pen.Limb(neck, sk.neckW, kSkin);
    // Old boots, one sole flapping.
    for (int i = 0; i < 2; ++i) {
        Vector2 a = sk.ankle[i];
        Pts boot{{a.x - 8.f, a.y + 9.5f},
                 {a.x - 7.5f, a.y - 2.f},
                 {a.x + 7.5f, a.y - 2.f},
                 {a.x + 8.5f, a.y + 9.5f}};
        pen.Shape(boot, kBoots);
        p.FillRect({a.x - 8.f, a.y + 7.5f, 16.5f, 2.f}, Color::Hex(0x221A12));
        if (i == 0)
            p.FillPolygon(Pts{{a.x + 1.f, a.y + 7.5f}, {a.x + 8.5f, a.y + 7.f}, {a.x + 8.5f, a.y + 8.8f}},
                          Color::Hex(0x120D08));
    }
    // Patched trousers with frayed hems.
    {
        Pts legs[2];
        for (int i = 0; i < 2; ++i) {
            Pts path = sk.Leg(i);
            path.front().y -= 4;
            legs[i] = Pen::Taper(path, sk.legW + 4.f, sk.legW + 5.f);
        }
        // Both legs go into one call so that all ink is laid before any fill; separate shapes
        // would leave one leg's outline across the other where they overlap.
        pen.Silhouette({legs[0], legs[1]}, {}, kTrousers);
        for (int i = 0; i < 2; ++i) {
            Vector2 a = sk.ankle[i];
            p.FillPolygon(Ragged({a.x - 10.f, a.y - 1.f}, {a.x + 10.f, a.y - 1.f}, 3, 3.f), kTrousers);
        }
        Patch(pen, sk.knee[0] + Vector2{0, -2}, 3.5f, kPatchA, 8.f);
    }
    // The long coat, belted with rope, ragged at the hem.
    const float hem = -38.f;
    Pts coat = sk.Torso(sk.shoulderY, hem, 4.f, {sk.neckW * 0.5f + 1.f, 5.f, false});
    pen.Shape(coat, kCoat);
    // The teeth start at -39, 1 inside the coat, so no gap opens at the hem, and their tips reach
    // -35.5.
    p.FillPolygon(Ragged({sk.dx - sk.HalfWidthAt(hem) - 4.f, hem - 1},
                         {sk.dx + sk.HalfWidthAt(hem) + 4.f, hem - 1}, 5, 3.5f),
                  kCoat);
    pen.Light(coat, sk.dx + 8.f, sk.dx - 12.f);
    pen.Line({sk.dx, sk.shoulderY + 4}, {sk.dx + 1.f, hem}, 0.8f, Pen::Ink(kCoat));
    pen.Circle({sk.dx - 2.5f, sk.shoulderY + 14}, 1.6f, Color::Hex(0x2E2A22));
    pen.Circle({sk.dx - 2.5f, sk.shoulderY + 26}, 1.9f, Color::Hex(0x8A7355));
    Patch(pen, {sk.dx + 11.f, sk.waistY - 6}, 4.5f, kPatchA, -6.f);
    Patch(pen, {sk.dx - 12.f, sk.hipY + 6}, 4.f, kPatchB, 10.f);
    pen.Line({sk.dx - sk.waistHalf - 4.f, sk.waistY + 2}, {sk.dx + sk.waistHalf + 4.f, sk.waistY + 1}, 2.2f,
             kRope);
    pen.Line({sk.dx + 3.f, sk.waistY + 1.5f}, {sk.dx + 5.f, sk.waistY + 12}, 1.6f, kRope);
    // The scarf, its end hanging down the chest.
    Pts scarf{{sk.dx - sk.neckW * 0.5f - 3.f, sk.shoulderY - 3},
              {sk.dx + sk.neckW * 0.5f + 3.f, sk.shoulderY - 3}};
    pen.Limb(scarf, 6.f, kScarf);
    Pts tail{{sk.dx + 3.f, sk.shoulderY}, {sk.dx + 6.f, sk.shoulderY + 20}};
    pen.Limb(tail, 5.f, kScarf);

    // Arms in coat sleeves with fingerless gloves; the right hand holds the stick.
    std::vector<Sleeve> sleeves{{"Coat", kCoat, 0.9f, 5.f, true}};
    DrawArms(pen, sk, kSkin, sleeves, pose, false, kGlove);
    // Comes after the arms so that the stick crosses over the hand. Its far end lies inside the 11
    // by 9 bundle, so the two visibly join.
    pen.Line(sk.hand[1] + Vector2{1.f, 4.f}, bundle + Vector2{-4.f, 6.f}, 2.4f, kStick);

    // The face under a beanie: weary lids, a reddened nose, a scraggly beard.
    Face face;
    face.present = true;
    face.skin = kSkin;
    face.blush = Color::Hex(0xC97E6A);
    face.iris = Color::Hex(0x6B4A2B);
    face.brows = Color::Hex(0x5A4E40);
    face.nose = Color::Hex(0xD0806A);
    face.hair = kBeard;
    face.eyeShape = 3;
    face.browType = 2;
    face.noseVariant = 3;
    face.hairVariant = -1;
    // The eyes close for 0.035 of a cycle of 3.7, about 0.13 in the units of pose.time. The seed's
    // low byte shifts the phase, so that figures need not blink together: 51 moves it by 0.2 of a
    // cycle.
    face.blink = Frac(pose.time / 3.7 + (pose.seed & 0xFF) / 255.0) < 0.035f;
    DrawHead(pen, sk, face, Build::hobo, pose);
    {
        // From here the origin is the head centre and the axes tilt with it. This block must
        // follow DrawHead, or the head would cover the beard and beanie.
        Pen::Frame head(pen, sk.head, sk.headTilt);
        const Vector2 r = sk.headR;
        if (!pose.back) {
            Pts beard;
            // With y down, 5 to 175 degrees runs under the chin from right to left. Of the 13
            // points the 6 odd ones then drop by 3.5 as ragged tips, while both ends stay in
            // place.
            Pen::Arc(beard, {0, 0}, {r.x + 1.5f, r.y + 1.f}, 5, 175, 12);
            for (size_t i = 1; i + 1 < beard.size(); i += 2) beard[i].y += 3.5f;
            beard.push_back({-r.x * 0.6f, 10.f});
            // Closes the top edge from left to right, rising from y 10 at the ends to 8 in the
            // middle. Quad takes its start by value, so beard.back() may be passed while the
            // vector grows.
            Pen::Quad(beard, beard.back(), {0, 6.f}, {r.x * 0.6f, 10.f}, 6);
            pen.Shape(beard, kBeard);
            p.DrawLine({-4.f, 15.f}, {4.f, 15.5f}, 1.4f, Color::Hex(0x3B2E24));
            Pts moustache{{-7.f, 12.f}, {0, 10.f}, {7.f, 12.f}, {5.f, 14.f}, {0, 12.5f}, {-5.f, 14.f}};
            pen.Shape(moustache, kBeard);
            // The red nose sits over the moustache.
            pen.Ellipse({std::clamp(pose.turn, -1.f, 1.f) * 8.4f, 6.5f}, {4.4f, 2.7f}, face.nose);
        }
        // Tufts of hair out from under the beanie, then the beanie with its hole.
        for (int s = -1; s <= 1; s += 2)
            pen.Shape(Pts{{static_cast<float>(s) * (r.x - 3.f), -12.f},
                          {static_cast<float>(s) * (r.x + 4.f), -8.f},
                          {static_cast<float>(s) * (r.x + 1.f), -2.f},
                          {static_cast<float>(s) * (r.x - 1.f), -6.f}},
                      kBeard);
        Pts dome;
        // 180 to 360 degrees is the upper half. Its flat side at y -7 is hidden by the fold, which
        // spans -14 to -6 and is painted later.
        Pen::Arc(dome, {0, -7.f}, {r.x + 3.f, r.y - 1.f}, 180, 360, 14);
        pen.Shape(dome, kBeanie);
        engine::Box fold{-r.x - 3.5f, -14.f, 2 * r.x + 7.f, 8.f};
        p.FillRoundedRect(fold.Inflated(pen.line()), 3.f, Pen::Ink(kBeanie));
        p.FillRoundedRect(fold, 2.5f, Pen::Darker(kBeanie, 0.1f));
        // The skin colour makes this read as a hole, so the rim takes the beanie's ink instead of
        // the one derived from the fill.
        pen.Ellipse({7.f, -r.y + 1.f}, {2.6f, 2.f}, kSkin, Pen::Ink(kBeanie));
    }
}

} // namespace client_draw
