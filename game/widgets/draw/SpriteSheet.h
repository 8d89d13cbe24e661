#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/SpriteLibrary.h"

#include <initializer_list>
#include <string>

/// Where the game's drawn sprites are registered: each a name, a size in reference pixels and the function
/// that draws it, all at the one scale the sprite renderers expect, so no screen's art sets its own.
class SpriteSheet {
public:
    /// Reference pixels to a world unit, for sprites shown by sprite renderers in the world.
    static constexpr float kPixelsPerUnit = 100;

    struct Entry {
        std::string name;
        engine::Vector2 size;
        engine::SpriteLibrary::DrawFn draw;
    };

    /// Registers one sprite; a later one of the same name takes its place.
    static void Add(std::string name, engine::Vector2 size, engine::SpriteLibrary::DrawFn draw);
    /// Registers one sprite that draws the same whenever it is drawn into the same box with the same tint
    /// (no clock, no text that may change): its drawing is kept from frame to frame.
    static void AddSteady(std::string name, engine::Vector2 size, engine::SpriteLibrary::DrawFn draw);
    /// Registers a table of sprites, in its order.
    static void Add(std::initializer_list<Entry> entries);
};
