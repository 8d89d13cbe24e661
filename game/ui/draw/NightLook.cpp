/*
 * Fills in the complete set of colours and amounts for one time of night, and maps a backdrop's
 * sprite name to that time. The two halves chain: FromSprite turns a name into a Time, and For
 * turns the Time into a NightLook returned by value. Nothing is cached or shared, so a caller may
 * alter its copy freely, and both calls give the same answer for the same input.
 */
#include "game/ui/draw/NightLook.h"

using engine::Color;

// Starts from the struct's default member values and overwrites them per case, so a field that a
// case leaves out keeps its default from the header. A new field therefore needs a sensible
// default there or a line in each case. The colours have no default spelled out in the struct,
// which is why each case sets them all.
NightLook NightLook::For(Time time) {
    NightLook l;
    l.time = time;
    switch (time) {
    // Wet, mist and rain are not set here or at midnight, so both streets stay dry and clear at
    // the default 0.
    case Time::Evening9pm:
        l.skyTop = Color::Hex(0x1b1446);
        l.skyMid = Color::Hex(0x5a2f7a);
        l.skyHorizon = Color::Hex(0xf08a5d);
        l.haze = Color::Hex(0xffb27a, 0.55f);
        l.moon = Color::Hex(0xfff1c9);
        l.moonX = 0.64f;
        l.moonY = 0.36f;
        l.moonRadius = 26;
        l.moonPhase = 0.72f;
        l.stars = 0.25f;
        l.litWindows = 0.75f;
        l.window = Color::Hex(0xffd27a);
        l.buildingNear = Color::Hex(0x3a2a55);
        l.buildingFar = Color::Hex(0x4b3068);
        l.brick = Color::Hex(0x8a3b3b);
        l.mortar = Color::Hex(0x5a2430);
        l.pavement = Color::Hex(0x6d5f78);
        l.pavementFar = Color::Hex(0x8f6f86);
        l.road = Color::Hex(0x3b3348);
        l.curb = Color::Hex(0xa898a8);
        l.neonA = Color::Hex(0xff4fa3);
        l.neonB = Color::Hex(0xffd34f);
        l.lamp = Color::Hex(0xffc76b);
        break;
    case Time::Midnight:
        l.skyTop = Color::Hex(0x050a24);
        l.skyMid = Color::Hex(0x0d1f55);
        l.skyHorizon = Color::Hex(0x2a4a9a);
        l.haze = Color::Hex(0x6f8dff, 0.35f);
        l.moon = Color::Hex(0xf4f6ff);
        l.moonX = 0.67f;
        l.moonY = 0.3f;
        l.moonRadius = 40;
        // Zero is a full disc, the opposite end from the evening's 0.72, which is a thin crescent.
        l.moonPhase = 0;
        l.stars = 1;
        l.litWindows = 0.45f;
        l.window = Color::Hex(0xffe39a);
        l.buildingNear = Color::Hex(0x141b3d);
        l.buildingFar = Color::Hex(0x1b2752);
        l.brick = Color::Hex(0x5e2a3d);
        l.mortar = Color::Hex(0x33172a);
        l.pavement = Color::Hex(0x3a3d5c);
        l.pavementFar = Color::Hex(0x46507a);
        l.road = Color::Hex(0x1e2136);
        l.curb = Color::Hex(0x7a7f9e);
        l.neonA = Color::Hex(0x3cf2ff);
        l.neonB = Color::Hex(0xff3cc8);
        l.lamp = Color::Hex(0xfff0c0);
        break;
    case Time::Late3am:
        l.skyTop = Color::Hex(0x02080c);
        l.skyMid = Color::Hex(0x08232b);
        l.skyHorizon = Color::Hex(0x1f5352);
        l.haze = Color::Hex(0x8fd1c4, 0.4f);
        l.moon = Color::Hex(0xcfe8e0);
        l.moonX = 0.62f;
        l.moonY = 0.66f;
        l.moonRadius = 30;
        l.moonPhase = 0.35f;
        l.stars = 0.1f;
        // One window in ten, down from 0.75 in the evening and 0.45 at midnight.
        l.litWindows = 0.1f;
        l.window = Color::Hex(0xd9a85a);
        l.buildingNear = Color::Hex(0x0b1c22);
        l.buildingFar = Color::Hex(0x143038);
        l.brick = Color::Hex(0x4a2a2e);
        l.mortar = Color::Hex(0x23161a);
        l.pavement = Color::Hex(0x26393d);
        l.pavementFar = Color::Hex(0x3d5a5a);
        l.road = Color::Hex(0x101c20);
        l.curb = Color::Hex(0x5f7c7c);
        l.neonA = Color::Hex(0x7dff6a);
        l.neonB = Color::Hex(0xff5a5a);
        l.lamp = Color::Hex(0xc8fff0);
        l.wet = 1;
        l.mist = 0.8f;
        l.rain = 1;
        break;
    // Moon position, radius and phase keep their defaults here; wet is 0.6 with rain left at 0, so
    // the floor shines without drizzle.
    case Time::Inside:
        l.skyTop = Color::Hex(0x07020f);
        l.skyMid = Color::Hex(0x1a0630);
        l.skyHorizon = Color::Hex(0x4a0f5e);
        l.haze = Color::Hex(0xff4fd8, 0.35f);
        l.moon = Color::Hex(0xffffff);
        l.stars = 0;
        l.litWindows = 0;
        l.window = Color::Hex(0xffffff);
        l.buildingNear = Color::Hex(0x120720);
        l.buildingFar = Color::Hex(0x1d0b33);
        l.brick = Color::Hex(0x1d0b33);
        l.mortar = Color::Hex(0x12061f);
        l.pavement = Color::Hex(0x1a1030);
        l.pavementFar = Color::Hex(0x2a1448);
        l.road = Color::Hex(0x0e0818);
        l.curb = Color::Hex(0x3a2a5a);
        l.neonA = Color::Hex(0xff3cf0);
        l.neonB = Color::Hex(0x36e0ff);
        l.lamp = Color::Hex(0xffffff);
        l.wet = 0.6f;
        break;
    }
    return l;
}

// Compares whole names, case included. "backdrop_9pm" has no test of its own: it reaches the last
// return, as do an empty or misspelt name.
NightLook::Time NightLook::FromSprite(std::string_view sprite) {
    if (sprite == "backdrop_12am") return Time::Midnight;
    if (sprite == "backdrop_3am") return Time::Late3am;
    if (sprite == "backdrop_inside") return Time::Inside;
    return Time::Evening9pm;
}
