#pragma once

#include <memory>

namespace engine {
class WebClient;
} // namespace engine

class AdMediation;
class AnalyticsService;
class AttributionService;
class BrowserService;
class DeviceLocation;
class RatingPromptService;

/// Every outside service the game talks to, installed by the app as one set: local implementations in a
/// player's run, null ones in tests and wherever nothing may leave the process. A phone build fills the
/// same slots with its SDK adapters. Game code reaches them through `Services::Current()` or the static
/// facades (`Analytics::LogEvent`, `Attribution::TrackEvent`). Main thread only.
struct Services {
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<AttributionService> attribution;
    /// Web requests; the engine's client, because requests are answered on its network worker.
    std::shared_ptr<engine::WebClient> web;
    std::shared_ptr<DeviceLocation> location;
    std::shared_ptr<BrowserService> browser;
    /// Rewarded videos. May stay empty: the game then offers none.
    std::shared_ptr<AdMediation> ads;
    /// The store's rating dialog. May stay empty: the game then never asks.
    std::shared_ptr<RatingPromptService> ratingPrompt;

    /// A set in which every service that has a null implementation has it: nothing is sent, opened or
    /// located. The ads and rating slots stay empty.
    static Services Null();

    /// Installs `services` for the whole game; an empty slot of the first five gets the null service.
    /// Returns the set installed before.
    static Services Install(Services services);

    /// The installed set; the null set until the app installs one.
    static const Services& Current();
};
