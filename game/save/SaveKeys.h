#pragma once

#include <string>

/// Every key the game saves under. A key is written here once and used by name everywhere else, so a
/// typo cannot open a second, silently empty value. Composed keys (per level, per day, per room) are
/// built by the functions at the end; the stored names never change, old saves rely on them.
struct SaveKeys {
    // Settings.
    static inline const std::string gender = "Gender";         ///< the bouncer: 0 male, 1 female
    static inline const std::string analytics = "Analytics";   ///< 0: the player allows analytics
    static inline const std::string vibrations = "Vibrations"; ///< 0: the camera shakes
    static inline const std::string music = "Music";           ///< 0: music plays
    static inline const std::string sfx = "SFX";               ///< 0: sound effects play

    // Progress.
    static inline const std::string lastLevelPlayed = "LastLevelPlayed";
    static inline const std::string starCount = "StarCount";
    static inline const std::string money = "Money";
    static inline const std::string tutorial = "Tutorial";
    static inline const std::string tutorialFakeId = "TutorialFakeID";
    static inline const std::string tutorialHome = "TutorialHome";
    static inline const std::string tutorialBonus = "TutorialBonus";
    static inline const std::string tutorialScan = "TutorialScan";

    // The bouncer's unlocked looks.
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
};
