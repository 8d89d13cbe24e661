/*
 * Forwards sprites to the engine's sprite library at one shared pixel scale; a table goes through
 * the single form entry by entry, so its order decides which duplicate name wins.
 */
#include "game/widgets/draw/SpriteSheet.h"

#include <utility>

void SpriteSheet::Add(std::string name, engine::Vector2 size, engine::SpriteLibrary::DrawFn draw) {
    engine::SpriteLibrary::Register(std::move(name), {size, kPixelsPerUnit, std::move(draw)});
}

void SpriteSheet::AddSteady(std::string name, engine::Vector2 size, engine::SpriteLibrary::DrawFn draw) {
    engine::SpriteLibrary::Register(std::move(name), {size, kPixelsPerUnit, std::move(draw), true});
}

void SpriteSheet::Add(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) Add(e.name, e.size, e.draw);
}
