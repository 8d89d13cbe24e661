#pragma once

#include "game/clients/draw/detail/FigureLook.h"

#include <array>
#include <vector>

namespace client_draw {

/// The joints of a posed body in the figure's centimetres: origin on the ground between the feet, y down
/// (so the head sits at about -150). Index 0 of a pair is the screen-left side, 1 the screen-right one.
struct Skeleton {
    bool female = false;
    float shoulderY = -113, waistY = -90, hipY = -70, crotchY = -57;
    float shoulderHalf = 23, waistHalf = 18, hipHalf = 19.5f;
    float armW = 9.5f, legW = 15, neckW = 11;
    float dx = 0; ///< sideways shift of the upper body (dancing hips)
    Vector2 neckBase, head;
    Vector2 headR{24, 26};
    float headTilt = 0; ///< degrees, clockwise
    std::array<Vector2, 2> shoulder, elbow, hand, hip, knee, ankle;

    /// Half the body's width at height `y` (shoulders, waist, hips).
    float HalfWidthAt(float y) const;
    /// The path of an arm (shoulder, elbow, hand) or a leg (hip, knee, ankle).
    std::vector<Vector2> Arm(int side) const { return {shoulder[side], elbow[side], hand[side]}; }
    std::vector<Vector2> Leg(int side) const { return {hip[side], knee[side], ankle[side]}; }

    /// A neck opening: `half` its half width, `depth` how far it dips (0 closed), a V or a round one.
    struct Neck {
        float half = 6, depth = 3;
        bool vee = false;
    };
    /// The outline of a torso garment from `top` down to `bottom`, `grow` wider than the body. A top at
    /// the shoulders follows them and opens at the neck; a lower top (a strapless dress) runs straight.
    std::vector<Vector2> Torso(float top, float bottom, float grow, Neck neck) const;
    std::vector<Vector2> Torso(float top, float bottom, float grow) const {
        return Torso(top, bottom, grow, Neck{});
    }

    static Skeleton Make(Build build, const Pose& pose);
};

} // namespace client_draw
