/*
 * Drives the consent question as a set of pages over one dimmed background, and turns the switches
 * on them into saved answers and service settings. Load binds the switches, waits for the country,
 * puts the question if it is still unanswered and then brings saved refusals back onto the
 * switches. Each switch handler applies its answer, refreshes the limited-data marker and copies
 * its state to the twin on the other privacy page. DisplayWarning decides whether the answers may
 * close the question through OpenGameplay, which records it as answered.
 */
#include "game/services/GDPRWindow.h"

#include "game/services/ConsentQuestion.h"
#include "game/services/ConsentSwitches.h"
#include "game/widgets/ToggleControl.h"

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIView.h"

#include <algorithm>
#include <utility>

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// A missing switch counts as off, so the marker and DisplayWarning treat it as declined.
bool On(const ToggleControl* toggle) {
    return toggle && toggle->isOn;
}

// Equal switches are left alone. Should SetIsOn run the twin's handler, that handler's own copy
// back finds both equal and the exchange ends.
void CopyState(const ToggleControl* from, ToggleControl* to) {
    if (from && to && to->isOn != from->isOn) to->SetIsOn(from->isOn);
}

engine::UIView* ViewOf(GameObject* page) {
    return page ? page->GetComponent<engine::UIView>() : nullptr;
}

// A page being hidden stays active until WaitToHide ends, so its view decides; a page without a
// view is open as long as it is active.
bool IsOpen(GameObject* page) {
    if (!page || !page->activeInHierarchy()) return false;
    engine::UIView* view = ViewOf(page);
    return !view || view->IsVisible();
}

} // namespace

void GDPRWindow::Awake() {
    gameObject()->SetActive(true);
    if (background) background->SetActive(false);
}

engine::Routine GDPRWindow::Load() {
    // Bound before the saved refusals are applied below, because these handlers carry a turn on to
    // the services and the other page.
    if (toggleAdvertising) toggleAdvertising->Assign([this] { OnAdver(); });
    if (toggleAnalytics) toggleAnalytics->Assign([this] { OnAnalytics(); });
    if (toggleAdvertisingMain) toggleAdvertisingMain->Assign([this] { OnAdverMain(); });
    if (toggleAnalyticsMain) toggleAnalyticsMain->Assign([this] { OnAnalyticsMain(); });

    using Verdict = ConsentQuestion::Verdict;
    if (ConsentQuestion::ForDetectedCountry() == Verdict::pending)
        co_await engine::WaitUntil([] { return ConsentQuestion::ForDetectedCountry() != Verdict::pending; });

    // Anything but a recorded answer asks again: a stray value must not leave the home screen waiting for
    // a question that is never put.
    if (PlayerPrefs::GetInt(keyConsent) != 1 && ConsentQuestion::ForDetectedCountry() == Verdict::ask)
        StayFree(true);

    // Only a switch that still shows "allowed" is turned: a second load in the same run must not turn a
    // saved refusal back into consent.
    if (PlayerPrefs::GetInt(keyAdv) == 1 && On(toggleAdvertising)) toggleAdvertising->Switch();
    if (PlayerPrefs::GetInt(keyAnalytics) == 1 && On(toggleAnalytics)) toggleAnalytics->Switch();
    engine::Log::Info("Analytics " + std::to_string(PlayerPrefs::GetInt(keyAnalytics)));
    ShowLimitData(!On(toggleAnalytics) || !On(toggleAdvertising));
}

void GDPRWindow::StartLoad() {
    StartRoutine(Load(), "GDPRWindow.Load");
}

void GDPRWindow::OpenGameplay() {
    // Load puts the question only while this key is not 1, so this write is what keeps later loads
    // from asking again.
    PlayerPrefs::SetInt(keyConsent, 1);
    if (background) background->SetActive(false);
    StayFree(false);
    DataUse(false);
    Privacy(false);
    Warning(false);
    Privacy(false, true);
}

