/*
 * Turns the JSON text of a level file into checked entries, then answers slot lookups and puts an
 * entry on a level and its controller. Text goes from Load to Parse, which sets up one EntryReader
 * per level object; Read checks single fields first, then compares fields with each other, and
 * Parse finally holds number, day and time against the slot. The first problem throws DataError,
 * so no partly filled catalog is returned. The lookups rely on the numbering Parse enforces: with
 * an x-ray record, two stored levels make three slots.
 */
#include "game/shift/LevelCatalog.h"

#include "game/shift/GameManager.h"
#include "engine/platform/DataError.h"
#include "engine/platform/JsonFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

using nlohmann::json;

namespace {

// The order must follow the values of LEVELTIME, which start at 1: Name and Parse both map index i
// to value i + 1, so "_INSIDE" at index 3 is value 4.
constexpr std::array<std::string_view, 4> kTimes{"_01_9pm", "_02_12am", "_03_3am", "_INSIDE"};

/// Reads one level object and reports every problem with the level and the field it is in.
class EntryReader {
public:
    EntryReader(const std::string& file, int position, const json& object)
        : file_(file), position_(position), object_(object) {}

    // Never returns, which is what lets callers use a value straight after a failed check has
    // called it. A nested field arrives with its path already built, giving a place such as "level
    // 4, field rules[0].icon"; an empty field names the level alone.
    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
        std::string place = "level " + std::to_string(position_);
        if (!field.empty()) place += ", field " + field;
        throw engine::DataError(file_, place, reason);
    }

    // Catches a misspelt optional field, which would otherwise be ignored and leave its default in
    // force without a word. A new field has to be added to the caller's list as well as read, or
    // files that use it are rejected.
    void CheckKeys(const json& o, const std::string& prefix,
                   std::initializer_list<std::string_view> known) const {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                Fail(prefix + it.key(), "unknown field");
    }

    // The result refers into the parsed document, so it is valid only as long as that document
    // lives. A field present with the value null passes here and is turned down by the caller's
    // type check.
    const json& Require(const json& o, const std::string& prefix, const char* name) const {
        auto it = o.find(name);
        if (it == o.end()) Fail(prefix + name, "missing");
        return *it;
    }

    int Int(const json& o, const std::string& prefix, const char* name) const {
        const json& v = Require(o, prefix, name);
        // JSON numbers keep their written kind: 5 passes, while 5.0 is held as a floating-point
        // value and fails although it is whole.
        if (!v.is_number_integer()) Fail(prefix + name, "must be a whole number");
        auto n = v.get<long long>();
        if (n < -1000000 || n > 1000000) Fail(prefix + name, "out of range");
        return static_cast<int>(n);
    }

    bool Bool(const json& o, const std::string& prefix, const char* name) const {
        const json& v = Require(o, prefix, name);
        if (!v.is_boolean()) Fail(prefix + name, "must be true or false");
        return v.get<bool>();
    }

    std::string String(const json& o, const std::string& prefix, const char* name) const {
        const json& v = Require(o, prefix, name);
        if (!v.is_string()) Fail(prefix + name, "must be a text");
        return v.get<std::string>();
    }

    template <class E>
    E Enum(const json& o, const std::string& prefix, const char* name, const char* what) const {
        std::string s = String(o, prefix, name);
        E out{};
        if (!Parse(s, out)) Fail(prefix + name, std::string("unknown ") + what + " \"" + s + "\"");
        return out;
    }

