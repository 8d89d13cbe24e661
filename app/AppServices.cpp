/*
 * Builds the bundle of services that App::Start installs; a headless run gets no web client and no
 * browser from it.
 */
#include "app/AppServices.h"

#include "engine/net/backend/CurlWebClient.h"
#include "game/services/LocalAnalytics.h"
#include "game/services/LocalAttribution.h"
#include "game/services/LocalBrowser.h"
#include "game/services/LocalLocation.h"

Services MakeAppServices(const std::filesystem::path& saveDir,
                         std::optional<std::pair<double, double>> location, bool headless) {
    // `ads` and `ratingPrompt` stay unset here: App::Start copies them from the current services
    // before installing this bundle.
    Services s;
    s.analytics = std::make_shared<LocalAnalytics>(saveDir);
    s.attribution = std::make_shared<LocalAttribution>(saveDir);
    s.location = std::make_shared<LocalLocation>(location);
    if (!headless) {
        s.web = std::make_shared<engine::CurlWebClient>();
        s.browser = std::make_shared<LocalBrowser>();
    }
    return s;
}
