#pragma once

#include "game/shift/Level.h"
#include "game/clients/Rule.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameManager;

/// The level records of the game as read from `data/levels.json`: for every level its number, night and
/// time of night, the kind of shift controller that runs it and that controller's configuration.
///
/// File format (one JSON object):
///
///     { "levels": [ { "levelNo": 1, "levelDay": 1, "levelTime": "_01_9pm",
///                     "controller": "GameManager",              (optional, the default; or
///                                                                   "TutorialManager" or
///                                                                   "TutorialFakeIdManager")
///                     "orden": [true, false, ...],               (TutorialManager only: whether each
///                                                                   client of its queue may enter)
///                     "clientsInLevel": 5, "accept": true,
///                     "distancePeople": -1.35,                   (optional)
///                     "bribeLevelTime": "_02_12am",              (optional; the night's bribe comes on
///                                                                   the level of that time, so "_INSIDE"
///                                                                   keeps a regular night without one)
///                     "messages": ["Welcome", ... seven keys],
///                     "rules": [ { "ruleType": "age", "characterNumber": 1, "icon": "rule_age",
///                                  "clotheType": "any",          (optional)
///                                  "colors": ["white"] } ] },    (optional)
///                 ... ],
///       "xRayLevel": { ... } }                              (optional)
///
/// With an "xRayLevel" record (levelTime "_INSIDE", numbered 3 on day 1, the first slot it fills) the x-ray
/// night takes the third slot of every day, and "levels" lists only the 9 pm and midnight levels,
/// numbered by their slot: 1, 2, 4, 5, 7, 8, ...
///
/// Loading checks everything a shift relies on, so that a broken file stops start-up with one clear
/// message (file, level, field, reason) instead of a crash or an unplayable night: every field present
/// and of its type, no unknown field, enum names known, levels numbered 1, 2, 3, ... three to a day in
/// the order 9 pm, midnight, 3 am (or the x-ray night in the third slot), at least seven message keys and
/// one rule, every rule with an icon name, fewer clients made wrong than the queue holds, a fight only on a
/// queue of more than five (the fighter is drawn from the sixth place on) and a bribe only on a queue of more
/// than three. A first tutorial ("TutorialManager") needs its "orden" of one entry per client, at least
/// four clients (it leads to the rule board after the third decision), someone to let in and someone to
/// turn away, and no outfit rule that makes a client wrong, since all its wrong clients are underage.
class LevelCatalog {
public:
    /// One level of the file.
    struct Entry {
        int levelNo = 0;
        int levelDay = 0;
        Level::LEVELTIME levelTime = Level::LEVELTIME::_01_9pm;
        std::string controller = "GameManager"; ///< the shift controller kind
        /// The first tutorial's queue: whether each client may enter (true) or is underage (false).
        std::vector<bool> orden;
        int clientsInLevel = 10;
        bool accept = true;
        float distancePeople = -1.35f;
        Level::LEVELTIME bribeLevelTime = Level::LEVELTIME::_02_12am;
        std::vector<std::string> messages;
        std::vector<Rule> rules;

        bool HasRule(Rule::RuleType t) const;
        /// How many clients the lineup makes wrong: the first rule of each type (every `clothes` rule)
        /// and one for a fight.
        int WrongClients() const;
    };

    /// The most clients a level may queue; the scene builds its client pool for the longest queue.
    static constexpr int kMaxClients = 40;
    /// The controller kinds the scene builder knows how to create.
    static inline std::vector<std::string> controllerKinds{"GameManager", "TutorialManager",
                                                           "TutorialFakeIdManager"};

    std::vector<Entry> levels;      ///< in slot order
    std::optional<Entry> xRayLevel; ///< the record of every third slot, if the file has one

    /// The number of slots of the level list: every day has three.
    int SlotCount() const;
    /// The record that plays in list index `index` (the x-ray record in every third slot when there is
    /// one); null outside the list.
    const Entry* AtSlot(int index) const;

    /// Reads and checks a level file. Throws `engine::DataError` naming the file.
    static LevelCatalog Load(const std::filesystem::path& file);
    /// Checks the text of a level file; `sourceName` names it in messages.
    static LevelCatalog Parse(std::string_view text, const std::string& sourceName);

    /// Puts a record on a level object's `Level` and `GameManager`.
    static void Apply(const Entry& entry, Level& level, GameManager& manager);

    /// The longest queue of any level.
    int MaxClients() const;

    static std::string_view Name(Level::LEVELTIME t);
    static bool Parse(std::string_view name, Level::LEVELTIME& out);
};
