/*
 * Adds money, stars and the state of the daily features to a JSON state dump. Saved values are
 * read through SaveManager, while live state comes from the quest, reward, gift box and gift bar
 * objects. Each of those may be absent, and then its entries are left out rather than filled with
 * made-up values.
 */
#include "app/DailyDump.h"

#include "game/progression/BonusReward.h"
#include "game/progression/DailyQuest.h"
#include "game/progression/DailySystem.h"
#include "game/progression/RandomGift.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"

namespace {
using nlohmann::json;

const char* ChallengeName(DailyChallenges c) {
    switch (c) {
    case DailyChallenges::CompleteLevels:
        return "CompleteLevels";
    case DailyChallenges::FindWeapons:
        return "FindWeapons";
    case DailyChallenges::RejectFakeId:
        return "RejectFakeId";
    case DailyChallenges::BreakUpFight:
        return "BreakUpFight";
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer.
    return "CompleteLevels";
}

/// The day's two challenges in order, each with its goal, whether it is the active one, and the progress
/// of the active one (0 for the other).
json Challenges(const DailyQuest& quest) {
    json list = json::array();
    const int completed = SaveManager::LoadKey(SaveKeys::completedDailies);
    const bool asking = SaveManager::LoadKey(SaveKeys::askingForDaily) == 1;
    const int count = static_cast<int>(quest.challenges.size());
    int k = 0;
    // The saved values are indexes into the quest's challenge list. One outside the list is
    // skipped without advancing `k`, so `k` counts listed challenges, not keys.
    for (const char* key : {"PrimaryChallenge", "SecondaryChallenge"}) {
        const int i = SaveManager::LoadKey(key);
        if (i < 0 || i >= count) continue;
        const DailyChallenge& c = quest.challenges[static_cast<size_t>(i)];
        // With none completed the first listed entry is active, with one completed the second.
        // After two, or while the player is still being asked, none is.
        const bool active = completed < 2 && !asking && k == (completed == 1 ? 1 : 0);
        list.push_back({{"type", ChallengeName(c.dailyChallenge)},
                        {"goal", c.challengeGoal},
                        {"active", active},
                        {"progress", active ? quest.challengeProgress : 0}});
        ++k;
    }
    return list;
}
} // namespace

void AddDailyToDump(json& d) {
    d["money"] = SaveManager::LoadKey(SaveKeys::money);
    d["stars"] = SaveManager::LoadKey(SaveKeys::starCount);
    json daily = json::object();
    if (const DailyQuest* quest = DailyQuest::instance) daily["challenges"] = Challenges(*quest);
    daily["completed"] = SaveManager::LoadKey(SaveKeys::completedDailies);
    daily["askingForDaily"] = SaveManager::LoadKey(SaveKeys::askingForDaily);
    daily["rewardDay"] = SaveManager::LoadKey(SaveKeys::dailyRewardDay);
    if (const DailySystem* reward = DailySystem::instance) daily["canClaim"] = reward->CanClaim();
    if (RandomGift* box = RandomGift::Instance())
        daily["randomGift"] = box->gift != nullptr && box->gift->activeInHierarchy();
    if (BonusReward* gift = BonusReward::Instance()) {
        // A negative index means no gift is on offer and is written as null, so a reader cannot
        // take it for a real gift.
        const int offered = gift->OfferedGift();
        daily["giftBar"] = {
            {"progress", SaveManager::LoadKey(SaveKeys::giftProgress)},
            {"max", gift->giftProgressSlider ? static_cast<int>(gift->giftProgressSlider->maxValue()) : 0},
            {"showing", gift->IsShowing()},
            {"nextGift", BonusReward::NextGift()},
            {"offered", offered >= 0 ? json(offered) : json(nullptr)}};
        // Replaces any screen name already in `d`, so a caller that sets "screen" after this call
        // would hide the gift.
        if (gift->IsShowing()) d["screen"] = "gift";
    }
    d["daily"] = daily;
}
