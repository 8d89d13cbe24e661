#include "scenes/RewardedVideoWiring.h"

#include "game/progression/EarningsWindow.h"
#include "game/progression/JobOffers.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/RewardedVideoHook.h"
#include "game/progression/ScoreWindow.h"
#include "game/services/AdManager.h"
#include "scenes/detail/SubscriptionHolder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

engine::Button* DoubleMoneyControl(const ScoreWindow* window) {
    return window && window->earningsWindow ? window->earningsWindow->doubleMoney : nullptr;
}

} // namespace

void WireRewardedVideos(engine::Scene& scene, const ScoreWindowRefs& score) {
    AdManager* ads = scene.FindObjectOfType<AdManager>(true);
    if (!ads) return;
    // The ad layer hides the controls whose video it shows, paid or not.
    ads->buttonDoubleMoney = DoubleMoneyControl(score.window);
    ads->buttonDoubleMoneyBonus = DoubleMoneyControl(score.bonusWindow);
    if (score.window) ads->buttonExtraStars = score.window->btnExtra;

    RewardedVideoHook::show = [](RewardedVideoHook::Video video) {
        AdManager* current = AdManager::Instance();
        if (!current) return;
        // The money the multiply video pays is what the earnings window worked out for this shift.
        if (video == RewardedVideoHook::Video::doubleCoins) AdManager::coinPrize = EarningsWindow::coinPrize;
        current->ShowRewardedAd(static_cast<AdManager::AdType>(static_cast<int>(video)));
    };

    engine::GameObject* holderObject = scene.CreateObject("RewardedVideoWiring");
    auto& subs = holderObject->AddComponent<SubscriptionHolder>()->subscriptions;
    ScoreWindow* results = score.window;
    subs.push_back(AdManager::hooks.extraStar.Connect([results] {
        if (results) results->ExtraStar();
    }));
    // The skip video's reward goes on as the results' Next does: the day's next shift, or home.
    subs.push_back(AdManager::hooks.playNext.Connect([] {
        if (LevelSelection* levels = LevelSelection::Instance()) levels->PlayNext();
    }));
    subs.push_back(AdManager::hooks.bestOfferAdFinished.Connect([] {
        if (JobOffers::instance) JobOffers::instance->OnBestOfferAdFinished();
    }));
    if (JobOffers* jobs = scene.FindObjectOfType<JobOffers>(true))
        subs.push_back(jobs->requestBestOfferAd.Connect([] {
            if (AdManager* current = AdManager::Instance())
                current->ShowRewardedAd(AdManager::AdType::bestjob);
        }));
}
