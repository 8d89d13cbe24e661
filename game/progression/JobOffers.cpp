/*
 * Lets the player browse three job offers and take one. FirstOption builds the list, NextJob and
 * PrevJob move currentDecidedOption along it, and SetWithOption copies that offer's pay and star
 * value into the fields and draws it. Apply emits takeJob with those fields as they stand, while
 * the best offer asks for a video first. SaveJobOffer and LoadJobOffer keep the three values per
 * day.
 */
#include "game/progression/JobOffers.h"

#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/util/zentaHelper.h"

#include "engine/anim/Animator.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Localization;

namespace {
// The next control only ever shows the next offer, so it keeps saying so: a label promising a video
// on a control that plays none would mislead the player.
constexpr const char* kNextLabel = "Keep looking";

// The empty case must leave first, since the upper index would otherwise be -1.
std::string RandomEntry(const std::vector<std::string>& list) {
    if (list.empty()) return {};
    return Localization::Get(
        list[static_cast<size_t>(engine::Random::Int(0, static_cast<int>(list.size()) - 1))]);
}
} // namespace

void JobOffers::Awake() {
    instance = this;
    // The next level's day: a day whose job was taken keeps it over restarts. A day without one keeps
    // the standard pay, so that a shift that starts without the phone (the first one, a level picked
    // for testing) does not pay nothing for its stars.
    const int day = SaveManager::LoadKey(SaveKeys::lastLevelPlayed) / 3;
    // Three levels share a day, so level 7 belongs to day 2. Only the star value's key is tested,
    // so it stands for all three: they must keep being saved together.
    if (SaveManager::HasKey(SaveManager::joStarValueKey + std::to_string(day))) LoadJobOffer(day);
}

// The day is appended to each key, so every day has its own set of three and saving one day leaves
// the others alone.
void JobOffers::SaveJobOffer(int day) {
    engine::Log::Info("Saving Job Offer: " + std::to_string(day) + " " + std::to_string(starValue) + " " +
                      std::to_string(minPayment) + " " + std::to_string(maxPayment));
    const std::string d = std::to_string(day);
    SaveManager::SaveKey(SaveManager::joStarValueKey + d, starValue);
    SaveManager::SaveKey(SaveManager::joMinPaymentKey + d, minPayment);
    SaveManager::SaveKey(SaveManager::joMaxPaymentKey + d, maxPayment);
}

void JobOffers::LoadJobOffer(int day) {
    const std::string d = std::to_string(day);
    starValue = SaveManager::LoadKey(SaveManager::joStarValueKey + d);
    minPayment = SaveManager::LoadKey(SaveManager::joMinPaymentKey + d);
    maxPayment = SaveManager::LoadKey(SaveManager::joMaxPaymentKey + d);
    engine::Log::Info("Loaded Job Offer: " + d + " " + std::to_string(starValue) + " " +
                      std::to_string(minPayment) + " " + std::to_string(maxPayment));
}

void JobOffers::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void JobOffers::Show(engine::Button* b, bool shown) {
    if (b) b->gameObject()->SetActive(shown);
}

void JobOffers::Show(engine::Image* i, bool shown) {
    if (i) i->gameObject()->SetActive(shown);
}

void JobOffers::ColorDot(int index, engine::Color c) {
    if (index >= 0 && index < static_cast<int>(offersDots.size()) && offersDots[size_t(index)])
        offersDots[size_t(index)]->color = c;
}

void JobOffers::FirstOption() {
    option.clear();
    // The old dot is dimmed before the index goes back to 0; afterwards its position would be
    // lost.
    ColorDot(currentDecidedOption, inactiveDot);
    currentDecidedOption = 0;
    ColorDot(0, activeDot);
    // The order matters: SetWithOption treats index 0 as the best offer and index 2 as the last
    // one.
    option.push_back(std::make_unique<OptionBest>());
    option.push_back(std::make_unique<OptionA>());
    option.push_back(std::make_unique<OptionB>());
    StartRoutine(CFirstOption(), "JobOffers.FirstOption");
}

engine::Routine JobOffers::CFirstOption() {
    co_await engine::NextFrame{};
    if (nextJob) nextJob->text = Localization::Get(kNextLabel);
    if (btnNextJob) btnNextJob->interactable = true;
    Show(btnNextJob, true);
    Show(btnPrevJob, false);
    Show(btnBestOffer, false);
    Show(bestOfferBadge, false);
    if (arrowHolder) arrowHolder->SetActive(true);
    // Comes last because it shows the best offer's button and badge again, which were hidden just
    // above.
    SetWithOption(0);
}

void JobOffers::NextJob() {
    StartRoutine(CNextJob(), "JobOffers.NextJob");
}

