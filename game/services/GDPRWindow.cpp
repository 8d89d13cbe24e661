#include "game/services/GDPRWindow.h"

#include <algorithm>
#include <utility>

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
    for (const auto& [table, listed] : kTableSpellings)
        if (countryName == table && Listed(listed)) return true;
    return false;
}
