/*
 * Fills and opens the bonus page. SetAll or SetXRay chooses the rows and stores bonusStars, which
 * ScoreWindow::ExtraStar later adds to the saved star count. Show then decides from
 * RewardedVideoHook::show whether the offer is visible, sizes the card to match and starts a
 * routine that reveals extraUI after a delay. The rows and the badge are left as the filling call
 * set them.
 */
#include "game/progression/ScoreResultsWindow.h"

#include "game/progression/RewardedVideoHook.h"
#include "game/progression/ScoreResults.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty, or the loop would never end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

engine::Text* ChildText(engine::GameObject* o, int child) {
    if (!o || o->transform()->childCount() <= child) return nullptr;
    return o->transform()->GetChild(child)->gameObject()->GetComponent<engine::Text>();
}

void Shown(ScoreResults* row, bool on) {
    if (row) row->gameObject()->SetActive(on);
}
} // namespace

void ScoreResultsWindow::FitCard(bool offer) {
    auto* card = rowsCard ? rowsCard->GetComponent<engine::RectTransform>() : nullptr;
    // A cardHeight of 0, the default, leaves the layout alone.
    if (!card || cardHeight <= 0) return;
    card->sizeDelta.y = offer ? cardHeight : cardHeightWithoutOffer;
    // Uses the height just set, so the resize has to come first: a card at y 100 that is 500 tall
    // puts the extra controls at 660.
    const float under = card->anchoredPosition.y + card->sizeDelta.y + 60.f;
    for (engine::GameObject* o : extraUI)
        if (auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr)
            rect->anchoredPosition.y = under;
}

void ScoreResultsWindow::SetBadge(int n) {
    const std::string plus = "+" + std::to_string(n);
    if (imgStar)
        if (engine::Text* t = ChildText(imgStar->gameObject(), 0)) t->text = plus;
    // In the translated text "#" stands for a line break and "*" for the count: with n = 5, "A#*"
    // becomes "A<br>+5".
    if (btnExtra)
        if (engine::Text* t = ChildText(btnExtra->gameObject(), 1))
            t->text = ReplaceAll(ReplaceAll(engine::Localization::Get("GET STAR"), "#", "<br>"), "*", plus);
}

void ScoreResultsWindow::SetAll(int stars, int _bonusStars, bool unlockedBeard, bool unlockedGlasses) {
    if (btnExtra) btnExtra->interactable = true;
    if (noWrongGuests) noWrongGuests->Set(_bonusStars);
    if (useBeard) useBeard->Set(unlockedBeard ? 1 : 0);
    if (useGlasses) useGlasses->Set(unlockedGlasses ? 1 : 0);
    Shown(noWrongGuests, true);
    Shown(useBeard, true);
    Shown(useGlasses, true);
    Shown(findAllItems, false);
    // With 3 stars, a bonus of 1 and only the beard unlocked, bonusStars is 2 and the badge reads
    // "+5".
    bonusStars = _bonusStars + (unlockedBeard ? 1 : 0) + (unlockedGlasses ? 1 : 0);
    SetBadge(stars + bonusStars);
}

void ScoreResultsWindow::SetXRay() {
    if (btnExtra) btnExtra->interactable = true;
    for (ScoreResults* row : {noWrongGuests, useBeard, useGlasses}) {
        // Cleared as well as hidden, so no tick of an earlier shift stays on the row.
        if (row) row->Set(0);
        Shown(row, false);
    }
    Shown(findAllItems, true);
    bonusStars = 1;
    SetBadge(4);
}

void ScoreResultsWindow::Show() {
    gameObject()->SetActive(true);
    if (useBeardLabel)
        useBeardLabel->text = engine::Localization::Get(
            SaveManager::LoadKey(SaveKeys::gender) == 1 ? "Use unlocked hairstyle" : "Use unlocked beard");
    // Hidden again on every opening, so the delay also applies when the window is reused.
    for (engine::GameObject* o : extraUI)
        if (o) o->SetActive(false);
    // Without a video service the extra stars cannot be collected, so the offer is not made.
    const bool offer = static_cast<bool>(RewardedVideoHook::show);
    if (btnExtra) {
        btnExtra->interactable = true;
        btnExtra->gameObject()->SetActive(offer);
    }
    if (imgStar) imgStar->gameObject()->SetActive(offer);
    FitCard(offer);
    // A routine still waiting from an earlier opening would reveal the controls too soon, so it is
    // stopped first.
    if (showExtra_.IsRunning()) StopRoutine(showExtra_);
    showExtra_ = StartRoutine(ShowExtraUI(), "ShowExtraUI");
}

engine::Routine ScoreResultsWindow::ShowExtraUI() {
    co_await engine::WaitSeconds(secondsUntilNext);
    for (engine::GameObject* o : extraUI)
        if (o) o->SetActive(true);
}

void ScoreResultsWindow::Hide() {
    gameObject()->SetActive(false);
}
