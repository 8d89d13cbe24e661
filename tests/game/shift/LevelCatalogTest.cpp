/*
 * Checks the parser that turns a levels file into a catalog, and the shipped file itself. The
 * error tests take a well-formed level, damage it, and compare the start of the raised message
 * with the expected text, so file, level and field must be named exactly. Slots count from 0 and
 * level numbers from 1, and with an x-ray record each third slot shares that one record instead of
 * having a level in the list.
 */
#include "game/shift/LevelCatalog.h"

#include "engine/platform/DataError.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::json;

/// One well-formed level; tests break one thing at a time.
json GoodLevel(int no = 1) {
    // Day and time follow from the number, three levels to a day. Number 3 gives day (3 + 2) / 3 =
    // 1 and the last time, and number 4 gives day 2 and the first time again.
    static const char* times[] = {"_01_9pm", "_02_12am", "_03_3am"};
    return json{
        {"levelNo", no},
        {"levelDay", (no + 2) / 3},
        {"levelTime", times[(no - 1) % 3]},
        {"clientsInLevel", 8},
        {"accept", true},
        {"messages", json::array({"a", "b", "c", "d", "e", "f", "g"})},
        {"rules", json::array({json{{"ruleType", "age"}, {"characterNumber", 1}, {"icon", "rule_age"}}})}};
}

std::string File(const json& levels) {
    return json{{"levels", levels}}.dump();
}

/// The message of the error the file raises, or "" when it loads.
std::string ErrorOf(const std::string& text) {
    // Only DataError is turned into text. Another exception leaves the function and fails the
    // test, so the parser has to report its faults in this one type.
    try {
        LevelCatalog::Parse(text, "levels.json");
    } catch (const engine::DataError& e) {
        return e.what();
    }
    return {};
}

TEST(LevelCatalog, TheGameLevelsFillTwentyDaysWithTheXRayNightInEveryThirdSlot) {
    LevelCatalog c = LevelCatalog::Load(std::string(VR_DATA_DIR) + "/levels.json");
    ASSERT_EQ(c.levels.size(), 40u) << "each day's 9 pm and midnight levels";
    // Asserted because the optional is dereferenced below.
    ASSERT_TRUE(c.xRayLevel.has_value());
    EXPECT_EQ(c.xRayLevel->levelTime, Level::LEVELTIME::_INSIDE);
    ASSERT_EQ(c.SlotCount(), 60);
    for (int i = 0; i < 60; ++i) {
        const LevelCatalog::Entry* e = c.AtSlot(i);
        ASSERT_NE(e, nullptr);
        // Slots 2, 5, 8 and so on must return the address of the one x-ray record, not a copy. The
        // other slots keep numbers that count the x-ray slots too, so slot 3 holds level 4 of day
        // 2.
        if (i % 3 == 2) {
            EXPECT_EQ(e, &*c.xRayLevel) << "slot " << i;
        } else {
            EXPECT_EQ(e->levelNo, i + 1);
            EXPECT_EQ(e->levelDay, i / 3 + 1);
        }
    }
    // One past the end gives null rather than wrapping round to the first day.
    EXPECT_EQ(c.AtSlot(60), nullptr);
    EXPECT_EQ(c.levels.front().clientsInLevel, 5);
    EXPECT_EQ(c.levels.back().clientsInLevel, 16);
    ASSERT_EQ(c.levels.front().rules.size(), 1u);
    EXPECT_EQ(c.levels.front().rules[0].ruleType, Rule::RuleType::age);
    // The list ends at level 59 because slot 59, the last one, belongs to the x-ray record. Its
    // slot is 58, which gives day 58 / 3 + 1 = 20 and the second time of the night.
    EXPECT_EQ(c.levels.back().levelNo, 59);
    EXPECT_EQ(c.levels.back().levelDay, 20);
    EXPECT_EQ(c.levels.back().levelTime, Level::LEVELTIME::_02_12am);

    // Each kind of rule arrives on its own night and stays in the mix afterwards.
    auto firstDay = [&](auto pred) {
        for (const auto& e : c.levels)
            if (pred(e)) return e.levelDay;
        // Days start at 1, so 0 for no match can equal none of the expected days and fails the
        // comparison.
        return 0;
    };
    // Builds the predicate for one rule type. The type is captured by value, since the parameter
    // is gone when the predicate runs.
    auto has = [](Rule::RuleType t) { return [t](const LevelCatalog::Entry& e) { return e.HasRule(t); }; };
    EXPECT_EQ(firstDay(has(Rule::RuleType::fakeID)), 1);
    EXPECT_EQ(c.levels[1].rules.size(), 2u) << "level 2 adds fake IDs";
    EXPECT_EQ(firstDay(has(Rule::RuleType::clothes)), 2);
    EXPECT_EQ(firstDay(has(Rule::RuleType::drunk)), 3);
    EXPECT_EQ(firstDay(has(Rule::RuleType::hobo)), 4);
    EXPECT_EQ(firstDay(has(Rule::RuleType::edgy)), 5);
    EXPECT_EQ(firstDay(has(Rule::RuleType::fight)), 6);
    EXPECT_EQ(firstDay(has(Rule::RuleType::xrays)), 7);
    EXPECT_EQ(firstDay([](const LevelCatalog::Entry& e) { return !e.accept; }), 8);
    int previous = 0;
    for (const auto& e : c.levels) {
        // Equal lengths are allowed; only a drop from one level to the next fails.
        EXPECT_GE(e.clientsInLevel, previous) << "queues never get shorter, level " << e.levelNo;
        previous = e.clientsInLevel;
        for (const Rule& r : e.rules) EXPECT_FALSE(r.iconRule.empty()) << "level " << e.levelNo;
    }
}

