#pragma once

#include <string>

/// Every key the game saves under. A key is written here once and used by name everywhere else, so a
/// typo cannot open a second, silently empty value. Composed keys (per level, per day, per room) are
/// built by the functions at the end; the stored names never change, old saves rely on them.
struct SaveKeys {
    // Settings.
    static inline const std::string gender = "Gender";           ///< the bouncer: 0 male, 1 female
    static inline const std::string analytics = "Analytics";     ///< 0: the player allows analytics
    static inline const std::string vibrations = "Vibrations";   ///< 0: the camera shakes
    static inline const std::string music = "Music";             ///< 0: music plays
    static inline const std::string sfx = "SFX";                 ///< 0: sound effects play
    static inline const std::string language = "Language";       ///< the chosen language code
    static inline const std::string advertising = "Advertising"; ///< 0: the player allows ad personalising
    static inline const std::string gdprConsent = "GDPRConsent"; ///< 1 once the consent question was answered
    static inline const std::string countryCode = "CountryCode"; ///< the detected country

    // Progress.
    static inline const std::string lastLevelPlayed = "LastLevelPlayed";
    static inline const std::string starCount = "StarCount";
    static inline const std::string money = "Money";
    static inline const std::string tutorial = "Tutorial";
    static inline const std::string tutorialFakeId = "TutorialFakeID";
    static inline const std::string tutorialHome = "TutorialHome";
    static inline const std::string tutorialBonus = "TutorialBonus";
    static inline const std::string tutorialScan = "TutorialScan";

    // Services.
    static inline const std::string startDay = "StartDay"; ///< the first day played, for retention
    static inline const std::string rewardedClicked = "RewardedClicked";
    static inline const std::string rewardedWatched = "RewardedWatched";
    static inline const std::string levelChunk = "LevelChunk"; ///< the level tuning of the first group
    static inline const std::string remoteCachePrefix = "max"; ///< + variable name: its cached value

    // Daily challenges, daily reward and gifts.
    static inline const std::string dailyQuestReset = "DailyQuestReset";
    static inline const std::string completedDailies = "CompletedDailies";
    static inline const std::string askingForDaily = "AskingForDaily";
    static inline const std::string primaryChallenge = "PrimaryChallenge";
    static inline const std::string secondaryChallenge = "SecondaryChallenge";
    static inline const std::string challengeProgress = "ChallengeProgress";
    static inline const std::string dailyRewardDay = "DailyRewardDay";
    static inline const std::string lastDailyLogged = "LastDailyLogged";
    static inline const std::string giftProgress = "GiftProgress";
    static inline const std::string skippedReward = "SkippedReward";
    static inline const std::string randomGift = "RandomGift";

    // The room.
    static inline const std::string updateRoomKeys = "UpdateRoomKeys"; ///< 1 once the old keys were converted

    // The bouncer's unlocked looks.
    static inline const std::string hairStyle = "HairStyle";
    static inline const std::string hairColor = "HairColor";
    static inline const std::string hairColorFem = "HairColorFem";
    static inline const std::string shirt = "Shirt";
    static inline const std::string shirtFem = "ShirtFem";
    static inline const std::string unlockedGender = "UnlockedGender"; ///< + 0 male, 1 female: 1 owned
    static inline const std::string unlockedHairstyleFem = "UnlockedHairstyleFem";
    static inline const std::string beard = "Beard";
    static inline const std::string hairStyleFem = "HairStyleFem";
    static inline const std::string glasses = "Glasses";
    static inline const std::string glassesFem = "GlassesFem";
    static inline const std::string unlockedBeard = "UnlockedBeard";     ///< + look number: 1 owned
    static inline const std::string unlockedGlasses = "UnlockedGlasses"; ///< + look number: 1 owned

    // Prefixes and suffixes of composed keys.
    static inline const std::string level = "Level";
    static inline const std::string bestScoreSuffix = "bestscore";
    static inline const std::string lockedSuffix = "locked";
    static inline const std::string starsSuffix = "Stars";
    static inline const std::string room = "Room";
    static inline const std::string equippedRoom = "EquippedRoom";
    static inline const std::string jobOfferStarValue = "JOStarValue";
    static inline const std::string jobOfferMinPayment = "JOminpay";
    static inline const std::string jobOfferMaxPayment = "JOmaxpay";

    /// "Level12": the prefix of every key of level 12.
    static std::string Level(int levelNo) { return level + std::to_string(levelNo); }
    /// "Level12Stars": the stars counted into the total for level 12.
    static std::string LevelStars(int levelNo) { return Level(levelNo) + starsSuffix; }
    static std::string LevelBestScore(int levelNo) { return Level(levelNo) + bestScoreSuffix; }
    static std::string LevelLocked(int levelNo) { return Level(levelNo) + lockedSuffix; }
    static std::string Room(int index) { return room + std::to_string(index); }
    static std::string EquippedRoom(int index) { return equippedRoom + std::to_string(index); }
    static std::string UnlockedGender(int gender) { return unlockedGender + std::to_string(gender); }
    static std::string UnlockedBeard(int look) { return unlockedBeard + std::to_string(look); }
    static std::string UnlockedHairstyleFem(int look) { return unlockedHairstyleFem + std::to_string(look); }
    /// "d7_retained": the retention milestone of day 7 was reported.
    static std::string Retained(int day) { return "d" + std::to_string(day) + "_retained"; }
};
