#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// The consent question asked, before the home screen opens, of players in the countries that require
/// it. This part holds which countries those are; the pages and their switches live on the scene's
/// consent root.
class GDPRWindow : public engine::Component {
public:
    static constexpr const char* keyAnalytics = "Analytics";
    static constexpr const char* keyAdv = "Advertising";

    /// The consent countries, as the publisher lists them. Compared exactly, case included, with the
    /// detected country name.
    static const std::vector<std::string> gdprCountries;

    /// Whether a player whose detected country is `countryName` must be asked. Three list entries are
    /// spelt differently from the country table ("Czech Republic", "Lichtenstein", "Reunion"), which
    /// would leave players in Czechia, Liechtenstein and Réunion unasked; the table's names count too.
    /// The other unmatched entries are regions of countries that are asked anyway. "Unknown" (a failed
    /// detection) and "" are outside.
    static bool IsConsentCountry(const std::string& countryName);
};
