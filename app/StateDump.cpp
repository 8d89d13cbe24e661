/*
 * Builds the JSON picture of the running game and answers a few questions about its state.
 * `BuildStateDump` goes through the game's managers, leaving out the members of a manager that
 * does not exist, and then lets the services, daily and home parts add theirs. `CurrentScreenName`
 * supplies the screen, `TutorialStep` the tutorial, and `Client` with `ScreenRect` the people in
 * the queue.
 */
#include "app/StateDump.h"

#include "app/DailyDump.h"
#include "app/HomeDump.h"
#include "app/ServicesDump.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/clients/People.h"
#include "game/services/GDPRWindow.h"
#include "game/services/CountryDetection.h"
#include "game/door/InputManager.h"
#include "game/progression/BonusLevelManager.h"
#include "game/shift/GameManager.h"
#include "game/shift/Level.h"
#include "game/ui/TutorialFakeIdManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace {
using nlohmann::json;

const char* LevelTimeName(Level::LEVELTIME t) {
    switch (t) {
    case Level::LEVELTIME::_01_9pm:
        return "_01_9pm";
    case Level::LEVELTIME::_02_12am:
        return "_02_12am";
    case Level::LEVELTIME::_03_3am:
        return "_03_3am";
    case Level::LEVELTIME::_INSIDE:
        return "_INSIDE";
    }
    return "_01_9pm";
}

/// The client's rectangle on screen in reference pixels, from its feet to above its head and a shoulder
/// width either side; null when it is not in front of the camera.
json ScreenRect(const People& p) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam || !p.gameObject()->activeInHierarchy()) return nullptr;
    constexpr float kHalfWidth = 0.35f, kHeight = 1.9f;
    const engine::Vector3 feet = p.transform()->position();
    // The edges start inside out, so the first corner sets all four. The corners lie 0.35 either
    // side of the feet and 0 or 1.9 above them: feet at x 2 give 1.65 and 2.35.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (float dx : {-kHalfWidth, kHalfWidth})
        for (float dy : {0.f, kHeight}) {
            engine::Vector3 s = cam->WorldToScreenPoint({feet.x + dx, feet.y + dy, feet.z});
            // One corner level with the camera or behind it is enough for null, since its
            // projection has no meaning on screen.
            if (s.z <= 0) return nullptr;
            left = std::min(left, s.x);
            right = std::max(right, s.x);
            top = std::min(top, s.y);
            bottom = std::max(bottom, s.y);
        }
    // Position and size are rounded separately: edges at 10.4 and 20.6 give x 10 and w 10, so x +
    // w can be one off the rounded right edge.
    return {{"x", std::lround(left)},
            {"y", std::lround(top)},
            {"w", std::lround(right - left)},
            {"h", std::lround(bottom - top)}};
}

json Client(const People& p) {
    return {{"name", p.name()},
            {"age", p.age},
            {"gender", p.gender == People::Gender::female ? "female" : "male"},
            {"correct", p.correct},
            {"correctPhotoID", p.correctPhotoID},
            {"isDrunk", p.isDrunk},
            {"isHomeless", p.isHomeless},
            {"isEdgy", p.isEdgy},
            {"isXRays", p.isXRays},
            {"isFighter", p.isFighter},
            {"rect", ScreenRect(p)}};
}
/// The tutorial step on screen: the first door tutorial's ("SwipeRight", "SwipeLeft", "Rules", "ID"), the
/// fake-ID tutorial's hint ("FakeID"), or the bonus level's panels ("BonusHold", "BonusLift", "BonusAim");
/// null when no tutorial shows.
json TutorialStep() {
    // This flag alone picks which tutorials are looked at. In door play each cast gives null when
    // the running manager is of another kind or there is none, and an empty step name falls
    // through to the next test.
    const bool bonus = InputManager::isBonus;
    if (!bonus) {
        if (const auto* first = dynamic_cast<const TutorialManager*>(GameManager::instance))
            if (std::string step = first->StepName(); !step.empty()) return step;
        if (const auto* fake = dynamic_cast<const TutorialFakeIdManager*>(GameManager::instance);
            fake && fake->ShowsHint())
            return "FakeID";
        return nullptr;
    }
    const BonusLevelManager* level = BonusLevelManager::instance;
    if (!level || !BonusLevelManager::isTutorial || !level->tutorialBonus ||
        !level->tutorialBonus->activeInHierarchy())
        return nullptr;
    static constexpr const char* kPanels[] = {"BonusHold", "BonusLift", "BonusAim"};
    const engine::Transform* panels = level->tutorialBonus->transform();
    // Goes from the last panel back, so the later one wins when several are active. The count is
    // checked first because there may be fewer than three children; `activeSelf` is enough, as the
    // parent was found active in the hierarchy above.
    for (int i = 2; i >= 0; --i)
        if (i < panels->childCount() && panels->GetChild(i)->gameObject()->activeSelf()) return kPanels[i];
    return nullptr;
}
} // namespace