TEST(LevelCatalog, ReadsEveryFieldOfALevel) {
    json l = GoodLevel();
    l["distancePeople"] = -1.5;
    l["bribeLevelTime"] = "_03_3am";
    l["accept"] = false;
    // The braces around the single colour make a JSON array with one element, the form the parser
    // expects for colors.
    l["rules"].push_back(json{{"ruleType", "clothes"},
                              {"clotheType", "pants"},
                              {"colors", {"anyBlue"}},
                              {"characterNumber", 2},
                              {"icon", "rule_pants"}});
    LevelCatalog c = LevelCatalog::Parse(File(json::array({l})), "levels.json");
    const auto& e = c.levels.at(0);
    EXPECT_FLOAT_EQ(e.distancePeople, -1.5f);
    EXPECT_EQ(e.bribeLevelTime, Level::LEVELTIME::_03_3am);
    EXPECT_FALSE(e.accept);
    ASSERT_EQ(e.rules.size(), 2u);
    EXPECT_EQ(e.rules[1].clotheType, Rule::ClotheType::pants);
    EXPECT_EQ(e.rules[1].color(), Rule::Colors::anyBlue);
    EXPECT_EQ(e.rules[1].iconRule.iconImage, "rule_pants");
    // The age rule makes one client wrong and the outfit rule two, so the sum over both rules is
    // 3.
    EXPECT_EQ(e.WrongClients(), 3);
}

