/*
 * Converts rule, garment and colour values to their data-file names and back. Each table is
 * indexed by the enum's numeric value, so its order must match the enum in the header:
 * `Colors::red` is 3 and reads "red" from slot 3. The `Name` and `Parse` overloads pick the table,
 * and two shared templates do the work.
 */
#include "game/clients/Rule.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 9> kRuleTypes{"age",  "fakeID", "drunk", "hobo", "clothes",
                                                     "edgy", "fight",  "bonus", "xrays"};
constexpr std::array<std::string_view, 8> kClotheTypes{"any",    "shirts",  "blazers", "pants",
                                                       "shorts", "dresses", "All",     "hats"};
constexpr std::array<std::string_view, 17> kColors{
    "white", "black",      "grey",   "red",  "yellow", "limeGreen", "orange",   "green",        "cyan",
    "blue",  "marineBlue", "purple", "pink", "any",    "anyBlue",   "anyGreen", "blackAndWhite"};

// A value outside the table gives an empty view; a negative one becomes a huge `size_t` and fails
// the same bound check.
template <class E, size_t N> std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    auto i = static_cast<size_t>(value);
    return i < N ? names[i] : std::string_view{};
}

template <class E, size_t N>
bool ParseOf(const std::array<std::string_view, N>& names, std::string_view s, E& out) {
    // The match is exact and case-sensitive: "All" gives 6, "all" gives nothing.
    for (size_t i = 0; i < N; ++i)
        if (names[i] == s) {
            out = static_cast<E>(i);
            return true;
        }
    // `out` keeps its earlier value on failure.
    return false;
}
} // namespace

std::string_view Rule::Name(RuleType t) {
    return NameOf(kRuleTypes, t);
}
std::string_view Rule::Name(ClotheType t) {
    return NameOf(kClotheTypes, t);
}
std::string_view Rule::Name(Colors c) {
    return NameOf(kColors, c);
}
bool Rule::Parse(std::string_view name, RuleType& out) {
    return ParseOf(kRuleTypes, name, out);
}
bool Rule::Parse(std::string_view name, ClotheType& out) {
    return ParseOf(kClotheTypes, name, out);
}
bool Rule::Parse(std::string_view name, Colors& out) {
    return ParseOf(kColors, name, out);
}