void GDPRWindow::Open(GameObject* page) {
    if (!page) return;
    page->SetActive(true);
    if (engine::UIView* view = ViewOf(page)) view->Show();
    if (background) background->SetActive(true);
}

void GDPRWindow::Close(GameObject* page) {
    if (!page || !page->activeSelf()) return;
    // With a view the object must outlive the hide animation, so a routine switches it off 0.35
    // seconds later. The background is left on, which keeps the screen dimmed while one page
    // replaces another.
    if (engine::UIView* view = ViewOf(page))
        StartRoutine(WaitToHide(page, view, kHideSeconds), "GDPRWindow.WaitToHide");
    else
        page->SetActive(false);
}

void GDPRWindow::StayFree(bool open) {
    open ? Open(gdpr1_StayFree) : Close(gdpr1_StayFree);
}

void GDPRWindow::DataUse(bool open) {
    open ? Open(gdpr2_DataUse) : Close(gdpr2_DataUse);
}

void GDPRWindow::Privacy(bool open) {
    open ? Open(gdpr3_Privacy) : Close(gdpr3_Privacy);
}

void GDPRWindow::Warning(bool open) {
    open ? Open(gdpr4_Warning) : Close(gdpr4_Warning);
}

// Closing through this overload also clears the background, which Privacy(bool) leaves on. With
// isFromMenu false, both privacy pages follow open.
void GDPRWindow::Privacy(bool open, bool isFromMenu) {
    if (!isFromMenu) Privacy(open);
    if (open) {
        Open(privacyFromMenu);
    } else {
        Close(privacyFromMenu);
        if (background) background->SetActive(false);
    }
}

engine::Routine GDPRWindow::WaitToHide(GameObject* obj, engine::UIView* view, float seconds) {
    view->Hide();
    co_await engine::WaitSecondsRealtime(seconds);
    // A page opened again while it was going stays: going back and forth quickly must not leave the
    // player behind a dimmed screen with no page on it.
    if (!view->IsVisible()) obj->SetActive(false);
}

// The two pages ask for different things: from the settings both switches must be on, in the first
// question advertising alone decides. With analytics off and advertising on, the first question
// closes while the settings page gets the warning.
void GDPRWindow::DisplayWarning(bool isFromMain) {
    if (isFromMain) {
        if (On(toggleAdvertisingMain) && On(toggleAnalyticsMain)) {
            engine::Log::Info("<b>Ready to close</b>");
            OpenGameplay();
            Warning(false);
            Privacy(false, true);
            return;
        }
    } else if (On(toggleAdvertising)) {
        Warning(false);
        Privacy(false);
        OpenGameplay();
        return;
    }
    Warning(true);
}

void GDPRWindow::SwitchBoth() {
    ApplyAnalytics(true);
    ApplyAdvertising(true);
    ShowLimitData(false);
    for (ToggleControl* t : {toggleAnalytics, toggleAdvertising, toggleAnalyticsMain, toggleAdvertisingMain})
        if (t) t->SetIsOn(true);
}

void GDPRWindow::OnAnalytics() {
    ApplyAnalytics(On(toggleAnalytics));
    ShowLimitData(!On(toggleAnalytics) || !On(toggleAdvertising));
    CopyState(toggleAnalytics, toggleAnalyticsMain);
}

void GDPRWindow::OnAnalyticsMain() {
    ApplyAnalytics(On(toggleAnalyticsMain));
    ShowLimitData(!On(toggleAnalyticsMain) || !On(toggleAdvertisingMain));
    CopyState(toggleAnalyticsMain, toggleAnalytics);
}

void GDPRWindow::OnAdver() {
    ApplyAdvertising(On(toggleAdvertising));
    ShowLimitData(!On(toggleAdvertising) || !On(toggleAnalytics));
    CopyState(toggleAdvertising, toggleAdvertisingMain);
}