TEST(LevelCatalog, ABrokenFileNamesTheFileTheLevelAndTheField) {
    struct Case {
        const char* what;
        // Edits a fresh level in place, so the damage of one case does not carry over to the next.
        std::function<void(json&)> breakIt;
        const char* expected;
    };
    const Case cases[] = {
        {"unknown rule type", [](json& l) { l["rules"][0]["ruleType"] = "vampire"; },
         "levels.json: level 1, field rules[0].ruleType: unknown rule type \"vampire\""},
        {"colour outside the enum",
         [](json& l) {
             l["rules"].push_back(json{{"ruleType", "clothes"},
                                       {"clotheType", "shirts"},
                                       {"colors", {"magenta"}},
                                       {"characterNumber", 1},
                                       {"icon", "i"}});
         },
         "levels.json: level 1, field rules[1].colors[0]: unknown colour \"magenta\""},
        {"more wrong clients than places", [](json& l) { l["rules"][0]["characterNumber"] = 9; },
         "levels.json: level 1, field rules: makes 9 clients wrong on a queue of 8"},
        {"a fight on a short queue",
         [](json& l) {
             // Five is the longest queue that is still refused. The fight rule asks for 0 wrong
             // clients, so the total stays at 1 and the check on too many wrong clients cannot
             // fire first.
             l["clientsInLevel"] = 5;
             l["rules"].push_back(json{{"ruleType", "fight"}, {"characterNumber", 0}, {"icon", "i"}});
         },
         "levels.json: level 1, field rules: a fight needs a queue of more than 5 clients"},
        {"missing field", [](json& l) { l.erase("clientsInLevel"); },
         "levels.json: level 1, field clientsInLevel: missing"},
        {"missing rule field", [](json& l) { l["rules"][0].erase("icon"); },
         "levels.json: level 1, field rules[0].icon: missing"},
        {"misspelt field", [](json& l) { l["rules"][0]["charaterNumber"] = 1; },
         "levels.json: level 1, field rules[0].charaterNumber: unknown field"},
        {"too few messages", [](json& l) { l["messages"].erase(0); },
         "levels.json: level 1, field messages: needs seven message keys"},
        {"no rules", [](json& l) { l["rules"] = json::array(); },
         "levels.json: level 1, field rules: needs at least one rule"},
        {"wrong type", [](json& l) { l["accept"] = "yes"; },
         "levels.json: level 1, field accept: must be true or false"},
        {"time out of its slot", [](json& l) { l["levelTime"] = "_03_3am"; },
         "levels.json: level 1, field levelTime: must be _01_9pm"},
        {"day out of order", [](json& l) { l["levelDay"] = 2; },
         "levels.json: level 1, field levelDay: must be 1"},
        {"bribe on a tiny queue",
         [](json& l) {
             // Three clients still hold the one wrong client of the age rule, so the bribe is the
             // only thing at fault.
             l["clientsInLevel"] = 3;
             l["bribeLevelTime"] = "_01_9pm";
         },
         "levels.json: level 1, field bribeLevelTime: a bribe needs a queue of more than 3 clients"},
        {"unknown controller", [](json& l) { l["controller"] = "Boss"; },
         "levels.json: level 1, field controller: unknown shift controller \"Boss\""},
        {"tutorial without its queue", [](json& l) { l["controller"] = "TutorialManager"; },
         "levels.json: level 1, field orden: missing"},
        {"queue order on an ordinary level",
         [](json& l) {
             // No controller is set here, so the field is refused for being present, before its
             // length of 2 can matter.
             l["orden"] = json::array({true, false});
         },
         "levels.json: level 1, field orden: only a TutorialManager level has one"},
        {"tutorial queue of another length",
         [](json& l) {
             l["controller"] = "TutorialManager";
             l["orden"] = json::array({true, false, true});
         },
         "levels.json: level 1, field orden: has 3 entries for a queue of 8 clients"},
        {"tutorial with nobody to turn away",
         [](json& l) {
             l["controller"] = "TutorialManager";
             // Eight entries match the queue of 8, so the length check passes and the lack of a
             // false entry is what gets reported.
             l["orden"] = json::array({true, true, true, true, true, true, true, true});
         },
         "levels.json: level 1, field orden: needs someone to let in and someone to turn away"},
        {"tutorial with an outfit rule",
         [](json& l) {
             l["controller"] = "TutorialManager";
             // One false entry agrees with the one underage client, so this queue order is valid
             // and the outfit rule is left as the only fault.
             l["orden"] = json::array({true, false, true, true, true, true, true, true});
             l["rules"].push_back(json{{"ruleType", "clothes"},
                                       {"clotheType", "shirts"},
                                       {"colors", {"red"}},
                                       {"characterNumber", 1},
                                       {"icon", "i"}});
         },
         "levels.json: level 1, field rules[1]: a TutorialManager level makes only underage clients wrong"},
    };
    for (const Case& c : cases) {
        json l = GoodLevel();
        c.breakIt(l);
        std::string error = ErrorOf(File(json::array({l})));
        // Comparing from position 0 only means that the message must begin with the expected text;
        // more may follow it.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.what << ": got \"" << error << "\"";
    }
    // The text is 12 characters long, so the parser meets its end at column 13.
    EXPECT_EQ(ErrorOf("{\"levels\": [").rfind("levels.json: line 1, column 13: syntax error", 0), 0u);
    // A fault outside the list names the file and the field but no level.
    EXPECT_EQ(ErrorOf("{}"), "levels.json: field levels: missing");
    json second = GoodLevel(2);
    // The message names the place in the sequence, 2, and not the wrong number 3 found there.
    second["levelNo"] = 3;
    EXPECT_EQ(
        ErrorOf(File(json::array({GoodLevel(1), second}))).rfind("levels.json: level 2, field levelNo:", 0),
        0u);
}

