/*
 * Holds the one installed service set in a function-local static that starts as the null set.
 * Installing fills the empty slots, hands the web client to the engine and then swaps the whole
 * set, so a caller can later put the returned one back.
 */
#include "game/services/Services.h"

#include "engine/net/NoNetworkWebClient.h"
#include "engine/net/WebClient.h"
#include "game/services/NullAnalytics.h"
#include "game/services/NullAttribution.h"
#include "game/services/NullBrowser.h"
#include "game/services/NullLocation.h"

#include <utility>

namespace {

Services& Installed() {
    // Never destroyed: a service used from a static object's destructor still finds a set.
    static Services* installed = new Services(Services::Null());
    return *installed;
}

} // namespace

Services Services::Null() {
    Services s;
    s.analytics = std::make_shared<NullAnalytics>();
    s.attribution = std::make_shared<NullAttribution>();
    s.web = std::make_shared<engine::NoNetworkWebClient>();
    s.location = std::make_shared<NullLocation>();
    s.browser = std::make_shared<NullBrowser>();
    return s;
}

Services Services::Install(Services services) {
    Services null = Null();
    if (!services.analytics) services.analytics = std::move(null.analytics);
    if (!services.attribution) services.attribution = std::move(null.attribution);
    if (!services.web) services.web = std::move(null.web);
    if (!services.location) services.location = std::move(null.location);
    if (!services.browser) services.browser = std::move(null.browser);
    // The engine sends every request through its current client.
    engine::WebClient::SetCurrent(services.web);
    // The new set is moved into the same object, so a reference taken earlier from `Current()`
    // stays valid and shows the new services from here on.
    return std::exchange(Installed(), std::move(services));
}

const Services& Services::Current() {
    return Installed();
}
