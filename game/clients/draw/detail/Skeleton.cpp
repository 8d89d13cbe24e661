#include "game/clients/draw/detail/Skeleton.h"

#include "game/clients/draw/detail/Pen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace client_draw {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDeg = kPi / 180.f;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
float Smooth(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}
/// A limb's direction: `deg` from straight down, positive away from the body on `side` (-1 or 1).
Vector2 Dir(float side, float deg) {
    return {side * std::sin(deg * kDeg), std::cos(deg * kDeg)};
}
} // namespace

float Skeleton::HalfWidthAt(float y) const {
    const float chest = shoulderY + 6;
    if (y < chest) return shoulderHalf;
    if (y < waistY) return Lerp(shoulderHalf, waistHalf, Smooth((y - chest) / (waistY - chest)));
    if (y < hipY) return Lerp(waistHalf, hipHalf, Smooth((y - waistY) / (hipY - waistY)));
    return hipHalf + (y - hipY) * 0.04f;
}

std::vector<Vector2> Skeleton::Torso(float top, float bottom, float grow, Neck neck) const {
    std::vector<Vector2> left, right;
    const float sh = shoulderHalf + grow;
    const bool fromShoulders = top <= shoulderY + 1;
    const float sideTop = fromShoulders ? shoulderY + 7 : top;
    // The sides, sampled from the top of the side seam down to the hem.
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        float y = Lerp(sideTop, bottom, static_cast<float>(i) / kSteps);
        float w = (fromShoulders && i == 0 ? sh : HalfWidthAt(y) + grow);
        left.push_back({dx - w, y});
        right.push_back({dx + w, y});
    }

    std::vector<Vector2> out;
    if (fromShoulders) {
        const float neckY = shoulderY - 3 - grow * 0.3f;
        // Up round the left shoulder to the neck...
        out.push_back(left.front());
        Pen::Quad(out, left.front(), {dx - sh, shoulderY - 1 - grow * 0.3f},
                  {dx - sh + 7, shoulderY - 1.5f - grow * 0.4f}, 4);
        out.push_back({dx - neck.half, neckY});
        // ...through the opening...
        if (neck.depth > 0) {
            Vector2 low{dx, neckY + neck.depth};
            if (neck.vee) {
                out.push_back(low);
            } else {
                Pen::Quad(out, {dx - neck.half, neckY}, {dx - neck.half * 0.9f, neckY + neck.depth}, low, 4);
                Pen::Quad(out, low, {dx + neck.half * 0.9f, neckY + neck.depth}, {dx + neck.half, neckY}, 4);
            }
        }
        out.push_back({dx + neck.half, neckY});
        // ...and down round the right shoulder.
        out.push_back({dx + sh - 7, shoulderY - 1.5f - grow * 0.4f});
        Pen::Quad(out, out.back(), {dx + sh, shoulderY - 1 - grow * 0.3f}, right.front(), 4);
    } else {
        // A straight neckline with a soft dip in the middle.
        out.push_back(left.front());
        Pen::Quad(out, left.front(), {dx, top + 4}, right.front(), 6);
    }
    out.insert(out.end(), right.begin() + 1, right.end());
    // The hem curves down a little in the middle.
    Pen::Quad(out, right.back(), {dx, bottom + 2.5f}, left.back(), 6);
    out.insert(out.end(), left.rbegin() + 1, left.rend() - 1);
    return out;
}

Skeleton Skeleton::Make(Build build, const Pose& pose) {
    Skeleton s;
    s.female = build == Build::female;
    const bool f = s.female;
    if (f) {
        s.shoulderHalf = 19;
        s.waistHalf = 14;
        s.hipHalf = 20;
        s.armW = 8;
        s.legW = 13;
        s.neckW = 9;
        s.headR = {23, 25};
    } else if (build == Build::hobo) {
        s.shoulderHalf = 24;
        s.waistHalf = 21;
        s.hipHalf = 20;
    }

    // The upper body rises and falls: the walk's bob, a cheer's hop, the little expression hop.
    const float walkBob = pose.walk * std::fabs(std::sin(pose.phase)) * 3.f;
    const float hop = pose.cheer * 9.f + pose.bounce * 3.f + pose.fight * std::fabs(std::sin(pose.phase)) * 2;
    const float danceBob = std::fabs(pose.danceBeat) * 5.f * pose.dance;
    const float dy = -(walkBob + hop + danceBob) + pose.slump * 3.f;
    s.dx = pose.danceBeat * 5.f * pose.dance;
    s.shoulderY += dy + pose.slump * 2.f;
    s.waistY += dy;
    s.hipY += dy;
    s.crotchY += dy;

    s.neckBase = {s.dx, s.shoulderY + 1};
    s.head = {s.dx + pose.sway * 2.f + pose.turn * 2.f, -148.f + dy + pose.slump * 6.f};
    if (f) s.head.y += 1.f;
    s.headTilt = pose.sway * 4.f + pose.slump * 7.f + pose.danceBeat * pose.dance * 6.f;

    const float upper = f ? 21.f : 23.f, fore = f ? 20.f : 21.f;
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.f : 1.f;
        s.shoulder[i] = {s.dx + side * (s.shoulderHalf - 3.5f), s.shoulderY + 4};
        float a1 = 7, a2 = 5;
        // Arms swing against the legs.
        float swing = std::sin(pose.phase + (i == 0 ? 0.f : kPi)) * pose.walk;
        a1 += swing * 9.f;
        a2 += std::fabs(swing) * 12.f;
        // A dance throws the arms up by turns.
        float up = (i == 0 ? 1.f : -1.f) * pose.danceBeat;
        a1 = Lerp(a1, 128.f + 30.f * up, pose.dance);
        a2 = Lerp(a2, 28.f, pose.dance);
        a1 = Lerp(a1, 150.f, pose.cheer);
        a2 = Lerp(a2, 15.f, pose.cheer);
        // Squared up: fists before the chin, the arm towards the rival punching out.
        if (pose.fight > 0) {
            float reach = i == pose.punchSide ? pose.punch : 0.f;
            a1 = Lerp(a1, Lerp(28.f, 84.f, reach), pose.fight);
            a2 = Lerp(a2, Lerp(-172.f, -6.f, reach), pose.fight);
        }
        // The right hand holds the ID card out in front of the chest.
        if (i == 1) {
            a1 = Lerp(a1, 35.f, pose.armRaise);
            a2 = Lerp(a2, -150.f, pose.armRaise);
        }
        a1 = Lerp(a1, 2.f, pose.slump);
        a2 = Lerp(a2, 2.f, pose.slump);
        s.elbow[i] = s.shoulder[i] + Dir(side, a1) * upper;
        s.hand[i] = s.elbow[i] + Dir(side, a1 + a2) * fore;

        // Legs: the feet stay on the ground while the hips move; a walking foot lifts.
        const float legX = side * (s.hipHalf - s.legW * 0.5f + (f ? -0.5f : 0.5f));
        s.hip[i] = {s.dx + legX, s.hipY + 3};
        float lift = pose.walk * std::max(0.f, std::sin(pose.phase + (i == 0 ? 0.f : kPi)));
        float stride = pose.turn * pose.walk * std::cos(pose.phase + (i == 0 ? 0.f : kPi)) * 9.f;
        float stance = side * 4.f * pose.fight;
        s.ankle[i] = {legX + stride + stance, -9.f - lift * 7.f};
        s.knee[i] =
            Vector2::Lerp(s.hip[i], s.ankle[i], 0.5f) + Vector2{side * (lift * 2.5f + 0.5f), -lift * 3};
    }
    return s;
}

} // namespace client_draw
