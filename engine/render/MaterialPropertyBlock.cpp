/*
 * Stores named shader values in one flat list, where an entry is identified by its name and kind
 * together. Setters go through Slot, which finds or adds the entry, while typed getters and Has
 * checks go through Find, which never adds one. Because Slot is the only place that appends, a
 * name and kind pair occurs at most once, and comparison relies on that.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

namespace engine {

const MaterialPropertyBlock::Entry* MaterialPropertyBlock::Find(std::string_view name, Kind kind) const {
    for (const Entry& e : entries_)
        if (e.kind == kind && e.name == name) return &e;
    return nullptr;
}

// The returned reference is good only until the next call that adds an entry, since growing the
// vector can move its contents. Callers here write through it at once.
MaterialPropertyBlock::Entry& MaterialPropertyBlock::Slot(std::string_view name, Kind kind) {
    for (Entry& e : entries_)
        if (e.kind == kind && e.name == name) return e;
    entries_.push_back(Entry{std::string(name), kind, {}, {}});
    return entries_.back();
}

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
    Slot(name, Kind::Color).value = {value.r, value.g, value.b, value.a};
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    // The unused components are set to zero because operator== compares the whole vector.
    Slot(name, Kind::Float).value = {value, 0, 0, 0};
}

void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) {
    Slot(name, Kind::Vector).value = value;
}

void MaterialPropertyBlock::SetTexture(std::string_view name, std::string_view texture) {
    // Makes an owned copy, so the caller's text need not outlive the call.
    Slot(name, Kind::Texture).texture = std::string(texture);
}

Color MaterialPropertyBlock::GetColor(std::string_view name, Color fallback) const {
    const Entry* e = Find(name, Kind::Color);
    return e ? Color{e->value.x, e->value.y, e->value.z, e->value.w} : fallback;
}

float MaterialPropertyBlock::GetFloat(std::string_view name, float fallback) const {
    const Entry* e = Find(name, Kind::Float);
    return e ? e->value.x : fallback;
}

// Integers share the Float kind, so this also reads values set by SetFloat and drops the fraction:
// 2.9 gives 2. Whole numbers beyond 2^24 may already have been rounded when stored.
int MaterialPropertyBlock::GetInt(std::string_view name, int fallback) const {
    const Entry* e = Find(name, Kind::Float);
    return e ? static_cast<int>(e->value.x) : fallback;
}

Vector4 MaterialPropertyBlock::GetVector(std::string_view name, Vector4 fallback) const {
    const Entry* e = Find(name, Kind::Vector);
    return e ? e->value : fallback;
}

// Returns a copy, which stays valid after the block changes.
std::string MaterialPropertyBlock::GetTexture(std::string_view name, std::string_view fallback) const {
    const Entry* e = Find(name, Kind::Texture);
    return e ? e->texture : std::string(fallback);
}

bool MaterialPropertyBlock::HasColor(std::string_view name) const {
    return Find(name, Kind::Color) != nullptr;
}
bool MaterialPropertyBlock::HasFloat(std::string_view name) const {
    return Find(name, Kind::Float) != nullptr;
}
bool MaterialPropertyBlock::HasVector(std::string_view name) const {
    return Find(name, Kind::Vector) != nullptr;
}
bool MaterialPropertyBlock::HasTexture(std::string_view name) const {
    return Find(name, Kind::Texture) != nullptr;
}

bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
}

// Merges by name and kind: a float copied in replaces a float of the same name but leaves a colour
// of that name alone.
void MaterialPropertyBlock::CopyFrom(const MaterialPropertyBlock& other) {
    if (&other == this) return;
    for (const Entry& e : other.entries_) {
        Entry& slot = Slot(e.name, e.kind);
        slot.value = e.value;
        slot.texture = e.texture;
    }
}

// Equal sizes and unique name and kind pairs make a one-way lookup enough: if every entry here has
// a match in the other block, that block has no room for an extra one.
bool MaterialPropertyBlock::operator==(const MaterialPropertyBlock& other) const {
    if (entries_.size() != other.entries_.size()) return false;
    for (const Entry& e : entries_) {
        const Entry* o = other.Find(e.name, e.kind);
        if (!o || !(o->value == e.value) || o->texture != e.texture) return false;
    }
    return true;
}

} // namespace engine
