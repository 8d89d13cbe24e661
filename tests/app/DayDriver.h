#pragma once

// A bot that plays the game from its first launch through the pipe, as a player would: only `dump`,
// `click`, `touch`, `swipe`, `wait` and `ad`. It plays perfectly, keeps its own account of what every shift
// must score, and records what the game reported at each shift's end.
#include "tests/app/PipedGame.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace app_test {

class DayDriver {
public:
    /// What one finished shift showed at its end, beside what the bot's decisions earn.
    struct Shift {
        int levelNo = 0;
        std::string levelTime;
        int score = 0;
        int expected = 0; ///< +2 for every correct client let in, every x-ray pair found and every fight won
        bool fought = false, bribed = false, scanned = false, tutorial = false;
    };
    /// A finished bonus level: its results and the money it paid.
    struct Bonus {
        int moneyBefore = 0, moneyAfter = 0;
        std::string tutorialSeen; ///< the bonus tutorial's panels the bot met, in order
    };

    std::vector<Shift> shifts;
    std::vector<Bonus> bonuses;
    std::vector<std::string>
        tutorialSteps;   ///< every step of the door tutorials met, once each time it changed
    std::string failure; ///< why the bot stopped early, or empty
    nlohmann::json last;

    explicit DayDriver(PipedGame& game) : game_(game) {}

    /// Plays until `homeVisits` returns to the home screen have happened (the first launch's tutorial shift
    /// ends in one), or `maxSteps` looks at the dump have been taken.
    bool PlayUntilHome(int homeVisits, int maxSteps = 6000) {
        for (int step = 0; step < maxSteps; ++step) {
            if (!Look()) return false;
            const std::string screen = last.value("screen", "");
            if (screen == "home") {
                if (!atHome_) homes_ += 1;
                atHome_ = true;
                if (homes_ >= homeVisits) return true;
                // The first visit home has its tutorial, whose hand points at the shop: open it, close it.
                if (Has("MainCanvas/Home/Shop/Window/BtnClose"))
                    Click("MainCanvas/Home/Shop/Window/BtnClose");
                else if (Has("MainCanvas/Home/Bottom/Controls/BtnPlay"))
                    Click("MainCanvas/Home/Bottom/Controls/BtnPlay");
                else if (Has("MainCanvas/Home/Panel/RightButtons/BtnUpgrade"))
                    Click("MainCanvas/Home/Panel/RightButtons/BtnUpgrade");
                // Windows slide in and out: look again once they have.
                Wait(1);
                continue;
            }
            atHome_ = false;
            if (!Act(screen)) return false;
        }
        failure = "the bot ran out of steps on screen " + last.value("screen", "?") + ", controls " +
                  last["controls"].dump();
        return false;
    }

private:
    bool Look() {
        last = game_.Dump();
        if (!last.is_object()) {
            failure = "the game stopped answering";
            return false;
        }
        const auto& t = last["tutorial"];
        const std::string step = t.is_string() ? t.get<std::string>() : "";
        if (step != lastStep_ && !step.empty()) tutorialSteps.push_back(step);
        lastStep_ = step;
        return true;
    }
    bool Has(const std::string& path) const {
        const auto& c = last["controls"];
        return std::find(c.begin(), c.end(), path) != c.end();
    }
    void Click(const std::string& path) { game_.Send({{"op", "click"}, {"path", path}}); }
    void Wait(double s) { game_.Send({{"op", "wait"}, {"seconds", s}}); }
    /// Frames, not game time: the bonus tutorial stops game time until the finger is lifted.
    void Frames(int n) { game_.Send({{"op", "frames"}, {"n", n}}); }
    void Tap(int x, int y) {
        game_.Send({{"op", "touch"}, {"phase", "down"}, {"x", x}, {"y", y}});
        game_.Send({{"op", "touch"}, {"phase", "up"}, {"x", x}, {"y", y}});
    }

    bool Act(const std::string& screen) {
        if (Has("DialogCanvas/Dialog/Card/BtnOK")) {
            Click("DialogCanvas/Dialog/Card/BtnOK");
            return true;
        }
        if (screen == "phone") {
            // The day's first offer, or the next one when the first asks for a video.
            if (Has("MainCanvas/PhoneView/Screen/Phone/BtnApplyGreen"))
                Click("MainCanvas/PhoneView/Screen/Phone/BtnApplyGreen");
            else if (Has("MainCanvas/PhoneView/Screen/Phone/Arrows/BtnNextJob"))
                Click("MainCanvas/PhoneView/Screen/Phone/Arrows/BtnNextJob");
            Wait(0.5);
            return true;
        }
        if (screen == "gift" && Has("GiftCanvas/GiftScreen/Unlocked/LooseIt/BtnLooseIt")) {
            Click("GiftCanvas/GiftScreen/Unlocked/LooseIt/BtnLooseIt");
            return true;
        }
        if (last.contains("bonus")) return PlayBonus();
        if (screen == "results" || screen == "earnings") return LeaveResults();
        if (screen == "gameplay") return PlayDoor();
        Wait(0.25);
        return true;
    }

    bool LeaveResults() {
        EndShiftIfOver();
        for (const char* window : {"ScoreWindow", "ScoreWindowBonus"}) {
            const std::string base = std::string("MainCanvas/") + window;
            if (Has(base + "/Results/BtnContinue")) {
                Click(base + "/Results/BtnContinue");
                return true;
            }
            if (Has(base + "/Earnings/BtnNext")) {
                if (std::string(window) == "ScoreWindowBonus" && !bonuses.empty())
                    bonuses.back().moneyAfter = last.value("money", 0);
                Click(base + "/Earnings/BtnNext");
                return true;
            }
        }
        Wait(0.25);
        return true;
    }

