#pragma once

#include "game/clients/People.h"
#include "game/door/InputManager.h"
#include "game/progression/LevelSelection.h"
#include "game/services/RatingPrompt.h"
#include "game/shift/GameManager.h"
#include "game/shift/Level.h"
#include "game/ui/RulesWindow.h"
#include "game/ui/TutorialManager.h"
#include "scenes/MainSceneBuilder.h"

#include "engine/input/Gesture.h"
#include "engine/locale/Localization.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "tests/support/GameGlobals.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Builds the real main scene headless, on the in-memory save store and a fixed seed, and steps it frame
/// by frame. Scenario tests derive from it and drive the game as the player would.
class SceneFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.f / 60.f;
    static constexpr uint64_t kSeed = 20261222;

    void SetUp() override {
        // Texts read as their keys unless the test brings its own; as in the game, the tables are in
        // place before the scene is built.
        testsupport::ResetGameGlobals(seed());
        InstallTexts();
        InstallServices();
        PrepareSave();
        scene_ = std::make_unique<engine::Scene>();
        refs_ = BuildMainScene(*scene_, Options());
    }

    void TearDown() override {
        scene_.reset();
        testsupport::ReleaseGameGlobals();
    }

    /// Installs the text tables the scene is built with; none by default.
    virtual void InstallTexts() {}
    /// Installs the services the scene is built with, after the globals' reset put the null ones in.
    virtual void InstallServices() {}
    /// Writes what the save store holds when the game starts; nothing by default.
    virtual void PrepareSave() {}
    /// The seed of the run; a test may override it to see another lineup.
    virtual uint64_t seed() const { return kSeed; }
    /// The data folder of the game, unless a test builds from its own levels.
    virtual MainSceneOptions Options() const {
        MainSceneOptions o;
        o.dataDir = VR_DATA_DIR;
        return o;
    }

    engine::Scene& scene() { return *scene_; }
    const MainSceneRefs& refs() const { return refs_; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene_->Step(kDt);
    }
    /// Steps until `done` holds, at most `maxFrames` frames; whether it came to hold.
    bool StepUntil(int maxFrames, const std::function<bool()>& done) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            scene_->Step(kDt);
        }
        return done();
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

    /// Level `n`'s shift, started as the command line's level option does.
    GameManager* StartLevel(int n) {
        EXPECT_TRUE(StartLevelShift(*scene_, n)) << "level " << n;
        return GameManager::instance;
    }
    /// Presses the rules window's close control.
    void CloseRules() {
        engine::GameObject* close = scene_->Find("MainCanvas/RulesWindow/BtnClose");
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(close->GetComponent<engine::Button>()->Click());
    }
    /// Level `n` with its rules window closed: the door is open for the first decision.
    GameManager* OpenLevel(int n) {
        GameManager* gm = StartLevel(n);
        CloseRules();
        return gm;
    }
    People* DoorClient() const { return GameManager::DoorClient(); }
    /// Presses a button by its scene path; whether it was there and pressed.
    bool Press(const std::string& path) {
        engine::GameObject* o = scene_->Find(path);
        auto* b = o && o->activeInHierarchy() ? o->GetComponent<engine::Button>() : nullptr;
        return b && b->Click();
    }
    /// How the door's events are answered while a shift is played.
    struct EventAnswers {
        bool tapFight = true;   ///< break a fight up with taps (else let the countdown run out)
        bool takeBribe = false; ///< refuse the bribe unless set (taking it needs a video)
    };
    EventAnswers answers;
    /// Waits for the next client to be ready at the door (or for the end of the shift), answering the
    /// fight and the bribe on the way as `answers` says.
    bool WaitForDoor(int maxFrames = 1200) {
        return StepUntil(maxFrames, [this] {
            GameManager* gm = GameManager::instance;
            if (gm && gm->isGameOver) return true;
            if (gm && gm->isFightOn && answers.tapFight) Press("MainCanvas/FightCanvas/TapArea");
            if (gm && gm->isBribeHappening && !answers.takeBribe) Press("MainCanvas/BribeCanvas/Panel/BtnNo");
            // The first tutorial holds the door until its hand's button is pressed.
            if (TutorialManager* tutorial = TutorialManager::Running()) {
                const std::string step = tutorial->StepName();
                if (step == TutorialManager::showRules) Press("MainCanvas/Gameplay/HUD/BtnRules");
                if (step == TutorialManager::showID) Press("MainCanvas/Gameplay/HUD/BtnID");
                if (!step.empty() && step != "SwipeRight" && step != "SwipeLeft") return false;
            }
            // A weapon carrier holds the door until the scan finds the weapon; the caller does the scan.
            return gm && (gm->DoorOpen() ||
                          (GameManager::ready && gm->isXRaysOn && !GameManager::isRuleWindowOpen));
        });
    }
    /// Finds the weapon of the scan at the door as a player does, with two taps on it, and waits for the
    /// refusal that follows; whether it came.
    bool FinishScan() {
        GameManager* gm = GameManager::instance;
        InputManager* input = InputManager::instance;
        if (!gm || !input || !input->weapon) return false;
        engine::Gesture g;
        g.position = g.startPosition = input->weapon->GetWorldPivot();
        for (int tap = 0; tap < 2; ++tap) {
            input->OnTouchStart(g);
            input->OnTouchEnd(g);
        }
        return StepUntil(600, [gm] { return !gm->isXRaysOn; });
    }
    /// Plays the current shift to its end; `admit` decides each door client.
    void PlayShift(const std::function<bool(People*)>& admit) {
        GameManager* gm = GameManager::instance;
        ASSERT_NE(gm, nullptr);
        for (int guard = 0; guard < 100 && !gm->isGameOver; ++guard) {
            ASSERT_TRUE(WaitForDoor())
                << "the door did not open again: ready " << GameManager::ready << ", fight " << gm->isFightOn
                << ", bribe " << gm->isBribeHappening << ", at " << GameManager::peopleAttended << " of "
                << GameManager::peopleNumber;
            if (gm->isGameOver) break;
            if (gm->isXRaysOn) {
                ASSERT_TRUE(FinishScan()) << "the scan at the door did not end";
                continue;
            }
            if (admit(DoorClient()))
                gm->SwipeRight();
            else
                gm->SwipeLeft();
        }
        ASSERT_TRUE(gm->isGameOver);
    }
    void PlayShiftPerfectly() {
        PlayShift([](People* p) { return p->correct; });
    }

