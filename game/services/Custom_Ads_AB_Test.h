#pragma once

#include "engine/scene/Component.h"
#include "engine/signal/Subscription.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

/// Reads the remote variables of the ad-mediation service once it has started and writes them into the
/// settings they tune (rating prompt, daily challenges, fight countdown, experiment group), caching each
/// in the save store under "max" + its name for a later run whose service answers without a value.
/// Puts the x-ray night into every third slot of the level lists at start.
class Custom_Ads_AB_Test : public engine::Component {
public:
    static inline Custom_Ads_AB_Test* instance = nullptr;

    /// The report of the last reading, one line per variable.
    std::string debugLogString;
    engine::Text* debugLabel = nullptr; ///< optional: shows `debugLogString`
    /// The home screen's random gift box, daily challenge button and daily reward button, switched on
    /// once the variables are read.
    engine::GameObject* randomGift = nullptr;
    engine::GameObject* dailyQuest = nullptr;
    engine::GameObject* dailyReward = nullptr;
    /// The attribution service's environment (0 sandbox, 1 production).
    int environment = 0;
    /// Whether the random gift box and the daily reward are switched on; the gift and daily reward
    /// screens install these when they are built (until then both count as on).
    static inline std::function<bool()> randomGiftBoxOn;
    static inline std::function<bool()> dailyRewardOn;
    /// Whether the daily challenges are switched on; they stay off until the daily screens install it.
    static inline std::function<bool()> dailyQuestOn;

    /// Where the variables are kept, set by the scene builder before the component is added (the
    /// values belong to the level list, the daily challenges and the fight screen, all above this
    /// folder). A variable without a target is still read, cached and reported.
    static inline std::string* experimentGroup = nullptr; ///< "experiment_group"
    static inline int* rvDailyquest = nullptr;            ///< "rv_dailyquest"
    static inline int* fightSceneCounter = nullptr;       ///< "fightSceneCounter"
    /// The level tuning saved as "LevelChunk" with the first experiment group.
    static inline const int* levelTuning = nullptr;
    /// Puts the x-ray night into every third slot of the level lists.
    static inline std::function<void()> placeXRayLevels;

    static bool GottenValues() { return gottenValues; }
    static void SetGottenValues(bool value);

    /// Reads every remote variable into its target.
    void ApplyValues();
    void Mapvalue(const std::string& name, float& target);
    void Mapvalue(const std::string& name, int& target);
    void Mapvalue(const std::string& name, std::string& target);

    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Report(const char* word, const std::string& name, const std::string& value);

    static inline bool gottenValues = false;
    engine::Subscription started_;
    engine::Subscription analyticsConsent_;
};
