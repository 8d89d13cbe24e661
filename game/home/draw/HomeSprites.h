#pragma once

/// Every procedural sprite of the home screens: the room and its decorations, the bouncer's look and the
/// home controls. Registering again replaces the same sprites.
class HomeSprites {
public:
    static void Register();
};