TEST(LevelCatalog, WithAnXRayRecordTheListSkipsEveryThirdSlot) {
    json xray = GoodLevel(3);
    xray["levelTime"] = "_INSIDE";
    // Holds xray by reference, so the record must be complete before the first call and stay
    // unchanged after it.
    auto file = [&xray](const json& levels) { return json{{"levels", levels}, {"xRayLevel", xray}}.dump(); };
    LevelCatalog c = LevelCatalog::Parse(
        file(json::array({GoodLevel(1), GoodLevel(2), GoodLevel(4), GoodLevel(5)})), "levels.json");
    // Four listed levels and two x-ray slots make 6. Slot 3 is therefore the third entry of the
    // list, level 4.
    EXPECT_EQ(c.SlotCount(), 6);
    EXPECT_EQ(c.AtSlot(5), &*c.xRayLevel);
    EXPECT_EQ(c.AtSlot(3)->levelNo, 4);

    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    // A copy, because changing xray itself would also change the files that the lambda builds for
    // the other cases.
    json inside3am = xray;
    inside3am["levelTime"] = "_03_3am";
    // The first case shows that messages count slots and not list entries: the third entry stands
    // at level 4, since level 3 is the x-ray night. In the second case level 4 opens day 2 and
    // level 5 is absent, so the day is incomplete. The last case misspells the record's name by
    // one capital, which must be an error and not a file without an x-ray night.
    const Case cases[] = {
        {"a third-slot level beside the x-ray record",
         file(json::array({GoodLevel(1), GoodLevel(2), GoodLevel(3)})),
         "levels.json: level 4, field levelNo: must be 4"},
        {"a day cut short", file(json::array({GoodLevel(1), GoodLevel(2), GoodLevel(4)})),
         "levels.json: field levels: ends inside day 2"},
        {"an x-ray record that is not the inside night",
         json{{"levels", json::array({GoodLevel(1), GoodLevel(2)})}, {"xRayLevel", inside3am}}.dump(),
         "levels.json: level 3, field levelTime: must be _INSIDE"},
        {"an unknown top-level field",
         json{{"levels", json::array({GoodLevel(1)})}, {"xrayLevel", xray}}.dump(),
         "levels.json: field xrayLevel: unknown field"},
    };
    for (const Case& k : cases) {
        std::string error = ErrorOf(k.text);
        EXPECT_EQ(error.rfind(k.expected, 0), 0u) << k.what << ": got \"" << error << "\"";
    }
}

} // namespace
