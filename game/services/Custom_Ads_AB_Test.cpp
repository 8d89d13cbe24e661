/*
 * Brings remote variables into the game once ad mediation has started. ApplyValues loads them and
 * passes each through a Mapvalue overload, which prefers a served value and caches it, else falls
 * back to the cached one, else keeps what the target holds. SetGottenValues then shows the feature
 * objects of the current instance, so the values must be mapped before it runs. Every Mapvalue
 * call adds a line to debugLogString, which the label shows at the end.
 */
#include "game/services/Custom_Ads_AB_Test.h"

#include "game/services/Attribution.h"
#include "game/services/ConsentSwitches.h"

#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/services/AdMediation.h"
#include "game/services/Analytics.h"
#include "game/services/RatingPromptService.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <charconv>
#include <cstdio>

namespace {
const std::string& kCachePrefix = SaveKeys::remoteCachePrefix;

template <class T> T ParseOrZero(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits the type: "12" gives 12, while "12x" and an
    // overflowing number give 0.
    return ec == std::errc{} && ptr == end ? value : T{};
}

std::string FloatText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
} // namespace

void Custom_Ads_AB_Test::ResetStatics() {
    gottenValues = false;
    instance = nullptr;
}

void Custom_Ads_AB_Test::Awake() {
    // Set before the callback is registered, because ApplyValues ends up in SetGottenValues, which
    // shows nothing while instance is null.
    instance = this;
    // The attribution service is started where the app installs it (app token, `environment`, verbose
    // log, sending in the background); the desktop build's local log needs no start of its own here.
    started_ = AdMediation::Current().WhenStarted([this] { ApplyValues(); });
    analyticsConsent_ =
        ConsentSwitches::analytics.Connect([](bool allowed) { Attribution::SetEnabled(allowed); });
}

void Custom_Ads_AB_Test::OnDestroy() {
    // Leaves the pointer alone when a later component has already replaced it.
    if (instance == this) instance = nullptr;
}

void Custom_Ads_AB_Test::Start() {
    if (placeXRayLevels) placeXRayLevels();
}

void Custom_Ads_AB_Test::SetGottenValues(bool value) {
    gottenValues = value;
    if (!value || !instance) return;
    // A switch nobody installed counts as on. The daily quest below is the exception: its function
    // must be set and return true. Objects are only ever activated here, so a false switch hides
    // nothing.
    auto on = [](const std::function<bool()>& f) { return !f || f(); };
    if (instance->randomGift && on(randomGiftBoxOn)) instance->randomGift->SetActive(true);
    if (instance->dailyQuest && dailyQuestOn && dailyQuestOn()) instance->dailyQuest->SetActive(true);
    if (instance->dailyReward && on(dailyRewardOn)) instance->dailyReward->SetActive(true);
}

void Custom_Ads_AB_Test::ApplyValues() {
    AdMediation::Current().LoadVariables();
    RatingPromptService& rating = RatingPromptService::Current();
    // The present setting goes in as the fallback, so with nothing served or cached the same
    // number is set again.
    int ratePrompt = rating.ratePrompt();
    Mapvalue("rate_prompt", ratePrompt);
    rating.SetRatePrompt(ratePrompt);
    // Stand in for targets that are not connected, so that their variables are still cached and
    // reported.
    std::string unkeptGroup;
    int unkeptDaily = 0;
    int unkeptFight = 0;
    Mapvalue("experiment_group", experimentGroup ? *experimentGroup : unkeptGroup);
    Mapvalue("rv_dailyquest", rvDailyquest ? *rvDailyquest : unkeptDaily);
    Mapvalue("fightSceneCounter", fightSceneCounter ? *fightSceneCounter : unkeptFight);
    SetGottenValues(true);
    if (debugLabel) debugLabel->text = debugLogString;
}

void Custom_Ads_AB_Test::Report(const char* word, const std::string& name, const std::string& value) {
    debugLogString += "\n" + std::string(word) + name + " : " + value;
}

void Custom_Ads_AB_Test::Mapvalue(const std::string& name, int& target) {
    const std::string key = kCachePrefix + name;
    // The empty default marks a variable that was not served, which keeps it apart from a served
    // "0": that one overwrites both target and cache.
    const std::string text = AdMediation::Current().GetVariable(name, "");
    if (text.empty()) {
        if (SaveManager::HasKey(key)) target = SaveManager::LoadKey(key);
        Report("fromCache :  ", name, std::to_string(target));
    } else {
        target = ParseOrZero<int>(text);
        SaveManager::SaveKey(key, target);
        Report("fromServer :  ", name, std::to_string(target));
    }
}

void Custom_Ads_AB_Test::Mapvalue(const std::string& name, float& target) {
    const std::string key = kCachePrefix + name;
    const std::string text = AdMediation::Current().GetVariable(name, "");
    if (text.empty()) {
        // Floats are cached directly in PlayerPrefs, unlike the other two types, so reading and
        // writing must both stay there.
        if (engine::PlayerPrefs::HasKey(key)) target = engine::PlayerPrefs::GetFloat(key, target);
        Report("fromCache :  ", name, FloatText(target));
    } else {
        target = ParseOrZero<float>(text);
        engine::PlayerPrefs::SetFloat(key, target);
        Report("fromServer :  ", name, FloatText(target));
    }
}

void Custom_Ads_AB_Test::Mapvalue(const std::string& name, std::string& target) {
    const std::string key = kCachePrefix + name;
    const std::string text = AdMediation::Current().GetVariable(name, "");
    if (text.empty()) {
        if (SaveManager::HasKey(key)) target = SaveManager::LoadStringKey(key);
        Report("fromCache :  ", name, target);
    } else {
        // The served group is cached for the report; the group in force this run stays as it is.
        SaveManager::SaveStringKey(key, text);
        Report("fromServer :  ", name, text);
    }
    // The presence of the levelChunk key, not its value, shows that the group was already
    // reported. The save below therefore ends the reporting even when it stores 0.
    if (name != "experiment_group" || SaveManager::HasKey(SaveKeys::levelChunk)) return;
    // Reads the group back from the cache, not from target: with "A" in force and "B" served, the
    // event carries "B".
    Analytics::LogEvent("experiment_group", {{"group_value", SaveManager::LoadStringKey(key)}});
    SaveManager::SaveKey(SaveKeys::levelChunk, levelTuning ? *levelTuning : 0);
}
