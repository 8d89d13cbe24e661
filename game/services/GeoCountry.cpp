/*
 * Asks the IP-geolocation service for the device's country and position and leaves the answer in
 * static fields.
 */
#include "game/services/GeoCountry.h"

#include "game/services/BuildConfig.h"
#include "game/services/IpLocationAnswer.h"
#include "game/services/WebLookup.h"

#include "engine/platform/Log.h"

engine::Routine GeoCountry::GetCountryCodeViaIP(std::string) {
    auto request = engine::WebRequest::Get(BuildConfig::Join(ipService, "json.gp"));
    co_await WebLookup::Wait(request);
    WebLookup::LogError(*request, "IP geolocation");
    // A failed request leaves lng and lat as they were, while an answer without readable numbers
    // sets them to 0.
    if (!WebLookup::Answered(*request)) {
        countryCode = "XX";
        co_return;
    }
    const IpLocationAnswer answer = IpLocationAnswer::Read(request->text());
    countryCode = answer.countryCode;
    lng = answer.lng;
    lat = answer.lat;
    engine::Log::Info("CountryCode from IP: " + countryCode);
}