std::string CurrentScreenName() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // The logo is tested before everything else, even when a `UIManager` exists; with neither, the
    // name is "none".
    if (active && active->Find("LogoCanvas")) return "logo";
    UIManager* ui = UIManager::Instance();
    if (!ui) return "none";
    // The first start's gender choice covers whatever the flow shows below it.
    if (active) {
        const engine::GameObject* choice = active->Find("MainCanvas/LookScreen/GenderSelection");
        if (choice && choice->activeInHierarchy()) return "gender";
    }
    return ui->ScreenName();
}

// `ready` is static and can be read without a manager, so the instance is tested too: with none,
// the answer is false whatever the flag holds.
bool ShiftReady() {
    return GameManager::instance && GameManager::ready;
}

bool ShiftGameOver() {
    return GameManager::instance && GameManager::instance->isGameOver;
}

json BuildStateDump(engine::Scene& scene) {
    json d;
    d["frame"] = engine::Time::frameCount;
    d["time"] = engine::Time::time;
    d["screen"] = CurrentScreenName();
    // Without a manager, `level`, `shift`, `fight`, `bribe` and `xray` are absent, not null, so a
    // reader has to test for them first.
    if (GameManager* gm = GameManager::instance) {
        if (const Level* level = gm->level) {
            d["level"] = {{"levelNo", level->levelNo},
                          {"levelDay", level->levelDay},
                          {"levelTime", LevelTimeName(level->levelTime)}};
        }
        json queue = json::array();
        for (const People* p : gm->people)
            if (p) queue.push_back(Client(*p));
        d["shift"] = {{"peopleAttended", GameManager::peopleAttended},
                      {"peopleNumber", GameManager::peopleNumber},
                      {"score", GameManager::Score()},
                      {"ready", GameManager::ready},
                      {"isGameOver", gm->isGameOver},
                      {"isRuleWindowOpen", GameManager::isRuleWindowOpen},
                      {"isFightOn", gm->isFightOn},
                      {"isBribeHappening", gm->isBribeHappening},
                      {"isXRaysOn", gm->isXRaysOn},
                      {"incorrectIndexes", GameManager::incorrectIndexes},
                      {"queue", queue}};
        // Holds positions in `people`, null slots counted, while `queue` leaves those out: with a
        // null first and a fighter second, `fighters` is [1] though the fighter comes first in
        // `queue`.
        json fighters = json::array();
        if (gm->isFightOn)
            for (size_t i = 0; i < gm->people.size(); ++i)
                if (gm->people[i] && gm->people[i]->isFighter) fighters.push_back(i);
        const UIManager* ui = UIManager::Instance();
        // True only when `ui` exists, so the countdown below can read it without another test.
        const bool counting = gm->isFightOn && ui && ui->FightCountdownShown();
        d["fight"] = {{"on", gm->isFightOn},
                      {"fighters", fighters},
                      {"countdown", counting ? json(ui->fightCounterTime) : json(nullptr)}};
        d["bribe"] = {{"happening", gm->isBribeHappening}};
        const InputManager* input = InputManager::instance;
        d["xray"] = {{"on", gm->isXRaysOn}, {"found", input && input->weaponFound()}};
    }
    if (const BonusLevelManager* bonus = BonusLevelManager::instance; bonus && InputManager::isBonus) {
        // JSON has no form for NaN, so such a share is stored as null.
        const float share = bonus->share();
        d["bonus"] = {{"share", std::isnan(share) ? json(nullptr) : json(share)}};
    }
    d["tutorial"] = TutorialStep();
    if (GDPRWindow* consent = GDPRWindow::Instance()) {
        const std::string page = consent->OpenPage();
        d["consent"] = {{"page", page.empty() ? json(nullptr) : json(page)},
                        {"analytics", engine::PlayerPrefs::GetInt(GDPRWindow::keyAnalytics)},
                        {"advertising", engine::PlayerPrefs::GetInt(GDPRWindow::keyAdv)}};
    }
    if (const CountryDetection* c = CountryDetection::instance) {
        d["country"] = {{"code", c->countryCode}, {"name", c->countryName}, {"continent", c->continentName},
                        {"done", c->done},        {"success", c->success},  {"status", c->statusMessage}};
    }
    // What a run killed now would find again, and how much it would not: a driver that waits for
    // `unsaved` 0 knows its progress is on disk.
    json saved = json::object();
    // The visit assigns whatever type the variant holds, so a value keeps its own type in the
    // JSON.
    for (const auto& e : engine::PlayerPrefs::CommittedEntries())
        std::visit([&](const auto& v) { saved[e.key] = v; }, e.value);
    d["saved"] = saved;
    d["unsaved"] = engine::PlayerPrefs::unsavedChanges();
    AddServicesToDump(d, scene);
    // Has to come after `screen` is set above, because it replaces that value with "gift" while
    // the gift screen is up.
    AddDailyToDump(d);
    AddHomeToDump(d);
    return d;
}
