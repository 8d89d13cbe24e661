/*
 * Runs the detection as coroutines that leave their result in countryCode instead of returning it.
 * An empty code or "XX" there tells the three-argument Locate to try its next source, and LoadData
 * turns the final code into a name and continent. Those two are cleared at the start and filled at
 * the end, which is how ConsentQuestion tells a running detection from a finished one.
 */
#include "game/services/CountryDetection.h"

#include "game/services/DeviceLocation.h"
#include "game/services/Services.h"

#include "game/services/BuildConfig.h"
#include "game/services/IpLocationAnswer.h"
#include "game/services/WebLookup.h"

#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <charconv>

namespace {

/// How long the location service may take to start: this many waits of one second.
constexpr int kLocationWaits = 20;

/// A number in its shortest round-trip form, '.' for the fraction whatever the locale.
template <class Number> std::string NumberText(Number value) {
    char buffer[32];
    // std::to_chars writes no terminating zero, so the text's length comes from result.ptr. A
    // locale's decimal comma would spoil the lat and lng values of the request address.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool IsPrintable(char c) {
    return c >= 0x20 && c < 0x7f;
}

} // namespace

std::string CountryDetection::ReverseGeocodingCode(std::string_view answer) {
    // Two printable characters go on ("<!" from an HTML page is not in the table and fails there);
    // anything else from the service would reach the save file and the state dump unchecked.
    if (answer.size() > 1 && IsPrintable(answer[0]) && IsPrintable(answer[1]))
        return std::string(answer.substr(0, 2));
    return "XX";
}

CountryDetection::~CountryDetection() {
    // Another component's Awake may have taken over instance, and that pointer must survive this
    // destructor. Clearing our own keeps ConsentQuestion from reading a destroyed object; it
    // answers dontAsk on null.
    if (instance == this) instance = nullptr;
}

void CountryDetection::Awake() {
    instance = this;
    if (!countryData) countryData = gameObject()->GetComponent<CountryData>();
}

void CountryDetection::Start() {
    // Not from Awake: the scene is built before the app installs its web client, and a request made
    // then would go to no network at all.
    if (autoStart) LocateNow();
}

engine::Routine CountryDetection::Locate() {
    co_await Locate("", true);
}

engine::Routine CountryDetection::Locate(std::string useCountryCode) {
    co_await Locate(std::move(useCountryCode), false);
}

// The code is taken by value because a coroutine keeps its parameters in its own frame: a
// reference could dangle once the routine is suspended and the caller's string is gone.
engine::Routine CountryDetection::Locate(std::string useCountryCode, bool loadSavedData) {
    done = false;
    success = false;
    countryCode = useCountryCode;
    countryName.clear();
    continentName.clear();
    flagTexture = nullptr;
    statusMessage.clear();

    if (!countryCode.empty()) {
        // The ISO code of the United Kingdom is GB, and the table matches codes exactly.
        if (countryCode == "UK") countryCode = "GB";
        if (countryData) {
            const int id = countryData->GetCountryID(countryCode);
            if (id >= 0) {
                lng = countryData->countryInfo[static_cast<size_t>(id)].lng;
                lat = countryData->countryInfo[static_cast<size_t>(id)].lat;
            }
        }
    }
    // The saved code is looked at only when the caller asks for it, and once accepted it replaces
    // any given code and skips both services. With nothing saved, a given code such as "FR" also
    // passes both tests below without a request.
    if (!(loadSavedData && LoadSavedCountryCode())) {
        if (countryCode.empty()) co_await GetCountryCodeViaIP();
        // Tests the code afresh, since the IP routine has just changed it: "XX" from that service
        // leads here, a real code does not.
        if (countryCode.empty() || countryCode == "XX") co_await GetCountryCodeViaGPS();
    }
    if (countryCode.empty() || countryCode == "XX") {
        statusMessage = kFailedStatus;
        countryCode = "XX";
    }
    // Runs for "XX" as well, so the names stop being empty after a failure too and whoever waits
    // for them can go on.
    success = LoadData(countryCode);
    done = true;
    // Only a code the table knows is saved. A failure leaves the stored value alone, so the next
    // start can search again.
    if (success && saveCountryCode) engine::PlayerPrefs::SetString(kSavedKey, countryCode);
}

void CountryDetection::LocateNow() {
    StartRoutine(Locate(), "CountryDetection.Locate");
}

bool CountryDetection::LoadSavedCountryCode() {
    // With saving switched off, a code left by an earlier run is ignored, not just left unwritten.
    if (!saveCountryCode || !engine::PlayerPrefs::HasKey(kSavedKey)) return false;
    countryCode = engine::PlayerPrefs::GetString(kSavedKey);
    return true;
}

