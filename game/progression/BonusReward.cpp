/*
 * Moves a saved progress bar one step on each visit and, once it is full, offers a gift before
 * going on to the screen the player asked for. `SetUp` stores that destination in `skipAction` and
 * `GiftItem` starts `BarStep`, which either leaves at once or opens the offer. The offer ends in
 * `GiveGift`, reached through the ad manager's hook, or in `SkipGift`. Every path closes through
 * `Leave`, which runs the stored action. Bar progress, owned gifts and the last skipped gift live
 * in the save.
 */
#include "game/progression/BonusReward.h"
#include "game/save/SaveKeys.h"

#include "game/save/SaveManager.h"
#include "game/services/AdManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"

#include <algorithm>

namespace {

const std::string& kProgressKey = SaveKeys::giftProgress;
const std::string& kSkippedKey = SaveKeys::skippedReward;
constexpr int kGifts = 4;

void SetActive(engine::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

// Gift 2 gives "UnlockedVIP2". The text must match the keys of `rewards`, and it is written into
// players' saves, so a changed prefix would make owned gifts count as new.
std::string GiftKey(int g) {
    return "UnlockedVIP" + std::to_string(g);
}

} // namespace

void BonusReward::Awake() {
    giveHook_ = AdManager::hooks.giveGift.Connect([this](int g) { GiveGift(g); });
}

bool BonusReward::IsShowing() const {
    return fade && fade->gameObject()->activeInHierarchy() && fade->IsVisible();
}

// The destination has to be stored before `GiftItem` runs, because with no gift left that call
// goes straight to `Leave`.
void BonusReward::SetUp(int _function) {
    switch (_function) {
    case 0:
        skipAction = [] { steps.playNext.Invoke(); };
        break;
    case 1:
        skipAction = [] { steps.replay.Invoke(); };
        break;
    default:
        skipAction = [] { steps.home.Invoke(); };
        break;
    }
    if (fade) {
        fade->gameObject()->SetActive(true);
        fade->Show();
    }
    GiftItem();
}

// Searches upwards for a gift that is not owned and lies beyond the last skipped one. With gift 0
// owned and gift 1 skipped, it returns 2. The separate `skipped` test tells a save without the key
// from one where gift 0 was skipped.
int BonusReward::NextGift() {
    const bool skipped = SaveManager::HasKey(kSkippedKey);
    const int last = SaveManager::LoadKey(kSkippedKey);
    for (int g = 0; g < kGifts; ++g)
        if (!SaveManager::HasKey(GiftKey(g)) && (!skipped || g > last)) return g;
    return -1;
}

void BonusReward::GiftItem() {
    // A bar animation left from an earlier visit would go on writing to the slider and then call
    // `Leave` in the middle of this one.
    StopRoutine(step_);
    StopRoutine(looseIt_);
    offered_ = -1;
    const int g = NextGift();
    if (g == -1) {
        SetActive(topGift, false);
        SetActive(lockedSection, false);
        SetActive(unlockedSection, false);
        Leave();
        return;
    }
    SetActive(topGift, true);
    SetActive(lockedSection, true);
    SetActive(unlockedSection, false);
    SetActive(holder3D, false);
    if (!SaveManager::HasKey(kProgressKey)) SaveManager::SaveKey(kProgressKey, 0);
    // Puts the bar at the saved progress first, since `BarStep` takes its starting point from the
    // slider.
    SetBar(static_cast<float>(SaveManager::LoadKey(kProgressKey)));
    AddGiftProgress(1, g);
}

void BonusReward::AddGiftProgress(int _step, int _nextGift) {
    step_ =
        StartRoutine(BarStep(SaveManager::LoadKey(kProgressKey) + _step, _nextGift), "BonusReward.BarStep");
}

void BonusReward::SetBar(float value) {
    if (giftProgressSlider) giftProgressSlider->SetValue(value);
    if (txtProgress) {
        // The slider keeps the value within its range, so the text follows what the bar shows.
        const float shown = giftProgressSlider ? giftProgressSlider->value() : value;
        // Written for a bar that runs to 10: a value of 3 reads "30%". The fraction is cut off, so
        // 3.47 on the way reads "34%".
        txtProgress->text = std::to_string(static_cast<int>(shown * 10.f)) + "%";
    }
}

engine::Routine BonusReward::BarStep(int target, int gift) {
    co_await engine::WaitSeconds(0.3);
    const float start = giftProgressSlider ? giftProgressSlider->value() : 0.f;
    // A zero or negative time skips the loop, so nothing is divided by zero and the bar jumps to
    // its target.
    const float duration = std::max(timeToAnimateSlider, 0.f);
    for (double elapsed = 0; elapsed < duration; elapsed += engine::Time::deltaTime) {
        SetBar(start + (static_cast<float>(target) - start) * static_cast<float>(elapsed / duration));
        co_await engine::NextFrame{};
    }
    // The last frame of the loop stops short of the target, so the exact value is set here.
    SetBar(static_cast<float>(target));
    const float maximum = giftProgressSlider ? giftProgressSlider->maxValue() : 10.f;
    // On a bar of 10, a target of 7 is saved and the screen closes after half a second; a target
    // of 10 goes on to the offer. Progress is saved only now, so quitting during the animation
    // loses the step.
    if (static_cast<float>(target) < maximum) {
        SaveManager::SaveKey(kProgressKey, target);
        co_await engine::WaitSeconds(0.5);
        Leave();
        co_return;
    }
    // The bar is full: it starts again from nothing next time, whatever the player does with the offer.
    SaveManager::SaveKey(kProgressKey, 0);
    SetActive(unlockedSection, true);
    SetActive(holder3D, true);
    SetActive(lockedSection, false);
    ShowPreview(gift);
    offered_ = gift;
    if (AdManager* ads = AdManager::Instance()) ads->vipToUnlock = gift;
    if (btnGetGift) {
        // The buttons outlive an offer. Without this, a listener from an earlier one would also
        // run, with the gift it captured then.
        btnGetGift->onClick.RemoveAllListeners();
        btnGetGift->onClick.AddListener([] {
            if (AdManager* ads = AdManager::Instance()) ads->ShowRewardedAd(AdManager::AdType::unlockVIP);
        });
    }
    if (btnLooseIt) {
        btnLooseIt->onClick.RemoveAllListeners();
        btnLooseIt->onClick.AddListener([this, gift] { SkipGift(gift); });
    }
    // The row may still be visible from an earlier offer, so it is hidden before the delay starts.
    if (unlockedSection && unlockedSection->transform()->childCount() > 4)
        unlockedSection->transform()->GetChild(4)->gameObject()->SetActive(false);
    looseIt_ = StartRoutine(ShowLooseItLater(), "BonusReward.ShowLooseItLater");
}

// Its handle is kept in `looseIt_`, so `Leave` and `GiftItem` can stop it before it reveals the
// row on a screen already left.
engine::Routine BonusReward::ShowLooseItLater() {
    co_await engine::WaitSeconds(2.0);
    if (unlockedSection && unlockedSection->transform()->childCount() > 4)
        unlockedSection->transform()->GetChild(4)->gameObject()->SetActive(true);
}

// Odd gifts use the woman and gifts below 2 are glasses; the other item falls back to index 0.
// Gift 1 shows the woman with glasses 5 and shirt 0, gift 2 the man with glasses 0 and shirt 5.
void BonusReward::ShowPreview(int gift) {
    const bool female = gift % 2 == 1;
    SetActive(bouncerFem, female);
    SetActive(bouncerMale, !female);
    std::vector<engine::GameObject*>& glasses = female ? bouncerLook.glassesFem : bouncerLook.glassesMale;
    for (engine::GameObject* g : glasses) SetActive(g, false);
    const bool glassesGift = gift < 2;
    const size_t shownGlasses = glassesGift ? 5 : 0;
    if (shownGlasses < glasses.size()) SetActive(glasses[shownGlasses], true);
    engine::Image* shirt = female ? bouncerLook.shirtFem : bouncerLook.shirtMale;
    const size_t texture = glassesGift ? 0 : 5;
    if (shirt && texture < bouncerLook.shirtTextures.size())
        shirt->sprite = bouncerLook.shirtTextures[texture];
}

void BonusReward::GiveGift(int _gift) {
    if (_gift < 0 || _gift >= kGifts) {
        // Only the offer sets the gift to unlock; anything else is a fault upstream, and granting a key
        // made of it would write nonsense into the save.
        engine::Log::Info("BonusReward: there is no VIP gift " + std::to_string(_gift));
        return;
    }
    const std::string key = GiftKey(_gift);
    SaveManager::SaveKey(key, 1);
    // Indexing the map adds an empty entry for an unknown key, so `rewards` must hold one for each
    // of the four gifts. The item is saved before the equip signals, which need it to be owned.
    SaveManager::SaveKey(rewards[key], 1);
    if (_gift >= 2)
        equipPurchaseShirt.Invoke(5);
    else
        equipPurchaseGlasses.Invoke(5);
    offered_ = -1;
    Leave();
}

void BonusReward::SkipGift(int _gift) {
    // Skipping the last gift stores -1, so the next search starts from gift 0 again; skipping gift
    // 1 stores 1.
    SaveManager::SaveKey(kSkippedKey, _gift > 2 ? -1 : _gift);
    offered_ = -1;
    Leave();
}

void BonusReward::Leave() {
    StopRoutine(looseIt_);
    if (fade) fade->Hide(true);
    // The step is taken once: a later reward or tap finds nothing left to run.
    std::function<void()> action = std::move(skipAction);
    // A moved-from `std::function` has no specified content, so it is cleared explicitly. This
    // happens before the call because the action may lead back to `SetUp`, whose new destination
    // must not be wiped.
    skipAction = nullptr;
    if (action) action();
}
