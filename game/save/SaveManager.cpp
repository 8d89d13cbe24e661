#include "game/save/SaveManager.h"

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progression/JobOffers.h"
#include "game/services/Analytics.h"
#include "game/shift/Level.h"

#include <limits>

using engine::PlayerPrefs;

namespace {
bool IsOne(const std::string& key) {
    return PlayerPrefs::HasKey(key) && PlayerPrefs::GetInt(key) == 1;
}
} // namespace

void SaveManager::SaveKey(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
    if (key == "StarCount") StarChanged.Invoke(value);
}

void SaveManager::SaveKey(const std::string& key, bool value) {
    PlayerPrefs::SetInt(key, value ? 2 : 1);
}

int SaveManager::LoadKey(const std::string& key) {
    return PlayerPrefs::GetInt(key);
}

void SaveManager::SaveStringKey(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
}

std::string SaveManager::LoadStringKey(const std::string& key) {
    return PlayerPrefs::GetString(key);
}

bool SaveManager::HasKey(const std::string& key) {
    return PlayerPrefs::HasKey(key);
}

void SaveManager::ClearAllCache() {
    PlayerPrefs::DeleteAll();
    engine::Log::Info("Cleared cache");
}

void SaveManager::SaveHighestLevelPlayed(int lastPlayed) {
    SaveKey("LastLevelPlayed", lastPlayed);
}

int SaveManager::LoadHighestLevelPlayed() {
    return LoadKey("LastLevelPlayed");
}

void SaveManager::SaveLevel(const Level& l) {
    if (LoadKey("Analytics") == 0)
        Analytics::LogEvent("Level", {{"Level", l.levelNo}, {"Score", l.bestScore}});
    engine::Log::Info("LEVEL NUMBER: " + std::to_string(l.levelNo));
    SaveKey(l.GetSaveKey() + "bestscore", l.bestScore);
    // A level once saved as unlocked is never saved as locked again, whatever its in-memory flag says.
    const std::string lockKey = l.GetSaveKey() + "locked";
    PlayerPrefs::SetInt(lockKey, !l.isLocked || PlayerPrefs::GetInt(lockKey) == 1 ? 1 : 2);
}

int SaveManager::LoadLevelBestScore(const Level& l) {
    return LoadKey(l.GetSaveKey() + "bestscore");
}

int SaveManager::LoadLevelLocked(const Level& l) {
    return LoadKey(l.GetSaveKey() + "locked");
}

int SaveManager::LoadIndexBestScore(int l) {
    return LoadKey("Level" + std::to_string(l + 1) + "bestscore");
}

int SaveManager::LoadIndexLocked(int l) {
    return LoadKey("Level" + std::to_string(l + 1) + "locked");
}

void SaveManager::SaveTutorial(bool wasTutorialPlayed) {
    SaveKey("Tutorial", wasTutorialPlayed ? 1 : 0);
}

void SaveManager::SaveTutorialFakeID(bool wasTutorialPlayed) {
    SaveKey("TutorialFakeID", wasTutorialPlayed ? 1 : 0);
}

void SaveManager::SaveTutorialHome(bool wasTutorialPlayed) {
    SaveKey("TutorialHome", wasTutorialPlayed ? 1 : 0);
}

bool SaveManager::WasTutorialPlayed() {
    return IsOne("Tutorial");
}

bool SaveManager::WasTutorialFakeIDPlayed() {
    return IsOne("TutorialFakeID");
}

bool SaveManager::WasTutorialHomePlayed() {
    return IsOne("TutorialHome");
}

void SaveManager::SaveMoney(int money) {
    // Saturate rather than wrap: a huge reward must not turn a fortune into debt.
    long long sum = static_cast<long long>(money) + LoadKey("Money");
    if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
    const int total = static_cast<int>(sum);
    // Raised before the write: a handler reading "Money" still sees the old amount.
    MoneyChanged.Invoke(total);
    SaveKey("Money", total);
}

void SaveManager::SaveAndChangeMoney(int replaceMoney) {
    SaveKey("Money", replaceMoney);
    MoneyChanged.Invoke(replaceMoney);
}

void SaveManager::SaveRoomDeco(int index) {
    SaveKey("Room" + std::to_string(index), 1);
}

void SaveManager::SaveEquippedRoomDeco(int _index, int _value) {
    SaveKey("EquippedRoom" + std::to_string(_index), _value);
}

bool SaveManager::LoadRoomDeco(int index) {
    return LoadKey("Room" + std::to_string(index)) == 1;
}

bool SaveManager::LoadEquippedRoomDeco(int _index) {
    return LoadKey("EquippedRoom" + std::to_string(_index)) == 1;
}

void SaveManager::SaveJobOffer(int day) {
    engine::Log::Info("Saving Job Offer: " + std::to_string(day) + " " +
                      std::to_string(JobOffers::starValue) + " " + std::to_string(JobOffers::minPayment) +
                      " " + std::to_string(JobOffers::maxPayment));
    const std::string d = std::to_string(day);
    SaveKey(joStarValueKey + d, JobOffers::starValue);
    SaveKey(joMinPaymentKey + d, JobOffers::minPayment);
    SaveKey(joMaxPaymentKey + d, JobOffers::maxPayment);
}

void SaveManager::LoadJobOffer(int day) {
    const std::string d = std::to_string(day);
    JobOffers::starValue = LoadKey(joStarValueKey + d);
    JobOffers::minPayment = LoadKey(joMinPaymentKey + d);
    JobOffers::maxPayment = LoadKey(joMaxPaymentKey + d);
    engine::Log::Info("Loaded Job Offer: " + d + " " + std::to_string(JobOffers::starValue) + " " +
                      std::to_string(JobOffers::minPayment) + " " + std::to_string(JobOffers::maxPayment));
}
