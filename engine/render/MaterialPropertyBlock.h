#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Named shader values for one renderer: colours, vectors, floats and texture names, as a material reads
/// them ("_SkinColor", "_Offsets_A", "_Drunk", "_MainTex"). A renderer keeps its own copy, so every client
/// can share one material and differ only in these values.
///
/// Each kind has its own names: a colour and a float may both be called "_Drunk" without meeting. Setting a
/// name again replaces its value. Reading a missing name gives the kind's zero (clear colour, 0, zero
/// vector, empty texture name) unless a fallback is given; `Has...` tells the two apart.
class MaterialPropertyBlock {
public:
    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetVector(std::string_view name, Vector4 value);
    /// The art is procedural, so a texture is the name of an image the drawing code knows how to make.
    void SetTexture(std::string_view name, std::string_view texture);

    Color GetColor(std::string_view name, Color fallback = Color::clear()) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    Vector4 GetVector(std::string_view name, Vector4 fallback = {}) const;
    std::string GetTexture(std::string_view name, std::string_view fallback = {}) const;

    bool HasColor(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    bool HasVector(std::string_view name) const;
    bool HasTexture(std::string_view name) const;
    /// Whether any kind holds this name.
    bool HasProperty(std::string_view name) const;

    /// Removes every value.
    void Clear() { entries_.clear(); }
    bool IsEmpty() const { return entries_.empty(); }
    /// The number of values of all kinds.
    size_t size() const { return entries_.size(); }
    /// Copies every value of `other` over this block's, keeping the names `other` does not have.
    void CopyFrom(const MaterialPropertyBlock& other);

    /// Same values under the same names, whatever order they were set in.
    bool operator==(const MaterialPropertyBlock& other) const;

private:
    enum class Kind { Color, Float, Vector, Texture };
    struct Entry {
        std::string name;
        Kind kind;
        Vector4 value; ///< colours as (r, g, b, a), floats in x
        std::string texture;
    };

    const Entry* Find(std::string_view name, Kind kind) const;
    Entry& Slot(std::string_view name, Kind kind);

    // A block holds a handful of values, so a flat list searched in order beats any map.
    std::vector<Entry> entries_;
};

} // namespace engine
