#pragma once

#include "engine/math/Color.h"

#include <string_view>

/// The colours and moods of one time of night, shared by the far backdrop and the street around the queue
/// so that both always agree. Each time is told apart at a glance: 9 pm is a dusky violet evening with the
/// last warm light at the horizon, midnight a deep clear blue with a full moon and the neon at its
/// brightest, 3 am a cold, misty, drizzly teal with a wet street; inside is the club's own dance floor.
struct NightLook {
    enum class Time { Evening9pm, Midnight, Late3am, Inside };

    Time time = Time::Evening9pm;
    engine::Color skyTop, skyMid, skyHorizon; ///< the sky from the top of the picture to the horizon
    engine::Color haze;                       ///< the light band along the horizon
    engine::Color moon;
    float moonX = 0.7f, moonY = 0.3f, moonRadius = 30; ///< in the far picture's unit box, radius in pixels
    float moonPhase = 0;                               ///< 0 full; towards 1 a thinner crescent
    float stars = 0;                                   ///< 0 none .. 1 a sky full of them
    float litWindows = 0.5f;                           ///< share of windows with a light on
    engine::Color window;                              ///< the light of a window
    engine::Color buildingNear, buildingFar;           ///< facades close by and on the skyline
    engine::Color brick, mortar;                       ///< the club's wall
    engine::Color pavement, pavementFar, road, curb;
    engine::Color neonA, neonB; ///< the club sign's two tubes
    engine::Color lamp;         ///< street lamp light
    float wet = 0;              ///< 0 dry .. 1 a shining wet street with reflections
    float mist = 0;             ///< fog over the far street
    float rain = 0;             ///< drizzle streaks

    static NightLook For(Time time);
    /// The time of night a backdrop sprite name stands for ("backdrop_9pm", "backdrop_12am",
    /// "backdrop_3am", "backdrop_inside"); 9 pm for any other name.
    static Time FromSprite(std::string_view sprite);
};
