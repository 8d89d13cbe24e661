#pragma once

#include "engine/signal/Signal.h"

#include <functional>
#include <string>

/// What the splash and the settings window ask of country detection and the consent window. Those two
/// connect here when their scene objects are built; until then the answers are those of a player whose
/// country is not known yet, and the requests reach no one.
struct ConsentHooks {
    /// The detected country's name: empty until detection has finished ("Unknown" after a failed one).
    static inline std::function<std::string()> countryName;
    /// Whether a country name is in the consent country list.
    static inline std::function<bool(const std::string&)> isConsentCountry;
    /// Starts the consent window's load routine (the question at start-up).
    static inline engine::Signal<> loadConsentWindow;
    /// Opens the consent window's privacy page as the settings menu's form (`true` opens it).
    static inline engine::Signal<bool> openPrivacyFromMenu;

    static std::string CountryName() { return countryName ? countryName() : std::string{}; }
    static bool InConsentList(const std::string& name) { return isConsentCountry && isConsentCountry(name); }
};