void GDPRWindow::OnAdverMain() {
    ApplyAdvertising(On(toggleAdvertisingMain));
    ShowLimitData(!On(toggleAdvertisingMain) || !On(toggleAnalyticsMain));
    CopyState(toggleAdvertisingMain, toggleAdvertising);
}

// The saved number is the inverse of the flag: true stores 0 and false stores 1, the value Load
// looks for as a refusal.
void GDPRWindow::ApplyAnalytics(bool allowed) {
    ConsentSwitches::analytics.Invoke(allowed);
    PlayerPrefs::SetInt(keyAnalytics, allowed ? 0 : 1);
}

void GDPRWindow::ApplyAdvertising(bool allowed) {
    ConsentSwitches::advertising.Invoke(allowed);
    PlayerPrefs::SetInt(keyAdv, allowed ? 0 : 1);
}

void GDPRWindow::ShowLimitData(bool show) {
    // The decision is kept even while the screen has no place for the marker, so
    // SetLimitDataOnScreen can replay it: when declined, onScreen false hides the marker and a
    // later true shows it again.
    limited_ = show;
    if (limitData) limitData->gameObject()->SetActive(show && markerOnScreen_);
}

void GDPRWindow::SetLimitDataOnScreen(bool onScreen) {
    markerOnScreen_ = onScreen;
    ShowLimitData(limited_);
}

std::string GDPRWindow::OpenPage() const {
    // Ordered from the top down, since the warning opens over a privacy page that is still open;
    // with both showing the answer is "warning".
    const std::pair<GameObject*, const char*> pages[] = {{gdpr4_Warning, "warning"},
                                                         {privacyFromMenu, "privacyFromMenu"},
                                                         {gdpr3_Privacy, "privacy"},
                                                         {gdpr2_DataUse, "dataUse"},
                                                         {gdpr1_StayFree, "stayFree"}};
    for (const auto& [page, name] : pages)
        if (IsOpen(page)) return name;
    return {};
}

// Matching is by exact text, so an entry named in kTableSpellings below has to change together
// with its pair there.
const std::vector<std::string> GDPRWindow::gdprCountries = {
    "Austria",
    "Belgium",
    "Bulgaria",
    "Croatia",
    "Cyprus",
    "Czech Republic",
    "Denmark",
    "Estonia",
    "Finland",
    "France",
    "Germany",
    "Greece",
    "Hungary",
    "Ireland",
    "Italy",
    "Latvia",
    "Lithuania",
    "Luxembourg",
    "Malta",
    "Netherlands",
    "Poland",
    "Portugal",
    "Romania",
    "Slovakia",
    "Slovenia",
    "Spain",
    "Sweden",
    "Channel Isles",
    "England",
    "United Kingdom",
    "Northern Ireland",
    "Scotland",
    "Wales",
    "Iceland",
    "Lichtenstein",
    "Norway",
    "Azores",
    "Canary Islands",
    "Guadeloupe",
    "French Guiana",
    "Madeira",
    "Martinique",
    "Mayotte",
    "Reunion",
    "Saint Martin",
};

namespace {

/// List entries whose country the table names differently: the table's name, then the list's.
const std::pair<const char*, const char*> kTableSpellings[] = {
    {"Czechia", "Czech Republic"},
    {"Liechtenstein", "Lichtenstein"},
    {"Réunion", "Reunion"},
};

bool Listed(const std::string& name) {
    return std::find(GDPRWindow::gdprCountries.begin(), GDPRWindow::gdprCountries.end(), name) !=
           GDPRWindow::gdprCountries.end();
}

} // namespace

bool GDPRWindow::IsConsentCountry(const std::string& countryName) {
    if (Listed(countryName)) return true;
    // "Czechia" is not in the list itself, but its pair leads to "Czech Republic", which is. An
    // entry taken off the list therefore drops its table spelling too.
    for (const auto& [table, listed] : kTableSpellings)
        if (countryName == table && Listed(listed)) return true;
    return false;
}
