/*
 * Works out what a shift pays, pays it at once and offers a rewarded video for a multiple of it.
 * Each fill method sets the rows, total and doubleTotal, then calls Pay, which lays out the rows,
 * saves the money and keeps the difference in coinPrize. Show sets up the offer and the delayed
 * controls; once the video is reported as watched, MultiplyMoneyReward pays coinPrize. Every fill
 * pays again, so a shift must be filled once.
 */
#include "game/progression/EarningsWindow.h"

#include "game/progression/Earnings.h"
#include "game/progression/RewardedVideoHook.h"
#include "game/save/SaveManager.h"
#include "game/util/zentaHelper.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {
/// The x-ray night pays the same whatever its stars.
constexpr int kXRayPay = 300;
/// A shift that earned nothing still offers something for the video.
constexpr int kVideoFloor = 100;
// What an accepted bribe adds to the total; the bribe's row shows the amount passed in instead.
constexpr int kBribePart = 500;

void Row(Earnings* row, bool shown, int amount) {
    if (!row) return;
    row->Set(amount);
    if (shown)
        row->Show();
    else
        row->Hide();
}

// The search goes on after the inserted text, so a `with` that contains `what` is not replaced
// again. `what` must not be empty.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The label is the button's second child; a button with fewer than two has none.
engine::Text* LabelOf(engine::Button* b) {
    if (!b || b->transform()->childCount() < 2) return nullptr;
    return b->transform()->GetChild(1)->gameObject()->GetComponent<engine::Text>();
}
} // namespace

void EarningsWindow::PackRows() {
    if (rowPitch <= 0) return;
    float y = firstRowY;
    for (Earnings* row : {earningsCustomers, earningsXRay, earningsBribe, earningsFight, earningsDrunk}) {
        if (!row || !row->gameObject()->activeSelf()) continue;
        if (auto* rect = row->gameObject()->GetComponent<engine::RectTransform>())
            rect->anchoredPosition.y = y;
        y += rowPitch;
    }
    // The total follows the last row shown, and the card ends under it.
    const float totalY = y + rowPitch * 0.25f;
    float end = totalY;
    if (txtTotal)
        if (engine::GameObject* line = txtTotal->gameObject()->parent())
            if (auto* rect = line->GetComponent<engine::RectTransform>()) {
                rect->anchoredPosition.y = totalY;
                end = totalY + rect->sizeDelta.y;
            }
    end += rowPitch * 0.5f;
    if (rowsCard)
        if (auto* rect = rowsCard->GetComponent<engine::RectTransform>())
            rect->sizeDelta.y = end - rect->anchoredPosition.y;
    // The multiply offer sits just under the card.
    if (doubleMoney)
        if (auto* rect = doubleMoney->gameObject()->GetComponent<engine::RectTransform>())
            rect->anchoredPosition.y = end + rowPitch * 0.6f;
}

void EarningsWindow::Pay() {
    PackRows();
    if (txtTotal) txtTotal->text = zentaHelper::NumberAsMoney(total);
    SaveManager::SaveMoney(total);
    multiplied_ = false;
    // Only the difference, because the total has just been paid: 1000 with a multiplier of 5
    // leaves 4000 for the video.
    coinPrize = doubleTotal - total;
    if (txtAdsDouble) txtAdsDouble->text = zentaHelper::NumberAsMoney(doubleTotal);
}

void EarningsWindow::SetAll(int customer, bool bribeAccepted, bool didBribeHappen, int bribeAmount,
                            bool fight, int fightAmount, bool drunks, bool didDrunksEnter, int drunkAmount) {
    if (earningsXRay) earningsXRay->Hide();
    Row(earningsCustomers, true, customer);
    int bribe = 0;
    if (didBribeHappen) {
        Row(earningsBribe, true, bribeAccepted ? bribeAmount : 0);
        bribe = bribeAccepted ? kBribePart : 0;
    } else {
        Row(earningsBribe, false, 0);
    }
    const int fightPart = fight ? fightAmount : 0;
    Row(earningsFight, fight, fightPart);
    const int drunkPart = drunks ? (didDrunksEnter ? -drunkAmount : drunkAmount) : 0;
    Row(earningsDrunk, drunks, drunkPart);
    // Drunks who got in can cost more than the rest earns, but the shift never takes money away:
    // 200 from customers less 350 pays 0. The video is then worth 100 times the multiplier, 500 at
    // 5.
    total = std::max(customer + bribe + fightPart + drunkPart, 0);
    doubleTotal = (total == 0 ? kVideoFloor : total) * rv_levelendreward;
    Pay();
}

void EarningsWindow::SetXRay() {
    for (Earnings* row : {earningsCustomers, earningsBribe, earningsFight, earningsDrunk}) Row(row, false, 0);
    Row(earningsXRay, true, kXRayPay);
    total = kXRayPay;
    doubleTotal = kXRayPay * rv_levelendreward;
    Pay();
}

// No floor is applied here: an amount of 0 leaves 0 for the video as well.
void EarningsWindow::SetAll(int customer) {
    if (earningsCustomers) earningsCustomers->Set(customer);
    total = customer;
    doubleTotal = total * rv_levelendreward;
    Pay();
}

void EarningsWindow::Show() {
    gameObject()->SetActive(true);
    if (doubleMoney) {
        // Without a video service there is nothing to offer.
        doubleMoney->gameObject()->SetActive(static_cast<bool>(RewardedVideoHook::show));
        doubleMoney->interactable = true;
        if (engine::Text* label = LabelOf(doubleMoney))
            label->text =
                ReplaceAll(engine::Localization::Get("GET x"), "*", std::to_string(rv_levelendreward));
    }
    for (engine::GameObject* o : extraUI)
        if (o) o->SetActive(false);
    // A delay left from an earlier Show would bring the controls back too early.
    if (showExtra_.IsRunning()) StopRoutine(showExtra_);
    showExtra_ = StartRoutine(ShowExtraUI(), "ShowExtraUI");
}

engine::Routine EarningsWindow::ShowExtraUI() {
    co_await engine::WaitSeconds(secondsUntilNext);
    for (engine::GameObject* o : extraUI)
        if (o) o->SetActive(true);
}

void EarningsWindow::Hide() {
    gameObject()->SetActive(false);
}

void EarningsWindow::OnClickDoubleMoney() {
    if (!RewardedVideoHook::show) return;
    // Switched off before the request so that a second tap cannot ask for another video; Show
    // switches it on again.
    if (doubleMoney) doubleMoney->interactable = false;
    RewardedVideoHook::show(RewardedVideoHook::Video::doubleCoins);
}

void EarningsWindow::MultiplyMoneyReward() {
    if (doubleMoney) doubleMoney->gameObject()->SetActive(false);
    // One video multiplies one shift's pay: a second report of the same video pays nothing more.
    if (multiplied_) return;
    multiplied_ = true;
    SaveManager::SaveMoney(coinPrize);
}