    LevelCatalog::Entry Read() const {
        if (!object_.is_object()) Fail("", "must be an object");
        CheckKeys(object_, "",
                  {"levelNo", "levelDay", "levelTime", "controller", "orden", "clientsInLevel", "accept",
                   "distancePeople", "bribeLevelTime", "messages", "rules"});
        // Starts from the defaults of Entry, and those are what remain for each optional field the
        // file leaves out.
        LevelCatalog::Entry e;
        e.levelNo = Int(object_, "", "levelNo");
        e.levelDay = Int(object_, "", "levelDay");
        e.levelTime = Enum<Level::LEVELTIME>(object_, "", "levelTime", "time of night");
        if (object_.contains("controller")) {
            e.controller = String(object_, "", "controller");
            const auto& kinds = LevelCatalog::controllerKinds;
            if (std::find(kinds.begin(), kinds.end(), e.controller) == kinds.end())
                Fail("controller", "unknown shift controller \"" + e.controller + "\"");
        }
        e.clientsInLevel = Int(object_, "", "clientsInLevel");
        if (e.clientsInLevel < 1 || e.clientsInLevel > LevelCatalog::kMaxClients)
            Fail("clientsInLevel", "must be from 1 to " + std::to_string(LevelCatalog::kMaxClients));
        e.accept = Bool(object_, "", "accept");
        if (object_.contains("distancePeople")) {
            // The object is const, so operator[] cannot insert a missing key and must not be
            // called for one; the contains test above is required.
            const json& v = object_["distancePeople"];
            if (!v.is_number()) Fail("distancePeople", "must be a number");
            double d = v.get<double>();
            // The queue stands behind the door, one place further back per client.
            if (!std::isfinite(d) || d >= 0 || d < -10)
                Fail("distancePeople", "must be below 0 and at least -10");
            e.distancePeople = static_cast<float>(d);
        }
        // Left out, the time stays at _02_12am, so a midnight level that never mentions a bribe
        // must still pass the bribe's queue check below.
        if (object_.contains("bribeLevelTime"))
            e.bribeLevelTime = Enum<Level::LEVELTIME>(object_, "", "bribeLevelTime", "time of night");

        const json& msgs = Require(object_, "", "messages");
        if (!msgs.is_array()) Fail("messages", "must be a list of texts");
        for (size_t i = 0; i < msgs.size(); ++i) {
            if (!msgs[i].is_string()) Fail("messages[" + std::to_string(i) + "]", "must be a text");
            e.messages.push_back(msgs[i].get<std::string>());
        }
        // Seven is a minimum: further keys are accepted and kept in file order.
        if (e.messages.size() < 7)
            Fail("messages", "needs seven message keys, has " + std::to_string(e.messages.size()));

        const json& rules = Require(object_, "", "rules");
        if (!rules.is_array()) Fail("rules", "must be a list of rules");
        if (rules.empty()) Fail("rules", "needs at least one rule");
        for (size_t i = 0; i < rules.size(); ++i) e.rules.push_back(ReadRule(rules[i], i));

        // Has to follow the reading of clientsInLevel and rules, since it compares the list with
        // both.
        ReadOrden(e);

        // With a queue of 6, an age rule for 3 clients and a fight give 3 + 1 = 4 and pass; an age
        // rule for 5 gives 6, which leaves nobody to let in and fails.
        int wrong = e.WrongClients();
        if (wrong >= e.clientsInLevel)
            Fail("rules", "makes " + std::to_string(wrong) + " clients wrong on a queue of " +
                              std::to_string(e.clientsInLevel) +
                              "; at least one client must be right to let in");
        if (e.HasRule(Rule::RuleType::fight) && e.clientsInLevel <= 5)
            Fail("rules", "a fight needs a queue of more than 5 clients, this level has " +
                              std::to_string(e.clientsInLevel));
        // The bribe comes after a client from the fourth place on has been decided.
        if (e.bribeLevelTime == e.levelTime && e.clientsInLevel <= 3)
            Fail("bribeLevelTime", "a bribe needs a queue of more than 3 clients, this level has " +
                                       std::to_string(e.clientsInLevel));
        return e;
    }

