#pragma once

#include "engine/routine/Routine.h"

#include <string>

/// A stand-alone IP lookup into static fields, for tools and debugging; the game's own detection is
/// `CountryDetection`. Start `GetCountryCodeViaIP` as a routine of any component.
class GeoCountry {
public:
    static inline std::string countryCode;
    static inline std::string countryName;   ///< stays "": the lookup does not consult the table
    static inline std::string continentName; ///< stays ""
    static inline float lng = 0;
    static inline float lat = 0;
    /// The IP-geolocation service's base address; "json.gp" is appended.
    static inline std::string ipService;

    /// Routine: asks the IP-geolocation service and fills the fields; "XX" when it fails. The argument
    /// is not used: the service always answers for the address the request comes from.
    static engine::Routine GetCountryCodeViaIP(std::string debugUseThisIP = {});
};
