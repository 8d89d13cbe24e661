/*
 * Maps game progress to integers and strings in PlayerPrefs and raises signals around some of the
 * writes. Flags do not share one encoding: locks use 1 for open and 2 for locked, tutorials 1 for
 * played and 0 for not, and analytics 0 for allowed. Star changes are signalled by the int
 * SaveKey, money changes by SaveMoney and SaveAndChangeMoney, so writing "Money" directly through
 * SaveKey tells no listener.
 */
#include "game/save/SaveManager.h"
#include "game/save/SaveKeys.h"

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/save/LevelRecord.h"

#include <limits>

using engine::PlayerPrefs;

namespace {
bool IsOne(const std::string& key) {
    return PlayerPrefs::HasKey(key) && PlayerPrefs::GetInt(key) == 1;
}
} // namespace

void SaveManager::SaveKey(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
    // Raised after the write, so a handler that loads the star count gets the new value.
    if (key == SaveKeys::starCount) StarChanged.Invoke(value);
}

void SaveManager::SaveKey(const std::string& key, bool value) {
    // Neither code is 0, so a key that was never saved stays distinct from both.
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

// Afterwards LoadKey gives 0 for every key; neither the money nor the star signal is raised.
void SaveManager::ClearAllCache() {
    PlayerPrefs::DeleteAll();
    engine::Log::Info("Cleared cache");
}

SaveManager::Gender SaveManager::LoadGender() {
    return LoadKey(SaveKeys::gender) == 1 ? Gender::Female : Gender::Male;
}

bool SaveManager::MayLogAnalytics() {
    return LoadKey(SaveKeys::analytics) == 0;
}

void SaveManager::SaveHighestLevelPlayed(int lastPlayed) {
    SaveKey(SaveKeys::lastLevelPlayed, lastPlayed);
}

int SaveManager::LoadHighestLevelPlayed() {
    return LoadKey(SaveKeys::lastLevelPlayed);
}

void SaveManager::SaveLevel(const LevelRecord& l) {
    LevelSaving.Invoke(l);
    engine::Log::Info("LEVEL NUMBER: " + std::to_string(l.levelNo));
    // Written as given, even if lower than the stored score, so the caller must keep the maximum.
    SaveKey(l.GetSaveKey() + SaveKeys::bestScoreSuffix, l.bestScore);
    // A level once saved as unlocked is never saved as locked again, whatever its in-memory flag says.
    const std::string lockKey = l.GetSaveKey() + SaveKeys::lockedSuffix;
    // A level flagged as locked keeps a stored 1, while a stored 2 or an absent key gives 2. An
    // unlocked level writes 1 in every case.
    PlayerPrefs::SetInt(lockKey, !l.isLocked || PlayerPrefs::GetInt(lockKey) == 1 ? 1 : 2);
}

int SaveManager::LoadLevelBestScore(const LevelRecord& l) {
    return LoadKey(l.GetSaveKey() + SaveKeys::bestScoreSuffix);
}

// Returns the raw code: 1 unlocked, 2 locked, 0 never saved.
int SaveManager::LoadLevelLocked(const LevelRecord& l) {
    return LoadKey(l.GetSaveKey() + SaveKeys::lockedSuffix);
}

int SaveManager::LoadIndexBestScore(int l) {
    return LoadKey(SaveKeys::LevelBestScore(l + 1));
}

int SaveManager::LoadIndexLocked(int l) {
    return LoadKey(SaveKeys::LevelLocked(l + 1));
}

void SaveManager::SaveTutorial(bool wasTutorialPlayed) {
    // The conversion to int matters: passing the bool itself would pick the other overload and
    // store 2 for true, which IsOne reads as not played.
    SaveKey(SaveKeys::tutorial, wasTutorialPlayed ? 1 : 0);
}

void SaveManager::SaveTutorialFakeID(bool wasTutorialPlayed) {
    SaveKey(SaveKeys::tutorialFakeId, wasTutorialPlayed ? 1 : 0);
}

void SaveManager::SaveTutorialHome(bool wasTutorialPlayed) {
    SaveKey(SaveKeys::tutorialHome, wasTutorialPlayed ? 1 : 0);
}

bool SaveManager::WasTutorialPlayed() {
    return IsOne(SaveKeys::tutorial);
}

bool SaveManager::WasTutorialFakeIDPlayed() {
    return IsOne(SaveKeys::tutorialFakeId);
}

bool SaveManager::WasTutorialHomePlayed() {
    return IsOne(SaveKeys::tutorialHome);
}

void SaveManager::SaveMoney(int money) {
    // Saturate rather than wrap: a huge reward must not turn a fortune into debt.
    long long sum = static_cast<long long>(money) + LoadKey(SaveKeys::money);
    // The sum is formed in 64 bits because int overflow is undefined: 2147483000 plus 1000 is
    // stored as 2147483647.
    if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
    const int total = static_cast<int>(sum);
    // Raised before the write: a handler reading "Money" still sees the old amount.
    MoneyChanged.Invoke(total);
    SaveKey(SaveKeys::money, total);
}

// Replaces the amount, so a caller that wants to add must pass the finished total, as
// RandomGift::Gift does: 500 held and a gift of 1000 arrive as 1500. Handlers that load "Money"
// see the new amount here, unlike in SaveMoney.
void SaveManager::SaveAndChangeMoney(int replaceMoney) {
    SaveKey(SaveKeys::money, replaceMoney);
    MoneyChanged.Invoke(replaceMoney);
}

void SaveManager::SaveRoomDeco(int index) {
    SaveKey(SaveKeys::Room(index), 1);
}

void SaveManager::SaveEquippedRoomDeco(int _index, int _value) {
    SaveKey(SaveKeys::EquippedRoom(_index), _value);
}

bool SaveManager::LoadRoomDeco(int index) {
    return LoadKey(SaveKeys::Room(index)) == 1;
}

bool SaveManager::LoadEquippedRoomDeco(int _index) {
    // Just the value 1 counts as equipped, whatever other number SaveEquippedRoomDeco stored.
    return LoadKey(SaveKeys::EquippedRoom(_index)) == 1;
}
