#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <array>
#include <cstdint>

namespace client_draw {

using engine::Color;
using engine::Vector2;

/// Which silhouette a body is drawn with.
enum class Build { female, male, edgy, hobo };

/// One worn garment as the garment block left it on its renderer.
struct Garment {
    bool shown = false;
    int variant = 0; ///< the style: its place in its own list (shorts count from 0)
    Color color{0.5f, 0.5f, 0.5f, 1.f};
};

/// The face as the face block wrote it into the body's property values.
struct Face {
    bool present = false; ///< the body renderer shows (else the head is drawn plain)
    Color skin = Color::Hex(0xEBBD98), blush = Color::Hex(0xE39A84), iris = Color::Hex(0x4A2C17);
    Color brows = Color::Hex(0x3B2516), nose = Color::Hex(0xEBBD98), hair = Color::Hex(0x3B2516);
    bool male = true;
    int eyeShape = 0, mouth = 0, browType = 0, browExpression = 0;
    int noseVariant = -1; ///< the nose shown, -1 none
    int hairVariant = -1; ///< the hair shown, -1 bald
    bool blink = false, drunk = false;
    Vector2 gaze; ///< eye direction, about -1..1 each way
};

/// Everything one body shows this frame.
struct Look {
    Build build = Build::male;
    Face face;
    Garment shoes, trousers, shorts, shirt, sweater, blazer, dress, hat;
    std::array<Garment, 3> accessories;
    bool idCard = false; ///< the card in the client's hand is out
};

/// How the body moves this frame, from its animation and from how its object moves.
struct Pose {
    float walk = 0;  ///< 0 standing .. 1 walking
    float phase = 0; ///< stride angle in radians
    float sway = 0;  ///< idle sway, about -1..1 (a drunk sways the widest)
    float armRaise = 0, cheer = 0, slump = 0, bounce = 0;
    float fight = 0, punch = 0; ///< squared up, and the punching arm's reach
    float dance = 0, danceBeat = 0;
    float turn = 0;    ///< -1 facing the screen's left .. 1 its right
    bool back = false; ///< seen from behind
    int punchSide = 1; ///< 0 the screen-left arm, 1 the right one
    double time = 0;   ///< seconds, for particles and the homeless blink
    uint32_t seed = 0; ///< per client, so neighbours do not move in step
};

} // namespace client_draw