    /// Records the shift once its end shows.
    void EndShiftIfOver() {
        const auto& shift = last["shift"];
        if (!shift.is_object() || !shift["isGameOver"].get<bool>() || !current_.levelNo) return;
        current_.score = shift["score"].get<int>();
        shifts.push_back(current_);
        current_ = {};
    }

    bool PlayDoor() {
        const auto& shift = last["shift"];
        if (!shift.is_object()) return Wait(0.2), true;
        if (shift["isGameOver"].get<bool>()) {
            EndShiftIfOver();
            Wait(0.25);
            return true;
        }
        if (!current_.levelNo && last["level"].is_object()) {
            current_.levelNo = last["level"]["levelNo"].get<int>();
            current_.levelTime = last["level"]["levelTime"].get<std::string>();
            decided_ = -1;
        }
        if (Has("MainCanvas/RulesWindow/BtnClose")) {
            Click("MainCanvas/RulesWindow/BtnClose");
            return true;
        }
        const auto& t = last["tutorial"];
        const std::string step = t.is_string() ? t.get<std::string>() : "";
        if (!step.empty()) current_.tutorial = true;
        if (step == "Rules") return Click("MainCanvas/Gameplay/HUD/BtnRules"), true;
        if (step == "ID") return Click("MainCanvas/Gameplay/HUD/BtnID"), true;
        if (last["fight"]["on"].get<bool>()) {
            const auto& fighters = last["fight"]["fighters"];
            if (fighters.empty()) return Wait(0.1), true;
            const auto& rect = shift["queue"][fighters[0].get<size_t>()]["rect"];
            if (!rect.is_object()) return Wait(0.1), true;
            current_.fought = true;
            Tap(rect["x"].get<int>() + rect["w"].get<int>() / 2,
                rect["y"].get<int>() + rect["h"].get<int>() / 2);
            return true;
        }
        if (last["bribe"]["happening"].get<bool>()) {
            if (!Has("MainCanvas/BribeCanvas/Panel/BtnYes")) return Wait(0.2), true;
            current_.bribed = true;
            Click("MainCanvas/BribeCanvas/Panel/BtnYes");
            game_.Send({{"op", "ad"}, {"result", "watched"}});
            return true;
        }
        if (last["xray"]["on"].get<bool>()) return Scan();
        if (!shift["ready"].get<bool>()) return Wait(0.1), true;
        const int at = shift["peopleAttended"].get<int>();
        if (at == decided_) return Wait(0.1), true; // the last decision is still on its way
        const auto& client = shift["queue"][at];
        const bool correct = client["correct"].get<bool>();
        if (correct) current_.expected += 2;
        decided_ = at;
        game_.Send({{"op", "swipe"}, {"dir", correct ? "right" : "left"}});
        return true;
    }

    /// Moves the lens over the door client in steps the scan can follow, tapping twice at every stop, until
    /// the weapon shows.
    bool Scan() {
        const auto& shift = last["shift"];
        const int at = shift["peopleAttended"].get<int>();
        const auto& queue = shift["queue"];
        // Inside the club the pair's weapon carrier may be either of the two.
        for (int k : {at, at + 1}) {
            if (k >= static_cast<int>(queue.size()) || !queue[k]["isXRays"].get<bool>()) continue;
            const auto& rect = queue[k]["rect"];
            if (!rect.is_object()) continue;
            const int x0 = rect["x"].get<int>(), y0 = rect["y"].get<int>();
            const int w = rect["w"].get<int>(), h = rect["h"].get<int>();
            for (int y = y0; y <= y0 + h; y += 24)
                for (int x = x0; x <= x0 + w; x += 24) {
                    Tap(x, y);
                    Tap(x, y);
                    nlohmann::json d = game_.Dump();
                    if (!d.is_object()) return failure = "the game stopped during a scan", false;
                    if (d["xray"]["found"].get<bool>() || !d["xray"]["on"].get<bool>()) {
                        // Inside the club a found weapon turns the pair away for two points; at the street
                        // door the carrier is turned away and the score stays.
                        if (current_.levelTime == "_INSIDE") current_.expected += 2;
                        current_.scanned = true;
                        Wait(1.5);
                        return true;
                    }
                }
        }
        failure = "the lens found no weapon on the door client";
        return false;
    }

    /// The bonus level: the tutorial's hold and lift when it shows, then a finger held to the end.
    bool PlayBonus() {
        if (Has("MainCanvas/RulesWindow/BtnClose")) {
            bonuses.push_back({last.value("money", 0), 0, ""});
            Click("MainCanvas/RulesWindow/BtnClose");
            return true;
        }
        const auto& t = last["tutorial"];
        const std::string step = t.is_string() ? t.get<std::string>() : "";
        if (!bonuses.empty() && !step.empty()) bonuses.back().tutorialSeen += step + " ";
        if (step == "BonusLift") {
            game_.Send({{"op", "touch"}, {"phase", "up"}, {"x", 540}, {"y", 1200}});
            fingerDown_ = false;
            Frames(360);
            return true;
        }
        if (!fingerDown_) {
            game_.Send({{"op", "touch"}, {"phase", "down"}, {"x", 540}, {"y", 1200}});
            fingerDown_ = true;
        }
        Frames(30);
        if (const std::string screen = last.value("screen", "");
            screen == "results" || screen == "earnings") {
            game_.Send({{"op", "touch"}, {"phase", "up"}, {"x", 540}, {"y", 1200}});
            fingerDown_ = false;
            return LeaveResults();
        }
        return true;
    }

    PipedGame& game_;
    Shift current_;
    int decided_ = -1;
    int homes_ = 0;
    bool atHome_ = false;
    bool fingerDown_ = false;
    std::string lastStep_;
};

} // namespace app_test
