#pragma once

#include "game/save/SaveKeys.h"

#include "engine/signal/Signal.h"

#include <string>

struct LevelRecord;

/// The one layer through which the game keeps its progress between runs. It sits on the engine's saved
/// settings and adds the naming of composed keys, the money and star change events the counters listen
/// to, and a few compound saves. Every value lives in the store; this class keeps none.
class SaveManager {
public:
    /// Raised with the new total (never a difference) when "Money" changes through `SaveMoney` or
    /// `SaveAndChangeMoney`.
    static inline engine::Signal<int> MoneyChanged;
    /// Raised with the new total after every write of "StarCount" through `SaveKey`.
    static inline engine::Signal<int> StarChanged;
    /// Raised by `SaveLevel` before it writes, so the level's analytics event goes out first.
    static inline engine::Signal<const LevelRecord&> LevelSaving;

    static inline const std::string& joStarValueKey = SaveKeys::jobOfferStarValue;
    static inline const std::string& joMinPaymentKey = SaveKeys::jobOfferMinPayment;
    static inline const std::string& joMaxPaymentKey = SaveKeys::jobOfferMaxPayment;

    /// The bouncer the player plays.
    enum class Gender { Male = 0, Female = 1 };
    /// Female when the saved "Gender" is 1; any other value (none saved, a stray value) is the male
    /// bouncer. Every screen asks this one question, so they always agree.
    static Gender LoadGender();
    static bool IsFemaleBouncer() { return LoadGender() == Gender::Female; }
    /// May we send analytics? Only when the saved "Analytics" is 0 (the player has not opted out).
    static bool MayLogAnalytics();

    /// Writes the int; a write of "StarCount" then raises `StarChanged(value)`.
    static void SaveKey(const std::string& key, int value);
    /// Writes the lock encoding: 2 for true (locked), 1 for false.
    static void SaveKey(const std::string& key, bool value);
    /// A text would otherwise turn silently into `true` and be saved as 2; texts go to `SaveStringKey`.
    static void SaveKey(const std::string& key, const char* value) = delete;
    /// The stored int, 0 when absent.
    static int LoadKey(const std::string& key);
    static void SaveStringKey(const std::string& key, const std::string& value);
    /// The stored text, "" when absent.
    static std::string LoadStringKey(const std::string& key);
    static bool HasKey(const std::string& key);
    /// Deletes every key of the store.
    static void ClearAllCache();

    /// Writes "LastLevelPlayed"; the caller decides whether it is higher.
    static void SaveHighestLevelPlayed(int lastPlayed);
    static int LoadHighestLevelPlayed();

    /// Saves the level's best score and lock; a level once saved unlocked stays unlocked.
    static void SaveLevel(const LevelRecord& l);
    static int LoadLevelBestScore(const LevelRecord& l);
    static int LoadLevelLocked(const LevelRecord& l);
    /// `l` is a 0-based list index: reads "Level" + (l + 1) + "bestscore".
    static int LoadIndexBestScore(int l);
    static int LoadIndexLocked(int l);

    static void SaveTutorial(bool wasTutorialPlayed);
    static void SaveTutorialFakeID(bool wasTutorialPlayed);
    static void SaveTutorialHome(bool wasTutorialPlayed);
    /// True only when the flag exists and holds exactly 1.
    static bool WasTutorialPlayed();
    static bool WasTutorialFakeIDPlayed();
    static bool WasTutorialHomePlayed();

    /// Adds `money` (may be negative) to "Money", raising `MoneyChanged(total)` before the write.
    static void SaveMoney(int money);
    /// Sets "Money", then raises `MoneyChanged(replaceMoney)`.
    static void SaveAndChangeMoney(int replaceMoney);

    static void SaveRoomDeco(int index);
    static void SaveEquippedRoomDeco(int _index, int _value);
    static bool LoadRoomDeco(int index);
    static bool LoadEquippedRoomDeco(int _index);
};
