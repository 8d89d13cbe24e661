/*
 * Keeps one process-wide table of named drawing routines and paints them on request. Registering
 * fills the table, and drawing looks the name up and either runs the routine directly or, for a
 * steady sprite, goes through the painter's kept drawings. A name that cannot be drawn falls back
 * to a filled box.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/math/Hash64.h"
#include "engine/platform/Log.h"
#include "engine/render/Painter.h"

#include <map>
#include <set>

namespace engine {

namespace {
struct Registry {
    std::map<std::string, SpriteLibrary::Sprite, std::less<>> sprites;
    std::set<std::string, std::less<>> reported;
};
Registry& registry() {
    static Registry r;
    return r;
}
} // namespace

void SpriteLibrary::Register(std::string name, Sprite sprite) {
    // Forgetting an earlier report lets the name be logged again if it goes missing after a later
    // clear.
    registry().reported.erase(name);
    registry().sprites.insert_or_assign(std::move(name), std::move(sprite));
}

const SpriteLibrary::Sprite* SpriteLibrary::Find(std::string_view name) {
    auto& s = registry().sprites;
    auto it = s.find(name);
    return it == s.end() ? nullptr : &it->second;
}

bool SpriteLibrary::Draw(std::string_view name, Painter& painter, const Box& box, Color tint) {
    const Sprite* s = Find(name);
    if (s && s->draw) {
        if (!s->steady) {
            s->draw(painter, box, tint);
            return true;
        }
        // The key covers the name and every number passed to the routine, so a changed box or tint
        // gets a fresh drawing.
        uint64_t key = HashBytes(0x737072697465ull, name.data(), name.size());
        for (float v : {box.x, box.y, box.width, box.height, tint.r, tint.g, tint.b, tint.a})
            key = MixFloat(key, v);
        Painter::Kept kept(painter, key);
        if (!kept.replayed()) s->draw(painter, box, tint);
        return true;
    }
    if (!name.empty() && registry().reported.insert(std::string(name)).second)
        Log::Warning("SpriteLibrary: no sprite named \"" + std::string(name) + "\"; drawing a plain box");
    painter.FillRect(box, tint);
    return false;
}

void SpriteLibrary::Clear() {
    registry().sprites.clear();
    registry().reported.clear();
}

} // namespace engine
