#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A snapshot of the state a layer of an `Animator` is playing, taken when it is asked for. It owns its
/// strings, so it stays valid after the animator moves on or changes its controller.
struct AnimatorStateInfo {
    std::string name;      ///< the state's own name, e.g. "Idle"
    std::string fullPath;  ///< "<layer name>.<state name>", e.g. "Base Layer.Idle"
    int shortNameHash = 0; ///< `Animator::StringToHash(name)`
    int fullPathHash = 0;  ///< `Animator::StringToHash(fullPath)`
    /// Time in the state as a fraction of its length. It grows past 1 when a state that does not loop has
    /// played to its end; in a looping state its integer part counts the loops played.
    float normalizedTime = 0;
    float length = 0;          ///< seconds of one pass at speed 1
    float speed = 1;           ///< the state's own speed
    float speedMultiplier = 1; ///< the value of the state's speed parameter, 1 when it has none
    bool loop = false;

    /// True for the state's name or its full path.
    bool IsName(std::string_view s) const { return !name.empty() && (s == name || s == fullPath); }
};

} // namespace engine
