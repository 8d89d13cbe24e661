#pragma once

#include "game/services/CountryData.h"
#include "game/save/SaveKeys.h"

#include "engine/math/Vector2.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

/// Finds out at start-up in which country the device is, so that the consent question is asked only
/// where it must be. In order: the code saved by an earlier run, the IP-geolocation service, then the
/// device's location sent to the reverse-geocoding service. Every failure ends in the code "XX", whose
/// name and continent are "Unknown"; the player never sees an error and the game goes on.
///
/// The rest of the game reads the result here: `countryName` and `continentName` stay "" until the
/// detection has finished.
class CountryDetection : public engine::Component {
public:
    static inline CountryDetection* instance = nullptr;
    static inline const std::string& kSavedKey = SaveKeys::countryCode;
    static constexpr const char* kFailedStatus = "Could not determine Location";

    CountryData* countryData = nullptr; ///< the table; the one on the same object when not set
    std::string geocodingUsername;      ///< account name for the reverse-geocoding service; never logged
    std::string ipService;              ///< base address of the IP-geolocation service
    std::string geocodingService;       ///< base address of the reverse-geocoding service
    bool autoStart = false;             ///< start `Locate()` once the scene runs
    bool saveCountryCode = false;       ///< save a found code and use it on the next start

    std::string countryCode;   ///< two letters found, or "XX" when the detection failed
    std::string countryName;   ///< the table's name for the code; "" until the detection has finished
    std::string continentName; ///< the table's continent for the code; "" until then too
    float lng = 0;
    float lat = 0;
    std::string flagPath = "flags/";
    engine::Vector2 flagDimensions{56, 42};
    const engine::SpriteLibrary::Sprite* flagTexture = nullptr;
    std::string statusMessage; ///< kFailedStatus after a failed detection
    bool done = false;         ///< the detection has finished
    bool success = false;      ///< it found a country of the table

    ~CountryDetection() override;

    /// Routine: the whole detection, the saved code first.
    engine::Routine Locate();
    /// Routine: the detection starting from `useCountryCode` (when not empty), ignoring the saved code.
    engine::Routine Locate(std::string useCountryCode);
    /// Routine: the detection starting from `useCountryCode`, trying the saved code first when asked.
    engine::Routine Locate(std::string useCountryCode, bool loadSavedData);
    /// Starts `Locate()` on this component without waiting for it.
    void LocateNow();

    /// With `saveCountryCode` on and a saved code: takes it into `countryCode`, true.
    bool LoadSavedCountryCode();
    /// Fills code, name and continent from the table; true when the country is a known one.
    bool LoadData(const std::string& code);
    /// The flag picture of a code (`flagPath` + code in the sprite library), or null when there is none.
    const engine::SpriteLibrary::Sprite* LoadFlag(const std::string& cc) const;

    /// Routine: asks the IP-geolocation service; `countryCode` "XX" when it cannot say.
    engine::Routine GetCountryCodeViaIP();
    /// Routine: asks the device's location, then the reverse-geocoding service.
    engine::Routine GetCountryCodeViaGPS();

    /// The reverse-geocoding request for a point (clamped to the valid ranges).
    std::string ReverseGeocodingUrl(float latitude, float longitude) const;
    /// The country code in a reverse-geocoding answer: its first two characters when both are printable,
    /// else "XX". The answer is outside input and goes on to the save file and the state dump.
    static std::string ReverseGeocodingCode(std::string_view answer);

protected:
    void Awake() override;
    void Start() override;
};
