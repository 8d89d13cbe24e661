#pragma once

#include <string>

namespace engine {
class Transform;
}

/// What a client needs from the shift: names from the names file, where refused clients walk to, and the
/// fight that starts when a fighter has come close to the door. Kept in one place so the client code
/// reads as the game describes it and the shift's classes are touched only here.
class ShiftLink {
public:
    static std::string RandomMaleName();
    static std::string RandomFemaleName();
    static std::string RandomLastName();
    /// The rejection goal of the scene's `GameController`, or null when there is none.
    static engine::Transform* RejectedGoal();
    /// A fighter finished a step: starts the fight when it is four places behind the door client and no
    /// fight has happened yet this shift.
    static void FighterArrived();
};
