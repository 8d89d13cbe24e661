#pragma once

/// The daily challenges the door progresses.
enum class DailyChallenges { CompleteLevels = 0, FindWeapons = 1, RejectFakeId = 2, BreakUpFight = 3 };

/// One challenge of the pool: what has to be done at the door, and how many times.
struct DailyChallenge {
    DailyChallenge() = default;
    DailyChallenge(DailyChallenges _dailyChallenge, int _challengeGoal)
        : dailyChallenge(_dailyChallenge), challengeGoal(_challengeGoal) {}

    DailyChallenges dailyChallenge = DailyChallenges::CompleteLevels;
    int challengeGoal = 1;
};
