/*
 * Hashes a figure's look and pose into one number by feeding the values through a running hash in
 * a fixed order, garments by way of MixGarment. A field that the drawing starts to read must be
 * mixed in here too, or a change to it would leave the key, and so the kept picture, as it was.
 */
#include "game/clients/draw/detail/FigureKey.h"

#include "engine/math/Hash64.h"

namespace client_draw {

namespace {

using engine::Mix;
using engine::MixFloat;

uint64_t MixColor(uint64_t h, const Color& c) {
    return MixFloat(MixFloat(MixFloat(MixFloat(h, c.r), c.g), c.b), c.a);
}

uint64_t MixGarment(uint64_t h, const Garment& g) {
    h = Mix(h, g.shown);
    // A hidden garment adds just its flag, so recolouring it leaves the key alone.
    if (!g.shown) return h;
    return MixColor(Mix(h, static_cast<uint64_t>(static_cast<uint32_t>(g.variant))), g.color);
}

} // namespace

uint64_t FigureKey(const Look& look, const Pose& pose) {
    uint64_t h = Mix(0x666967757265ull, static_cast<uint64_t>(look.build));
    const Face& f = look.face;
    h = Mix(h, f.present);
    for (const Color& c : {f.skin, f.blush, f.iris, f.brows, f.nose, f.hair}) h = MixColor(h, c);
    for (int v : {static_cast<int>(f.male), f.eyeShape, f.mouth, f.browType, f.browExpression, f.noseVariant,
                  f.hairVariant, static_cast<int>(f.blink), static_cast<int>(f.drunk)})
        h = Mix(h, static_cast<uint32_t>(v));
    h = MixFloat(MixFloat(h, f.gaze.x), f.gaze.y);
    for (const Garment* g : {&look.shoes, &look.trousers, &look.shorts, &look.shirt, &look.sweater,
                             &look.blazer, &look.dress, &look.hat})
        h = MixGarment(h, *g);
    for (const Garment& g : look.accessories) h = MixGarment(h, g);
    h = Mix(h, look.idCard);
    for (float v : {pose.walk, pose.phase, pose.armRaise, pose.cheer, pose.slump, pose.bounce, pose.fight,
                    pose.punch, pose.dance, pose.danceBeat, pose.turn})
        h = MixFloat(h, v);
    h = Mix(Mix(Mix(h, pose.back), static_cast<uint32_t>(pose.punchSide)), pose.seed);
    // Setting the lowest bit rules out 0, at the price of one bit of the hash.
    return h | 1;
}

} // namespace client_draw
