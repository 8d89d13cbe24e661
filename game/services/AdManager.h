#pragma once

#include "game/util/SingleInstance.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

/// The advertisement layer of the door. Only what the shift uses exists so far: the gameplay footer and
/// the hint animation controller; rewarded videos come with the ad placements.
class AdManager : public SingleInstance<AdManager> {
public:
    engine::GameObject* gameplayFooter = nullptr; ///< the banner strip shown during a shift
    /// The swipe hint: bools "SwipeRight", "SwipeLeft" and "Hide".
    engine::Animator* hintSystem = nullptr;
};
