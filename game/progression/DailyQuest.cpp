/*
 * Gives the player up to two challenges a day, tracks progress on the current one and pays for it.
 * `Start` loads the saved state and `DailyQuestReset` draws a new pair once the stored day is
 * reached. The saved completion count drives the flow: 0 is the first challenge, 1 the second or
 * the offer of it, 2 the end of the day. `Reward`, `LoseReward`, `UnlockSecondDaily` and
 * `RejectSecondQuest` change the save and then have `UpdateUI` redraw the button and window from
 * it.
 */
#include "game/progression/DailyQuest.h"

#include "game/progression/HomeButtonColumn.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredDate.h"
#include "game/services/AdManager.h"
#include "game/util/zentaHelper.h"

#include "engine/locale/Localization.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"

#include <cmath>

namespace {

const std::string& kResetKey = SaveKeys::dailyQuestReset;
const std::string& kCompletedKey = SaveKeys::completedDailies;
const std::string& kAskingKey = SaveKeys::askingForDaily;
const std::string& kPrimaryKey = SaveKeys::primaryChallenge;
const std::string& kSecondaryKey = SaveKeys::secondaryChallenge;
const std::string& kProgressKey = SaveKeys::challengeProgress;

void SetActive(engine::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

// These texts are lookup keys for the translation, with "*" standing for the goal, so rewording
// one also means changing its entry there. The last return covers a value outside the enum.
const char* TextKey(DailyChallenges c) {
    switch (c) {
    case DailyChallenges::CompleteLevels:
        return "Complete * levels";
    case DailyChallenges::FindWeapons:
        return "Find * weapons";
    case DailyChallenges::RejectFakeId:
        return "Reject * Fake IDs";
    case DailyChallenges::BreakUpFight:
        return "Break up * fights";
    }
    return "Complete * levels";
}

} // namespace

void DailyQuest::Awake() {
    instance = this;
    // The ad manager reports through these two hooks, so the reward and the second challenge
    // arrive here without it knowing this class.
    rewardHook_ = AdManager::hooks.dailyQuestReward.Connect([this] { Reward(); });
    unlockHook_ = AdManager::hooks.unlockSecondDaily.Connect([this] { UnlockSecondDaily(); });
}

void DailyQuest::Start() {
    // Loading comes first because on an already drawn day the reset only redraws, and `UpdateUI`
    // needs the current challenge by then.
    LoadChallenges();
    DailyQuestReset();
}

void DailyQuest::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Rebuilds the challenges from the save, so callers must write their keys first. With an empty
// pool both stay unset and `UpdateUI` hides the button.
void DailyQuest::LoadChallenges() {
    currentChallenge.reset();
    secondaryChallenge.reset();
    if (challenges.empty()) {
        engine::Log::Info("DailyQuest: the challenge pool is empty");
        return;
    }
    // A saved index the pool does not have (a save from a game with a longer pool) reads as the first
    // challenge rather than reaching past the end.
    auto pick = [this](const std::string& key) {
        const int i = SaveManager::LoadKey(key);
        return challenges[i >= 0 && i < static_cast<int>(challenges.size()) ? static_cast<size_t>(i) : 0];
    };
    currentChallenge = pick(kPrimaryKey);
    secondaryChallenge = pick(kSecondaryKey);
    // With the first challenge done, the second takes its place, so the rest of the code only has
    // to look at `currentChallenge`.
    if (SaveManager::LoadKey(kCompletedKey) == 1) {
        currentChallenge = secondaryChallenge;
        secondaryChallenge.reset();
    }
    challengeProgress = SaveManager::LoadKey(kProgressKey);
}

void DailyQuest::DailyQuestReset() {
    const engine::DateTime now = engine::DateTime::Now();
    const engine::DateTime nextMidnight = now.Date().AddDays(1);
    // An absent or unreadable renewal moment renews at once. A clock set back before the stored midnight
    // renews nothing, so the same challenges cannot be collected twice for one calendar day.
    const std::optional<engine::DateTime> reset = StoredDate::Load(kResetKey);
    // A draw on the 5th stores midnight of the 6th: later on the 5th nothing happens, and from the
    // 6th on a new pair is drawn. Several missed days still give a single renewal.
    if (!reset || now.Date() >= reset->Date()) {
        // Must come before `SetChallenges`, which ends in `LoadChallenges`; a leftover 1 there
        // would skip the new first challenge.
        SaveManager::SaveKey(kCompletedKey, 0);
        StoredDate::Save(kResetKey, nextMidnight);
        SetChallenges();
    }
    UpdateUI();
}

void DailyQuest::SetChallenges() {
    const int count = static_cast<int>(challenges.size());
    const int primary = engine::Random::Int(0, count > 0 ? count - 1 : 0);
    const int secondary = zentaHelper::AvoidRepeat(0, count, primary);
    // The save holds positions in the pool, not the challenges themselves, so reordering the pool
    // changes what an existing save refers to.
    SaveManager::SaveKey(kPrimaryKey, primary);
    SaveManager::SaveKey(kSecondaryKey, secondary);
    SaveManager::SaveKey(kProgressKey, 0);
    // A new day starts with the first challenge, never with an offer of the second left from yesterday.
    SaveManager::SaveKey(kAskingKey, 0);
    challengeProgress = 0;
    LoadChallenges();
}

// Other kinds of challenge are ignored. The count may pass the goal, which `UpdateUI` treats as
// complete, and the screen follows at its next redraw. What is counted while the second challenge
// is on offer is dropped, since `UnlockSecondDaily` starts from 0.
void DailyQuest::ProgressChallenge(DailyChallenges _challenge) {
    if (!currentChallenge || currentChallenge->dailyChallenge != _challenge) return;
    ++challengeProgress;
    SaveManager::SaveKey(kProgressKey, challengeProgress);
}

bool DailyQuest::ButtonShown() const {
    return btnDailyQuest && btnDailyQuest->gameObject()->activeSelf();
}

// Only the first star is replaced, and a translation without one stays as it is. A goal of 3 turns
// "Find * weapons" into "Find 3 weapons".
std::string DailyQuest::ChallengeText(const DailyChallenge& challenge) {
    std::string text = engine::Localization::Get(TextKey(challenge.dailyChallenge));
    const size_t star = text.find('*');
    if (star != std::string::npos) text.replace(star, 1, std::to_string(challenge.challengeGoal));
    return text;
}

void DailyQuest::UpdateUI() {
    engine::GameObject* button = btnDailyQuest ? btnDailyQuest->gameObject() : nullptr;
    // At least 1, because the progress is divided by it below.
    const int goal = currentChallenge ? std::max(currentChallenge->challengeGoal, 1) : 1;
    // The order of these cases matters. A finished day comes first, so an offer flag still set in
    // the save cannot bring the button back.
    if (SaveManager::LoadKey(kCompletedKey) > 1 || rv_dailyquest == 0 || !currentChallenge) {
        StopWobble();
        SetActive(button, false);
        if (dailyQuestWindow) dailyQuestWindow->Hide();
    } else if (SaveManager::LoadKey(kAskingKey) == 1) {
        // The offer is tested before the progress because `Reward` leaves the progress at the
        // goal; the other way round, the reward just collected would be shown again.
        SetActive(incompleteHolder, false);
        SetActive(completeHolder, false);
        SetActive(anotherHolder, true);
        StopWobble();
        SetActive(button, true);
        if (btnDailyQuest) btnDailyQuest->sprite = sprIncomplete;
    } else if (challengeProgress < goal) {
        SetActive(incompleteHolder, true);
        SetActive(completeHolder, false);
        SetActive(anotherHolder, false);
        if (txtChallenge) txtChallenge->text = ChallengeText(*currentChallenge);
        if (txtProgress) txtProgress->text = std::to_string(challengeProgress) + "/" + std::to_string(goal);
        if (progressSlider) {
            progressSlider->SetMinValue(0);
            progressSlider->SetMaxValue(1);
            // The slider runs from 0 to 1, so 2 of 5 sets 0.4.
            progressSlider->SetValue(static_cast<float>(challengeProgress) / static_cast<float>(goal));
        }
        SetActive(button, true);
        if (btnDailyQuest) btnDailyQuest->sprite = sprIncomplete;
        StopWobble();
    } else {
        SetActive(incompleteHolder, false);
        SetActive(completeHolder, true);
        SetActive(anotherHolder, false);
        SetActive(button, true);
        if (btnDailyQuest) btnDailyQuest->sprite = sprComplete;
        // A redraw during the wobble leaves it running instead of starting a second one on the
        // same button.
        if (!wobble_.IsRunning() && gameObject()->activeInHierarchy())
            wobble_ = StartRoutine(Wobble(), "DailyQuest.Wobble");
        // The give-up control comes a moment later, so a player who came to collect does not give the
        // reward away with a hurried tap.
        if (btnLooseIt) {
            btnLooseIt->gameObject()->SetActive(false);
            // Each redraw starts the delay afresh; an older timer would show the button too early.
            StopRoutine(looseIt_);
            if (gameObject()->activeInHierarchy())
                looseIt_ = StartRoutine(ShowLooseItLater(), "DailyQuest.ShowLooseItLater");
        }
    }
    // Reported on every redraw, after the button has been switched, so the column receives its new
    // state.
    HomeButtonColumn::changeRightButton.Invoke(myOrder, ButtonShown());
}

engine::Routine DailyQuest::ShowLooseItLater() {
    co_await engine::WaitSeconds(2.0);
    if (btnLooseIt) btnLooseIt->gameObject()->SetActive(true);
}

// Runs until `StopWobble` ends it. Each frame's angle is added to the starting one, so the swings
// do not add up.
engine::Routine DailyQuest::Wobble() {
    if (!btnDailyQuest) co_return;
    engine::Transform* t = btnDailyQuest->transform();
    const engine::Vector3 start = t->localEulerAngles();
    for (double elapsed = 0;; elapsed += engine::Time::deltaTime) {
        // A shake every second and a half, still in between: it draws the eye without nagging.
        const double phase = std::fmod(elapsed, 1.5);
        // Three swings a second for half a second, fading evenly from 12 degrees to none. At phase
        // 0.25 the sine is -1 and the fade 0.5, which gives -6 degrees.
        const float angle =
            phase < 0.5 ? static_cast<float>(12.0 * std::sin(phase * 6.2831853 * 3.0) * (1.0 - phase / 0.5))
                        : 0.f;
        t->SetLocalEulerAngles({start.x, start.y, start.z + angle});
        co_await engine::NextFrame{};
    }
}

void DailyQuest::StopWobble() {
    if (!wobble_.IsRunning()) return;
    StopRoutine(wobble_);
    if (btnDailyQuest) {
        engine::Vector3 e = btnDailyQuest->transform()->localEulerAngles();
        // The routine may stop in mid-swing, and the next `Wobble` would take that tilt as its
        // starting angle. The button is therefore expected to rest at z = 0.
        btnDailyQuest->transform()->SetLocalEulerAngles({e.x, e.y, 0.f});
    }
}

void DailyQuest::ShowWindow() {
    if (dailyQuestWindow) {
        dailyQuestWindow->gameObject()->SetActive(true);
        dailyQuestWindow->Show();
    }
    // Comes after the window is shown, so with nothing left for the day the redraw hides it again.
    UpdateUI();
}

void DailyQuest::HideWindow() {
    if (dailyQuestWindow) dailyQuestWindow->Hide();
    UpdateUI();
}

// The first reward moves the count from 0 to 1 and raises the offer of a second challenge; the
// next moves it from 1 to 2, and the redraw then hides the button. The challenge in memory stays
// the old one until `UnlockSecondDaily` reloads it.
void DailyQuest::Reward() {
    const int completed = SaveManager::LoadKey(kCompletedKey);
    if (completed == 0) {
        SaveManager::SaveKey(kCompletedKey, 1);
        SaveManager::SaveKey(kAskingKey, 1);
    } else if (completed == 1) {
        SaveManager::SaveKey(kCompletedKey, 2);
    }
    SaveManager::SaveAndChangeMoney(SaveManager::LoadKey(SaveKeys::money) + reward);
    UpdateUI();
}

// Goes straight to 2, so giving up the first reward also gives up the second challenge of that
// day.
void DailyQuest::LoseReward() {
    SaveManager::SaveKey(kCompletedKey, 2);
    HideWindow();
}

void DailyQuest::UnlockSecondDaily() {
    SaveManager::SaveKey(kAskingKey, 0);
    challengeProgress = 0;
    // Saved before `LoadChallenges`, which reads the progress back and would otherwise bring the
    // first challenge's count into the second.
    SaveManager::SaveKey(kProgressKey, 0);
    LoadChallenges();
    UpdateUI();
}

void DailyQuest::RejectSecondQuest() {
    // The offer flag stays set in the save; `UpdateUI` looks at the finished day first, and the
    // next `SetChallenges` clears it.
    SaveManager::SaveKey(kCompletedKey, 2);
    if (btnDailyQuest) btnDailyQuest->gameObject()->SetActive(false);
    if (dailyQuestWindow) dailyQuestWindow->Hide();
    UpdateUI();
}
