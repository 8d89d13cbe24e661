#include "app/StateDump.h"

#include "app/ServicesDump.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/clients/People.h"
#include "game/services/GDPRWindow.h"
#include "game/services/CountryDetection.h"
#include "game/door/InputManager.h"
#include "game/progression/BonusLevelManager.h"
#include "game/shift/GameManager.h"
#include "game/shift/Level.h"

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
            {"isFighter", p.isFighter}};
}
} // namespace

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
    d["screen"] = "none";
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
        const InputManager* input = InputManager::instance;
        d["xray"] = {{"on", gm->isXRaysOn}, {"found", input && input->weaponFound()}};
    }
    if (const BonusLevelManager* bonus = BonusLevelManager::instance; bonus && InputManager::isBonus) {
        const float share = bonus->share();
        d["bonus"] = {{"share", std::isnan(share) ? json(nullptr) : json(share)}};
    }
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
    json saved = json::object();
    for (const auto& e : engine::PlayerPrefs::Entries())
        std::visit([&](const auto& v) { saved[e.key] = v; }, e.value);
    d["saved"] = saved;
    AddServicesToDump(d, scene);
    return d;
}