    // Ties the list to the controller kind in both directions: a TutorialManager level must have
    // it, and another kind must not. For those others `orden` stays empty.
    void ReadOrden(LevelCatalog::Entry& e) const {
        const bool tutorial = e.controller == "TutorialManager";
        if (!object_.contains("orden")) {
            if (tutorial) Fail("orden", "missing (a TutorialManager level lists who may enter)");
            return;
        }
        if (!tutorial) Fail("orden", "only a TutorialManager level has one");
        const json& list = object_["orden"];
        if (!list.is_array()) Fail("orden", "must be a list of true or false");
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_boolean()) Fail("orden[" + std::to_string(i) + "]", "must be true or false");
            e.orden.push_back(list[i].get<bool>());
        }
        if (static_cast<int>(e.orden.size()) != e.clientsInLevel)
            Fail("orden", "has " + std::to_string(e.orden.size()) + " entries for a queue of " +
                              std::to_string(e.clientsInLevel) + " clients");
        // The rule board is shown after the third decision, so a fourth client must come.
        if (e.orden.size() < 4) Fail("orden", "needs at least 4 clients");
        // For a queue of four, one to three entries may be true; 0 or 4 fails. The loop after it
        // still accepts an outfit rule whose characterNumber is 0.
        const auto admitted = std::count(e.orden.begin(), e.orden.end(), true);
        if (admitted == 0 || admitted == static_cast<long>(e.orden.size()))
            Fail("orden", "needs someone to let in and someone to turn away");
        for (size_t i = 0; i < e.rules.size(); ++i)
            if (e.rules[i].ruleType == Rule::RuleType::clothes && e.rules[i].characterNumber > 0)
                Fail("rules[" + std::to_string(i) + "]",
                     "a TutorialManager level makes only underage clients wrong: no outfit rule may make "
                     "a client wrong");
    }

    Rule ReadRule(const json& r, size_t index) const {
        // The trailing dot lets the shared readers append the field name, so a bad icon in the
        // third rule is reported as "rules[2].icon".
        std::string prefix = "rules[" + std::to_string(index) + "].";
        if (!r.is_object()) Fail("rules[" + std::to_string(index) + "]", "must be an object");
        CheckKeys(r, prefix, {"ruleType", "clotheType", "characterNumber", "colors", "icon"});
        Rule rule;
        rule.ruleType = Enum<Rule::RuleType>(r, prefix, "ruleType", "rule type");
        if (r.contains("clotheType"))
            rule.clotheType = Enum<Rule::ClotheType>(r, prefix, "clotheType", "garment");
        rule.characterNumber = Int(r, prefix, "characterNumber");
        if (rule.characterNumber < 0) Fail(prefix + "characterNumber", "must not be negative");
        if (r.contains("colors")) {
            const json& cols = r["colors"];
            if (!cols.is_array() || cols.empty())
                Fail(prefix + "colors", "must be a list of at least one colour");
            // A given list replaces whatever colours a new Rule starts with instead of adding to
            // them; without the field those starting colours stay.
            rule.colors.clear();
            for (size_t c = 0; c < cols.size(); ++c) {
                std::string field = prefix + "colors[" + std::to_string(c) + "]";
                if (!cols[c].is_string()) Fail(field, "must be a colour name");
                Rule::Colors col{};
                if (!Rule::Parse(cols[c].get<std::string>(), col))
                    Fail(field, "unknown colour \"" + cols[c].get<std::string>() + "\"");
                rule.colors.push_back(col);
            }
        }
        rule.iconRule.iconImage = String(r, prefix, "icon");
        if (rule.iconRule.iconImage.empty()) Fail(prefix + "icon", "must name an icon");
        return rule;
    }

    // Lets Enum serve both families of names: LEVELTIME names are looked up in LevelCatalog, the
    // others through the overloads of Rule::Parse. The choice is made at compile time, so the
    // branch not taken need not have a fitting overload.
    template <class E> static bool Parse(std::string_view s, E& out) {
        if constexpr (std::is_same_v<E, Level::LEVELTIME>)
            return LevelCatalog::Parse(s, out);
        else
            return Rule::Parse(s, out);
    }

private:
    // The reader holds references to the file name and the JSON object, so it must not outlive
    // either; Parse keeps both alive around each reader.
    const std::string& file_;
    int position_;
    const json& object_;
};

} // namespace

bool LevelCatalog::Entry::HasRule(Rule::RuleType t) const {
    return std::any_of(rules.begin(), rules.end(), [t](const Rule& r) { return r.ruleType == t; });
}

