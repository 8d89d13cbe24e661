#pragma once

#include <string>
#include <utility>
#include <vector>

/// One row of the country table: a two-letter code with its English short name, its continent, a
/// representative point and the language tags spoken there ("ca", "en-GB").
struct CountryInfo {
    std::string countryCode;
    std::string countryName;
    std::string continentName;
    float lng = 0; ///< degrees east
    float lat = 0; ///< degrees north
    std::vector<std::string> languages;

    CountryInfo(std::string code, std::string name, std::string continent)
        : countryCode(std::move(code)), countryName(std::move(name)), continentName(std::move(continent)) {}
    CountryInfo(std::string code, std::string name, std::string continent, float longitude, float latitude)
        : CountryInfo(std::move(code), std::move(name), std::move(continent)) {
        lng = longitude;
        lat = latitude;
    }
    CountryInfo(std::string code, std::string name, std::string continent, float longitude, float latitude,
                std::vector<std::string> languageTags)
        : CountryInfo(std::move(code), std::move(name), std::move(continent), longitude, latitude) {
        languages = std::move(languageTags);
    }
};
