#pragma once

/// The daily challenges the door progresses.
enum class DailyChallenges { CompleteLevels = 0, FindWeapons = 1, RejectFakeId = 2, BreakUpFight = 3 };

/// The daily challenges controller. The challenges themselves are not built yet: no scene has a
/// controller, so `instance` stays null and the door's progress calls are skipped.
class DailyQuest {
public:
    static inline DailyQuest* instance = nullptr;
    /// 1 shows the daily challenges, 0 switches them off (a remote variable).
    static inline int rv_dailyquest = 1;
    void ProgressChallenge(DailyChallenges) {}
};