engine::Routine JobOffers::CNextJob() {
    if (currentDecidedOption + 1 > 2 || currentDecidedOption + 1 >= static_cast<int>(option.size()))
        co_return;
    ColorDot(currentDecidedOption, inactiveDot);
    // The index moves before the wait, so another tap during it steps on from the new offer, and
    // the text filled in afterwards is that of the newest index.
    currentDecidedOption += 1;
    ColorDot(currentDecidedOption, activeDot);
    if (jobOfferAnim) {
        jobOfferAnim->SetFloat("AnimSpeed", 1);
        jobOfferAnim->SetTrigger("Switch");
    }
    co_await engine::WaitSeconds(0.14);
    if (nextJob) nextJob->text = Localization::Get(kNextLabel);
    Show(btnNextJob, true);
    Show(btnPrevJob, true);
    // Must follow the line that shows the next control, since it hides that control again on the
    // last offer.
    SetWithOption(currentDecidedOption);
}

void JobOffers::PrevJob() {
    StartRoutine(CPrevJob(), "JobOffers.PrevJob");
}

engine::Routine JobOffers::CPrevJob() {
    if (currentDecidedOption - 1 < 0) co_return;
    ColorDot(currentDecidedOption, inactiveDot);
    // The same switch animation serves both directions: the speed is -1 here and 1 in CNextJob, so
    // each must set it before the trigger.
    if (jobOfferAnim) jobOfferAnim->SetFloat("AnimSpeed", -1);
    currentDecidedOption -= 1;
    if (currentDecidedOption == 0) Show(btnPrevJob, false);
    ColorDot(currentDecidedOption, activeDot);
    if (jobOfferAnim) jobOfferAnim->SetTrigger("Switch");
    co_await engine::WaitSeconds(0.14);
    if (nextJob) nextJob->text = Localization::Get(kNextLabel);
    Show(btnNextJob, true);
    Show(btnBestOffer, false);
    SetWithOption(currentDecidedOption);
}

void JobOffers::SetWithOption(int op) {
    // Browsing before the offers were built (or past their end) shows nothing rather than reading beyond
    // the list.
    if (op < 0 || op >= static_cast<int>(option.size())) return;
    const Option& o = *option[size_t(op)];
    // These fields are what Apply hands on, so they change together with the offer on screen.
    minPayment = o.minPayment();
    maxPayment = o.maxPayment();
    starValue = o.starValue();
    if (op != 0) {
        if (title) title->text = RandomEntry(titles);
        Show(btnApplyGreen, true);
        if (op == 2) Show(btnNextJob, false);
        Show(btnBestOffer, false);
        Show(bestOfferBadge, false);
    } else {
        if (title) title->text = Localization::Get("BEST JOB EVER!");
        Show(btnApplyGreen, false);
        Show(bestOfferBadge, true);
        Show(btnBestOffer, true);
    }
    if (description) description->text = RandomEntry(clubs);
    if (txtTime) txtTime->text = Localization::Get("9:00PM to 5:00AM");
    if (payment) payment->text = "$" + std::to_string(minPayment) + " - $" + std::to_string(maxPayment);
    // A prevMin of 0 means no offer has been shown yet, so the first one does not flash. Going
    // from a minimum of 200 to 300 flashes in cBetterPaid, back again in cWorsePaid; the running
    // flash is stopped first so that two fades do not compete for the text's colour.
    if (prevMin != 0 && minPayment != prevMin) {
        StopRoutine(flash_);
        flash_ =
            StartRoutine(PaymentFlash(minPayment > prevMin ? cBetterPaid : cWorsePaid), "JobOffers.Flash");
    }
    prevMin = minPayment;
}

engine::Routine JobOffers::PaymentFlash(engine::Color c) {
    // The resting colour is fixed rather than read from the text, which may still be tinted by a
    // flash that was stopped halfway.
    const engine::Color rest = kPaymentRest;
    // Holds the flash back until the switch animation has played through or another state has
    // taken over.
    if (jobOfferAnim)
        co_await engine::WaitWhile([this] {
            auto info = jobOfferAnim->GetCurrentAnimatorStateInfo(0);
            return info.IsName("Anim_JobOffer_Switch") && info.normalizedTime < 1;
        });
    if (!payment) co_return;
    co_await zentaHelper::FadeColor(payment, c, 1);
    if (animPayment) animPayment->SetTrigger("Switch");
    co_await engine::WaitSeconds(1.5);
    co_await zentaHelper::FadeColor(payment, rest, 1);
}

// Only asks for the video; the job is taken in OnBestOfferAdFinished.
void JobOffers::BestOffer() {
    requestBestOfferAd.Invoke();
}

void JobOffers::OnBestOfferAdFinished() {
    // The best offer is what the video paid for, whatever the screen shows by the time it ends.
    const OptionBest best;
    // The fields are filled before takeJob goes out, so that a listener reading them finds the
    // best offer even if the player has browsed on.
    minPayment = best.minPayment();
    maxPayment = best.maxPayment();
    starValue = best.starValue();
    takeJob.Invoke();
}

// Needs no copying, because SetWithOption has already put the browsed offer into the fields.
void JobOffers::Apply() {
    takeJob.Invoke();
}
