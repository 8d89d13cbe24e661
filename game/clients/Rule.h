#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// One rule of the night. The level's rule list says who may enter and, through `characterNumber`, how
/// many clients of the shift are made to break each rule. Whether a `clothes` rule names the colour a
/// garment must have or the colour that is refused depends on the level's board (`GameManager::accept`).
class Rule {
public:
    enum class RuleType {
        age = 0,
        fakeID = 1,
        drunk = 2,
        hobo = 3,
        clothes = 4,
        edgy = 5,
        fight = 6,
        bonus = 7,
        xrays = 8
    };
    enum class ClotheType {
        any = 0,
        shirts = 1,
        blazers = 2,
        pants = 3,
        shorts = 4,
        dresses = 5,
        All = 6,
        hats = 7
    };
    /// 0 to 12 index the shared clothes colour table; the last four stand for a group of colours.
    enum class Colors {
        white = 0,
        black = 1,
        grey = 2,
        red = 3,
        yellow = 4,
        limeGreen = 5,
        orange = 6,
        green = 7,
        cyan = 8,
        blue = 9,
        marineBlue = 10,
        purple = 11,
        pink = 12,
        any = 13,
        anyBlue = 14,
        anyGreen = 15,
        blackAndWhite = 16
    };

    /// The rule's icon. The art is procedural: `iconImage` is a sprite name the drawing code knows how to
    /// paint; empty means the rule has no icon (and so no board entry and no strip icon).
    struct Icon {
        std::string iconImage;
        bool empty() const { return iconImage.empty(); }
    };

    RuleType ruleType = RuleType::age;
    ClotheType clotheType = ClotheType::any;
    int characterNumber = 0;
    /// Only the first entry is read.
    std::vector<Colors> colors{Colors::white};
    Icon iconRule;

    Rule() = default;
    Rule(RuleType ruleT, ClotheType clotheT, int charNumber, std::vector<Colors> col, Icon icon)
        : ruleType(ruleT), clotheType(clotheT), characterNumber(charNumber), colors(std::move(col)),
          iconRule(std::move(icon)) {}

    /// The first colour, or `white` for an empty list (the default of a new rule).
    Colors color() const { return colors.empty() ? Colors::white : colors.front(); }

    /// The value names as written in the data files and used as localisation keys ("red", "shirts").
    static std::string_view Name(RuleType t);
    static std::string_view Name(ClotheType t);
    static std::string_view Name(Colors c);
    /// The value for a name; false when the name is unknown.
    static bool Parse(std::string_view name, RuleType& out);
    static bool Parse(std::string_view name, ClotheType& out);
    static bool Parse(std::string_view name, Colors& out);
};