// Clothes rules for 1 and 2 clients, age rules for 2 and then 4, and one fight give 1 + 2 + 2 + 1
// = 6: the second age rule is passed over. Read relies on this sum to prove that somebody may
// enter.
int LevelCatalog::Entry::WrongClients() const {
    int wrong = 0;
    std::set<Rule::RuleType> counted;
    for (const Rule& r : rules) {
        switch (r.ruleType) {
        case Rule::RuleType::clothes:
            wrong += r.characterNumber;
            break;
        case Rule::RuleType::fight:
            // The insert succeeds only the first time a type is met, so a repeated fight adds
            // nothing. The fight's own characterNumber is not used.
            if (counted.insert(r.ruleType).second) wrong += 1;
            break;
        // A bonus rule makes nobody wrong, whatever its characterNumber says.
        case Rule::RuleType::bonus:
            break;
        default:
            if (counted.insert(r.ruleType).second) wrong += r.characterNumber;
        }
    }
    return wrong;
}

LevelCatalog LevelCatalog::Load(const std::filesystem::path& file) {
    return Parse(engine::JsonFile::ReadText(file), file.string());
}

LevelCatalog LevelCatalog::Parse(std::string_view text, const std::string& sourceName) {
    const json doc = engine::JsonFile::Parse(text, sourceName);
    if (!doc.is_object())
        throw engine::DataError(sourceName, "top level", "must be an object with \"levels\"");
    auto it = doc.find("levels");
    if (it == doc.end()) throw engine::DataError(sourceName, "field levels", "missing");
    if (!it->is_array() || it->empty())
        throw engine::DataError(sourceName, "field levels", "must be a list of at least one level");

    LevelCatalog catalog;
    // Read before the list because its mere presence decides how the levels below are numbered.
    if (auto x = doc.find("xRayLevel"); x != doc.end()) {
        // The one record every third slot shares; it takes each slot's number when it is played, so it is
        // written with the number of the first slot it fills.
        EntryReader reader(sourceName, 3, *x);
        Entry e = reader.Read();
        if (e.levelTime != Level::LEVELTIME::_INSIDE) reader.Fail("levelTime", "must be _INSIDE (xRayLevel)");
        if (e.levelNo != 3) reader.Fail("levelNo", "must be 3 (xRayLevel: the first slot it fills)");
        if (e.levelDay != 1) reader.Fail("levelDay", "must be 1 (xRayLevel: the first day it plays)");
        catalog.xRayLevel = std::move(e);
    }
    for (auto key = doc.begin(); key != doc.end(); ++key)
        if (key.key() != "levels" && key.key() != "xRayLevel")
            throw engine::DataError(sourceName, "field " + key.key(), "unknown field");

    // Levels are numbered by their slot and come three to a day: the level list, the saved keys and the
    // day's job offer all rely on it. With an x-ray record the list holds only the 9 pm and midnight
    // levels, since the x-ray night takes every third slot.
    const bool xraySlots = catalog.xRayLevel.has_value();
    int position = 0;
    for (size_t i = 0; i < it->size(); ++i) {
        // With an x-ray record, list items 0 to 4 get positions 1, 2, 4, 5 and 7, as the step that
        // would land on 3 or 6 moves on by one more. Without a record the position is simply i +
        // 1.
        position += 1;
        if (xraySlots && position % 3 == 0) position += 1;
        EntryReader reader(sourceName, position, (*it)[i]);
        Entry e = reader.Read();
        if (e.levelNo != position)
            reader.Fail("levelNo", "must be " + std::to_string(position) +
                                       (xraySlots ? " (its slot: the x-ray night takes every third)"
                                                  : " (its place in the list)"));
        // Integer division groups the positions by three: 1 to 3 give day 1, 4 gives 6 / 3 = 2,
        // and 7 gives 9 / 3 = 3.
        int day = (position + 2) / 3;
        if (e.levelDay != day)
            reader.Fail("levelDay",
                        "must be " + std::to_string(day) + " for level " + std::to_string(position));
        // Position 5 gives 4 % 3 = 1, the midnight slot. Slot 2 comes up only without an x-ray
        // record, and there a listed level may itself be _INSIDE.
        int slot = (position - 1) % 3;
        bool timeFits = slot == 0   ? e.levelTime == Level::LEVELTIME::_01_9pm
                        : slot == 1 ? e.levelTime == Level::LEVELTIME::_02_12am
                                    : e.levelTime == Level::LEVELTIME::_03_3am ||
                                          e.levelTime == Level::LEVELTIME::_INSIDE;
        if (!timeFits) {
            static constexpr std::array<const char*, 3> expected{"_01_9pm", "_02_12am", "_03_3am or _INSIDE"};
            reader.Fail("levelTime", std::string("must be ") + expected[static_cast<size_t>(slot)] +
                                         " in slot " + std::to_string(slot + 1) + " of the day");
        }
        catalog.levels.push_back(std::move(e));
    }
    // A day cut short would leave a slot of the list with no level to play.
    if (xraySlots && position % 3 != 2)
        throw engine::DataError(sourceName, "field levels",
                                "ends inside day " + std::to_string((position + 2) / 3) +
                                    ": every day needs its 9 pm and midnight levels");
    // With an x-ray record the list is now known to hold an even number of levels: four end at
    // position 5 and pass, three end at 4 and throw. SlotCount and AtSlot depend on that.
    return catalog;
}

