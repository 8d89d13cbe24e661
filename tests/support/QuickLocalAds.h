#pragma once

#include "game/services/AdManager.h"
#include "game/services/AdMediation.h"
#include "game/services/LocalAdMediation.h"
#include "game/services/RemoteConfig.h"

#include <memory>
#include <string>
#include <utility>

namespace testsupport {

/// A rewarded unit id of the shape the ad layer accepts.
inline const std::string kTestAdUnit = "0123456789abcdef";

/// The local ad service as scenario tests drive it: started at once, every load filled within half a
/// second, videos two seconds long, on a fixed seed. `config` brings a test's remote variables.
inline std::shared_ptr<LocalAdMediation> QuickLocalAds(RemoteConfig config = {}) {
    config.simulation = {0.f, 1.f, 0.5f, 2.f};
    return std::make_shared<LocalAdMediation>(std::move(config), 7);
}

/// Installs `QuickLocalAds()` as the game's ad service for rewarded videos of `unit`; the services own
/// it, the test keeps the pointer to answer its videos.
inline LocalAdMediation* InstallQuickLocalAds(const std::string& unit = kTestAdUnit) {
    auto local = QuickLocalAds();
    LocalAdMediation* ads = local.get();
    AdMediation::Install(std::move(local));
    AdManager::rewardedAdUnitId = unit;
    return ads;
}

} // namespace testsupport
