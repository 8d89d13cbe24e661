#pragma once

#include "game/services/CountryInfo.h"

#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// The built-in country table: 250 countries and territories in the order of their two-letter codes,
/// then the row ("XX", "Unknown", "Unknown") that a failed detection lands on.
class CountryData : public engine::Component {
public:
    /// The name and continent a code outside the table reads as.
    static constexpr const char* kUnknown = "Unknown";

    std::vector<CountryInfo> countryInfo;

    CountryData();

    /// The index of the first row whose code is exactly `cc` (case included); -1 when there is none.
    int GetCountryID(const std::string& cc) const;
    /// The row's name, or "Unknown" for an index outside the table.
    std::string GetCountryName(int id) const;
    /// The row's continent, or "Unknown" for an index outside the table.
    std::string GetContinentName(int id) const;
    std::string GetCountryName(const std::string& cc) const { return GetCountryName(GetCountryID(cc)); }
    std::string GetContinentName(const std::string& cc) const { return GetContinentName(GetCountryID(cc)); }

    /// The rows, built once; the component copies them.
    static const std::vector<CountryInfo>& Table();
};