bool CountryDetection::LoadData(const std::string& code) {
    countryCode = code;
    continentName = countryData ? countryData->GetContinentName(code) : CountryData::kUnknown;
    countryName = countryData ? countryData->GetCountryName(code) : CountryData::kUnknown;
    // Filling the fields and succeeding are separate: "XX" gets the name "Unknown" and returns
    // false, and so does a code the table lacks.
    return !continentName.empty() && !countryName.empty() && !countryCode.empty() && countryCode != "XX" &&
           countryName != CountryData::kUnknown;
}

const engine::SpriteLibrary::Sprite* CountryDetection::LoadFlag(const std::string& cc) const {
    return engine::SpriteLibrary::Find(flagPath + cc);
}

engine::Routine CountryDetection::GetCountryCodeViaIP() {
    auto request = engine::WebRequest::Get(BuildConfig::Join(ipService, "json.gp"));
    co_await WebLookup::Wait(request);
    WebLookup::LogError(*request, "IP geolocation");
    if (!WebLookup::Answered(*request)) {
        // Marks the failure in the form Locate tests for, which sends it on to the device's
        // location.
        countryCode = "XX";
        co_return;
    }
    const IpLocationAnswer answer = IpLocationAnswer::Read(request->text());
    countryCode = answer.countryCode;
    lng = answer.lng;
    lat = answer.lat;
}

std::string CountryDetection::ReverseGeocodingUrl(float latitude, float longitude) const {
    // Latitude 95 and longitude 10.5 give "?lat=90&lng=10.5" after the joined address.
    std::string url = BuildConfig::Join(geocodingService, "countryCode") +
                      "?lat=" + NumberText(std::clamp(latitude, -90.f, 90.f)) +
                      "&lng=" + NumberText(std::clamp(longitude, -180.f, 180.f));
    // Escaping keeps a character such as "&" in the account name from starting another query
    // parameter.
    if (!geocodingUsername.empty()) url += "&username=" + engine::Url::EscapeComponent(geocodingUsername);
    return url;
}

engine::Routine CountryDetection::GetCountryCodeViaGPS() {
    // Held for the whole routine: the app may install another set of services while it waits.
    const std::shared_ptr<DeviceLocation> device = Services::Current().location;
    DeviceLocation& location = *device;
    // The early exits of this routine leave countryCode as it was, empty or "XX", and Locate turns
    // either into the failed state.
    if (!location.isEnabledByUser()) co_return;
    location.Start();
    // The status is tested before each wait, so a service that is ready at once costs no delay and
    // one that never gets ready is given up after 20 waits of a second.
    for (int waits = kLocationWaits; location.status() == DeviceLocation::Status::Initializing && waits > 0;
         --waits)
        co_await engine::WaitSecondsRealtime(1.0);
    if (location.status() == DeviceLocation::Status::Initializing) {
        engine::Log::Warning("LocationService timed out");
        co_return;
    }
    if (location.status() == DeviceLocation::Status::Failed) {
        engine::Log::Warning("Unable to determine device location");
        co_return;
    }
    const DeviceLocation::LocationInfo& found = location.lastData();
    engine::Log::Info("Location found: " + NumberText(found.latitude) + " " + NumberText(found.longitude) +
                      " " + NumberText(found.altitude) + " " + NumberText(found.horizontalAccuracy) + " " +
                      NumberText(found.timestamp));
    lng = static_cast<float>(found.longitude);
    lat = static_cast<float>(found.latitude);
    location.Stop();
    // The point 0, 0 is taken as no position at all, so no request is sent for it.
    if (lng == 0 && lat == 0) co_return;

    engine::Log::Info("lng: " + NumberText(lng) + ", lat: " + NumberText(lat));
    const std::string url = ReverseGeocodingUrl(lat, lng);
    // The query holds the account name and the player's position: the log gets the origin only.
    engine::Log::Info("Reverse geocoding request to " + engine::Url::ForLog(url));
    auto request = engine::WebRequest::Get(url);
    co_await WebLookup::Wait(request);
    WebLookup::LogError(*request, "Reverse geocoding");
    const std::string& text = request->text();
    // A request that is unfinished or ended with an error becomes "XX" without its text being read
    // as a code.
    countryCode = request->isDone() && request->error().empty() ? ReverseGeocodingCode(text) : "XX";
    // "<!" is the start of an HTML page. It passes the printable test, then fails the table lookup
    // in LoadData, so it is never saved; the warning records what the service sent.
    if (countryCode == "<!")
        engine::Log::Warning("Reverse geocoding answered a page: " + WebLookup::ForLog(text));
}
