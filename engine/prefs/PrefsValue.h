#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The three kinds of value the save store keeps. The names are the ones written to disk.
enum class PrefsKind { Int, Float, String };

/// One saved value; its alternative is its kind.
using PrefsValue = std::variant<int, float, std::string>;

inline PrefsKind KindOf(const PrefsValue& value) {
    return static_cast<PrefsKind>(value.index());
}

/// "int", "float" or "string".
inline std::string_view KindName(PrefsKind kind) {
    switch (kind) {
    case PrefsKind::Int:
        return "int";
    case PrefsKind::Float:
        return "float";
    case PrefsKind::String:
        return "string";
    }
    return "int";
}

} // namespace engine