int LevelCatalog::SlotCount() const {
    if (!xRayLevel) return static_cast<int>(levels.size());
    // The division comes first, turning levels into days: four listed levels are 4 / 2 = 2 days
    // and so 6 slots.
    return static_cast<int>(levels.size()) / 2 * 3;
}

// The pointer refers into this catalog, so it must not be kept beyond the catalog's life or across
// a change to its levels.
const LevelCatalog::Entry* LevelCatalog::AtSlot(int index) const {
    if (index < 0 || index >= SlotCount()) return nullptr;
    if (!xRayLevel) return &levels[static_cast<size_t>(index)];
    if (index % 3 == 2) return &*xRayLevel;
    // Skips the x-ray slots that the list does not hold: index 4 gives 4 / 3 * 2 + 4 % 3 = 3, the
    // fourth stored entry, which is level 5.
    return &levels[static_cast<size_t>(index / 3 * 2 + index % 3)];
}

// `controller` and `orden` are not put on either object here. A parsed x-ray record leaves number
// 3 and day 1 on the level whichever slot it was found for.
void LevelCatalog::Apply(const Entry& entry, Level& level, GameManager& manager) {
    level.levelNo = entry.levelNo;
    level.levelDay = entry.levelDay;
    level.levelTime = entry.levelTime;
    manager.clientsInLevel = entry.clientsInLevel;
    manager.accept = entry.accept;
    manager.distancePeople = entry.distancePeople;
    manager.bribeLevelTime = entry.bribeLevelTime;
    manager.messages = entry.messages;
    manager.rules = entry.rules;
}

int LevelCatalog::MaxClients() const {
    int most = 0;
    for (const Entry& e : levels) most = std::max(most, e.clientsInLevel);
    // The x-ray record is kept outside the list, so it has to be counted separately or a longer
    // x-ray queue would be missed. An empty catalog gives 0.
    if (xRayLevel) most = std::max(most, xRayLevel->clientsInLevel);
    return most;
}

std::string_view LevelCatalog::Name(Level::LEVELTIME t) {
    // A value of 0 would wrap round to a huge index, so the single upper bound catches values on
    // either side of the range and yields an empty name.
    auto i = static_cast<size_t>(t) - 1;
    return i < kTimes.size() ? kTimes[i] : std::string_view{};
}

// The match is exact, including case and the leading underscore. When nothing matches, `out` keeps
// its old value, so callers have to test the result, as Enum does before it returns.
bool LevelCatalog::Parse(std::string_view name, Level::LEVELTIME& out) {
    for (size_t i = 0; i < kTimes.size(); ++i)
        if (kTimes[i] == name) {
            out = static_cast<Level::LEVELTIME>(i + 1);
            return true;
        }
    return false;
}
