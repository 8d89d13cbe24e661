#pragma once

#include "game/util/SingleInstance.h"
#include "game/save/SaveKeys.h"

#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class UIView;
} // namespace engine

class ToggleControl;

/// The consent question: whether the game may use the player's data for analytics and for advertising,
/// asked before the home screen opens to players in a consent country. It owns the pages of the question
/// (an opening page, a data-use page, a privacy page with two switches, a warning), the privacy page the
/// settings open later, the saved answers and what they switch in the services (`ConsentSwitches`).
///
/// Saved keys, all ints: "Analytics" and "Advertising" (0 allowed, 1 declined), "GDPRConsent" (1 once
/// the question was answered). Its object is the consent root of the screen flow.
class GDPRWindow : public SingleInstance<GDPRWindow> {
public:
    static inline const std::string& keyAnalytics = SaveKeys::analytics;
    static inline const std::string& keyAdv = SaveKeys::advertising;
    static inline const std::string& keyConsent = SaveKeys::gdprConsent;
    /// The consent countries, as the publisher lists them. Compared exactly, case included, with the
    /// detected country name.
    static const std::vector<std::string> gdprCountries;

    /// Whether a player whose detected country is `countryName` must be asked. Three list entries are
    /// spelt differently from the country table ("Czech Republic", "Lichtenstein", "Reunion"), which
    /// would leave players in Czechia, Liechtenstein and Réunion unasked; the table's names count too.
    /// The other unmatched entries are regions of countries that are asked anyway. "Unknown" (a failed
    /// detection) and "" are outside.
    static bool IsConsentCountry(const std::string& countryName);

    /// How long a page's hide animation is given before its object goes.
    static constexpr float kHideSeconds = 0.35f;

    engine::GameObject* gdpr1_StayFree = nullptr;  ///< the opening page
    engine::GameObject* gdpr2_DataUse = nullptr;   ///< what the data is used for
    engine::GameObject* gdpr3_Privacy = nullptr;   ///< the two switches of the first question
    engine::GameObject* gdpr4_Warning = nullptr;   ///< shown when the player declines; its view is optional
    engine::GameObject* background = nullptr;      ///< the dimmed screen behind the pages
    engine::GameObject* privacyFromMenu = nullptr; ///< the switches again, opened from the settings
    engine::Button* limitData = nullptr;           ///< the limited-data marker
    ToggleControl* toggleAnalytics = nullptr;
    ToggleControl* toggleAdvertising = nullptr;
    ToggleControl* toggleAnalyticsMain = nullptr;
    ToggleControl* toggleAdvertisingMain = nullptr;

    /// The routine started at the end of the splash and after the first gender choice: binds the
    /// switches, waits until the country is known, opens the opening page when the player must be asked,
    /// and applies the saved refusals to the switches and the services.
    engine::Routine Load();
    /// Starts `Load` on this window.
    void StartLoad();

    /// Records that the question was answered and closes every page.
    void OpenGameplay();
    void StayFree(bool open);
    void DataUse(bool open);
    void Privacy(bool open);
    void Warning(bool open);
    /// The privacy page of the settings menu (`isFromMenu`), or the first question's page as well.
    void Privacy(bool open, bool isFromMenu);
    void PrivacyMain(bool open) { Privacy(open, true); }
    /// The confirm control of either privacy page: closes the question when the answer may stand,
    /// otherwise shows the warning.
    void DisplayWarning(bool isFromMain);
    /// The accept-all control: both allowed, all four switches on.
    void SwitchBoth();
    void OnAnalytics();
    void OnAdver();
    void OnAnalyticsMain();
    void OnAdverMain();
    /// Hides `view` with its animation and switches `obj` off after `seconds`.
    engine::Routine WaitToHide(engine::GameObject* obj, engine::UIView* view, float seconds);

    /// Whether the screen on show has room for the limited-data marker (the home screen has; the door
    /// and its shifts have not). The marker still shows only while analytics or advertising is declined.
    void SetLimitDataOnScreen(bool onScreen);

    /// The name of the top-most open page ("stayFree", "dataUse", "privacy", "warning",
    /// "privacyFromMenu"), or empty when none is open. A page on its way out no longer counts.
    std::string OpenPage() const;

protected:
    void Awake() override;

private:
    void Open(engine::GameObject* page);
    void Close(engine::GameObject* page);
    void ApplyAnalytics(bool allowed);
    void ApplyAdvertising(bool allowed);
    void ShowLimitData(bool show);
    bool limited_ = false;       ///< analytics or advertising is declined
    bool markerOnScreen_ = true; ///< the screen on show has a place for the marker
};
