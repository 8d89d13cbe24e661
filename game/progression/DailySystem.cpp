/*
 * Offers one login reward per calendar day and keeps the home screen's panel and button in step
 * with the save store. The cycle day and the date of the last claim live in the store;
 * UpdateDailyValues reads them back and redraws from them on enabling, on start, when the
 * application regains focus and after a claim. A claim must therefore write the store before it
 * refreshes.
 */
#include "game/progression/DailySystem.h"

#include "game/progression/HomeButtonColumn.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredDate.h"
#include "game/services/Analytics.h"
#include "game/widgets/ParticleBurst.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

const std::string& kDayKey = SaveKeys::dailyRewardDay;
const std::string& kLastKey = SaveKeys::lastDailyLogged;

// Passes null through and answers null past the last child, so lookups can be nested, as for the
// label at child 2 then child 0, without a check at each level.
engine::GameObject* Child(engine::GameObject* o, int i) {
    if (!o || i >= o->transform()->childCount()) return nullptr;
    return o->transform()->GetChild(i)->gameObject();
}

} // namespace

void DailySystem::OnEnable() {
    instance = this;
    const std::string day = engine::Localization::Get("DAY");
    for (size_t i = 0; i < rewardObjects.size(); ++i)
        if (engine::GameObject* label = Child(Child(rewardObjects[i], 2), 0))
            if (auto* t = label->GetComponent<engine::Text>()) t->text = day + " " + std::to_string(i + 1);
    focus_ = engine::AppEvents::OnApplicationFocus([this](bool focused) {
        if (focused) UpdateDailyValues();
    });
    UpdateDailyValues();
}

void DailySystem::Start() {
    UpdateDailyValues();
}

// The focus callback captures `this`, so its subscription is let go here; OnEnable makes a new
// one.
void DailySystem::OnDisable() {
    focus_ = {};
}

void DailySystem::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Also refreshes currentDay, which the gift images and the scroll position are worked out from.
int DailySystem::GetUserRewardDay() {
    // A stored day outside the cycle (a damaged save) starts the cycle again rather than paying a day
    // that does not exist.
    const int d = SaveManager::LoadKey(kDayKey);
    currentDay = d >= 0 && d < kDays ? d : 0;
    return currentDay;
}

engine::DateTime DailySystem::GetLastLoggedDay() const {
    if (auto last = StoredDate::Load(kLastKey)) return last->Date();
    // Yesterday lies before today, so a player without a stored claim passes the date test at
    // once.
    return GetCurrentDay().AddDays(-1);
}

engine::DateTime DailySystem::GetCurrentDay() const {
    return engine::DateTime::Today();
}

bool DailySystem::CheckTutorialStatus() const {
    return SaveManager::WasTutorialPlayed();
}

bool DailySystem::CanClaim() const {
    return GetCurrentDay() > GetLastLoggedDay() && CheckTutorialStatus() &&
           SaveManager::WasTutorialHomePlayed();
}

void DailySystem::OnDailyButtonClicked() {
    if (dailyRewardPanel) dailyRewardPanel->SetActive(true);
    // The position runs from 0 to 1 over seven days, hence six steps: day index 3 gives 0.5, day
    // index 6 gives 1.
    if (rewardsRect) rewardsRect->SetHorizontalNormalizedPosition(static_cast<float>(currentDay) / 6.f);
}

void DailySystem::OnClaimDailyButtonClicked() {
    // The panel may still be open when the day's reward has already been taken (a second tap, or a clock
    // set back while it was open): that claim pays nothing.
    if (GetCurrentDay() > GetLastLoggedDay()) {
        SaveDailyReward();
        EmitMoneyParticle();
    }
    if (dailyRewardPanel) dailyRewardPanel->SetActive(false);
    if (dailyButton) dailyButton->SetActive(false);
    b_dailyTaken = true;
    UpdateDailyValues();
}

void DailySystem::OnCloseDailyClicked() {
    if (dailyRewardPanel) dailyRewardPanel->SetActive(false);
}

void DailySystem::EmitMoneyParticle() {
    if (system) system->Emit(20);
}

void DailySystem::SaveDailyReward() {
    // The day is read before its key moves on: a stored 2 pays 3000 and stores 3, a stored 6 pays
    // 7000 and wraps to 0.
    const int d = GetUserRewardDay();
    if (SaveManager::LoadKey(SaveKeys::analytics) == 0) Analytics::LogEvent("DailyReward", {{"Day", d}});
    SaveManager::SaveMoney(RewardOf(d));
    SaveManager::SaveKey(kDayKey, d + 1 < kDays ? d + 1 : 0);
    StoredDate::Save(kLastKey, GetCurrentDay());
}

void DailySystem::UpdateDailyValues() {
    GetUserRewardDay();
    for (size_t i = 0; i < rewardObjects.size(); ++i) {
        const int day = static_cast<int>(i);
        engine::GameObject* gift = Child(rewardObjects[i], 0);
        engine::GameObject* mark = Child(rewardObjects[i], 1);
        if (day > currentDay && mark) mark->SetActive(false);
        if (day < currentDay && mark) mark->SetActive(true);
        if (gift)
            if (auto* img = gift->GetComponent<engine::Image>())
                img->sprite = spritesGift[day > currentDay ? 1 : 0];
    }
    const engine::DateTime today = GetCurrentDay();
    const engine::DateTime last = GetLastLoggedDay();
    // A last claim dated after today, as when the clock was set back, also counts as taken.
    b_dailyTaken = today <= last;
    const bool show = CanClaim();
    if (dailyButton) dailyButton->SetActive(show);
    HomeButtonColumn::changeRightButton.Invoke(myOrder, show);
}
