#pragma once

#include <string>

namespace engine {
class Scene;
}

/// Opens the home screens of a built main scene directly, as the screen flow does when it reaches them:
/// QA runs (`--open`) and tests start from here.
class HomeScreens {
public:
    /// "home" (the room), "shop" (the room with the decorations shop open), "look" (the look window) or
    /// "gender" (the first-start choice). False, with nothing changed, for another name or a scene
    /// without the home screens.
    static bool Open(engine::Scene& scene, const std::string& which);
    /// The home screen: the room, its buttons and the look screen's manager; the home tutorial on top
    /// while it has not been played after the door tutorial.
    static bool OpenHome(engine::Scene& scene);
    /// The first-start gender choice.
    static bool OpenGenderChoice(engine::Scene& scene);
};