private:
    std::unique_ptr<engine::Scene> scene_;
    MainSceneRefs refs_;
};

/// A scene built from levels a test writes itself, in the format of data/levels.json. Levels must follow
/// the file's rules (numbered from 1, three to a day); `LevelJson` fills the fields a test does not care
/// about.
class CustomLevelsFixture : public SceneFixture {
protected:
    /// The test's levels, in order.
    virtual std::vector<nlohmann::json> Levels() const = 0;

    MainSceneOptions Options() const override {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& l : Levels()) list.push_back(l);
        catalog_ = LevelCatalog::Parse(nlohmann::json{{"levels", list}}.dump(), "test levels");
        MainSceneOptions o;
        o.dataDir = VR_DATA_DIR;
        o.levels = &catalog_;
        return o;
    }

    /// A rule; clothes rules take a garment and a colour.
    static nlohmann::json RuleJson(const std::string& type, int count, const std::string& garment = "",
                                   const std::string& colour = "", const std::string& icon = "icon") {
        nlohmann::json r{{"ruleType", type}, {"characterNumber", count}, {"icon", icon}};
        if (!garment.empty()) r["clotheType"] = garment;
        if (!colour.empty()) r["colors"] = {colour};
        return r;
    }
    /// Level `no` with `clients` in the queue, in the time slot its number gives unless `time` is set.
    static nlohmann::json LevelJson(int no, int clients, bool accept, nlohmann::json rules,
                                    const std::string& time = "") {
        static const char* times[] = {"_01_9pm", "_02_12am", "_03_3am"};
        return nlohmann::json{{"levelNo", no},
                              {"levelDay", (no + 2) / 3},
                              {"levelTime", time.empty() ? times[(no - 1) % 3] : time},
                              {"clientsInLevel", clients},
                              {"accept", accept},
                              {"bribeLevelTime", "_INSIDE"},
                              {"messages", {"m0", "m1", "m2", "m3", "m4", "m5", "m6"}},
                              {"rules", std::move(rules)}};
    }

private:
    mutable LevelCatalog catalog_;
};
