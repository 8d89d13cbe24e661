/*
 * Keeps the money and star texts in step with the save store while the counter is enabled.
 * OnEnable shows the stored values and subscribes to both change signals; each signal restarts its
 * own routine, which moves the shown number to the new value and then rereads the store. Money
 * counts up or down over several frames when the gap is small, while stars jump straight to their
 * target.
 */
#include "game/progression/MoneyCounter.h"
#include "game/save/SaveKeys.h"

#include "game/progression/LevelButton.h"
#include "game/widgets/StarSystem.h"
#include "game/util/zentaHelper.h"

#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {
/// Seconds a count takes to cover a difference of one per frame; bigger differences go faster.
constexpr float kCountSeconds = 0.5f;
/// Star displays hold three stars.
constexpr int kStarImages = 3;
} // namespace

void MoneyCounter::Awake() {
    instance = this;
}

void MoneyCounter::OnDestroy() {
    Unsubscribe();
    // Clears the pointer only if it is still this counter, so one that woke later stays
    // registered.
    if (instance == this) instance = nullptr;
}

std::string MoneyCounter::MoneyText(int amount) {
    return zentaHelper::NumberAsMoney(amount);
}

std::string MoneyCounter::StarText(int amount) {
    return zentaHelper::NumberToString(amount);
}

void MoneyCounter::WriteMoney(int amount) {
    if (text) text->text = MoneyText(amount);
    if (mainText) mainText->text = MoneyText(amount);
}

void MoneyCounter::WriteStars(int amount) {
    if (starText) starText->text = StarText(amount);
    if (mainStarText) mainStarText->text = StarText(amount);
}

void MoneyCounter::OnEnable() {
    currentNumber = SaveManager::LoadKey(SaveKeys::money);
    WriteMoney(currentNumber);
    Unsubscribe();
    moneyToken_ = SaveManager::MoneyChanged.Connect([this](int q) { OnMoneyChanged(q); });
    starToken_ = SaveManager::StarChanged.Connect([this](int q) { OnStarChanged(q); });
    // Must run before the star count is loaded below, since it may create that total.
    FirstRunStarFill();
    currentStarNumber = SaveManager::LoadKey(SaveKeys::starCount);
    if (changeStars.IsRunning()) StopRoutine(changeStars);
    changeStars = StartRoutine(ChangeStars(currentStarNumber), "ChangeStars");
}

void MoneyCounter::OnDisable() {
    Unsubscribe();
}

void MoneyCounter::Unsubscribe() {
    moneyToken_.Reset();
    starToken_.Reset();
}

void MoneyCounter::FirstRunStarFill() {
    // An existing total means the fill is done; running it again would add the same stars twice.
    if (SaveManager::HasKey(SaveKeys::starCount)) return;
    const int last = SaveManager::LoadHighestLevelPlayed();
    for (int n = 1; n <= last; ++n) {
        const int best = SaveManager::LoadKey(SaveKeys::LevelBestScore(n));
        const LevelButton* button =
            n - 1 < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(n - 1)] : nullptr;
        // Without a star display for the level, the best result itself is taken as stars, limited
        // to 0 to 3: a best of 5 counts as 3.
        const int s = button && button->starSystem ? button->starSystem->GetStars(best)
                                                   : std::clamp(best, 0, kStarImages);
        SaveManager::SaveKey(SaveKeys::LevelStars(n), s);
        SaveManager::SaveKey(SaveKeys::starCount, SaveManager::LoadKey(SaveKeys::starCount) + s);
    }
}

void MoneyCounter::OnMoneyChanged(int quantity) {
    // Two counts running together would both move currentNumber. The new one carries on from the
    // number now shown.
    if (changeNumber.IsRunning()) StopRoutine(changeNumber);
    changeNumber = StartRoutine(ChangeNumber(quantity), "ChangeNumber");
}

void MoneyCounter::OnStarChanged(int quantity) {
    if (changeStars.IsRunning()) StopRoutine(changeStars);
    changeStars = StartRoutine(ChangeStars(quantity), "ChangeStars");
}

engine::Routine MoneyCounter::ChangeNumber(int toNumber) {
    while (currentNumber != toNumber) {
        const float dt = engine::Time::deltaTime;
        const float gap = static_cast<float>(toNumber - currentNumber);
        // With 0.02 s frames, a gap of 12 gives t = 0.48 and a step of 5, while a gap of 100 is
        // capped at 1 and closes in one frame. The cap also prevents overshooting.
        const float t = std::clamp(std::fabs(gap) * dt / kCountSeconds, 0.f, 1.f);
        int step = static_cast<int>(gap * t);
        // Truncation would leave a small difference standing; every frame moves at least one.
        if (step == 0) step = gap > 0 ? 1 : -1;
        currentNumber += step;
        WriteMoney(currentNumber);
        co_await engine::EndOfFrame();
    }
    WriteMoney(toNumber);
    // The store may have moved on while counting; the counter ends on what is stored.
    currentNumber = SaveManager::LoadKey(SaveKeys::money);
    WriteMoney(currentNumber);
}

engine::Routine MoneyCounter::ChangeStars(int toNumber) {
    // The body reaches the target at once, so it runs at most one time; when the numbers already
    // match, as on enabling, the text is just rewritten.
    while (currentStarNumber != toNumber) {
        currentStarNumber = toNumber;
        WriteStars(currentStarNumber);
        co_await engine::EndOfFrame();
    }
    WriteStars(toNumber);
    currentStarNumber = SaveManager::LoadKey(SaveKeys::starCount);
    WriteStars(currentStarNumber);
}
