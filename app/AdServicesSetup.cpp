/*
 * Puts local implementations into the process-wide ad mediation and rating prompt slots, and lets
 * a script answer the simulated video. The answer goes to whichever mediation is current at that
 * moment, so installation has to come first.
 */
#include "app/AdServicesSetup.h"

#include "game/services/AdBuildConfig.h"
#include "game/services/AdManager.h"
#include "game/services/AdMediation.h"
#include "game/services/LocalAdMediation.h"
#include "game/services/LocalRatingPrompt.h"
#include "game/services/RatingPromptService.h"
#include "game/services/RemoteConfig.h"

#include <memory>

void InstallAdServices(const std::filesystem::path& dataDir, const std::filesystem::path& saveDir,
                       std::uint64_t seed) {
    AdBuildConfig build = AdBuildConfig::Load(dataDir / "build_config.json");
    build.ApplyEnvironment();
    build.Apply();
    RemoteConfig remote = RemoteConfig::Load(dataDir / "remote_config.json", saveDir / "remote_config.json");
    AdManager::ResetStatics();
    RatingPromptService::Install(std::make_unique<LocalRatingPrompt>(saveDir / "rating_prompt.json"));
    // `remote` is moved into the simulation here, so nothing below may read it.
    AdMediation::Install(std::make_unique<LocalAdMediation>(std::move(remote), seed));
    // On a phone the screen flow starts the service once the consent question is settled; the local
    // simulation shows nothing until asked, so it starts with the run.
    AdMediation::Current().Initialize(build.accountKey);
}

std::string AnswerRewardedVideo(const std::string& result) {
    // Parsed before the service is looked up, so a misspelled result is reported whichever
    // mediation is installed.
    auto outcome = LocalAdMediation::ParseOutcome(result);
    if (!outcome) return "ad: \"result\" must be \"watched\", \"closed\", \"fail_display\" or \"none\"";
    // Only the local simulation has Answer(). With another mediation the cast gives null, which
    // becomes an error text.
    auto* local = dynamic_cast<LocalAdMediation*>(&AdMediation::Current());
    if (!local) return "ad: this build's ad service cannot be answered by a script";
    local->Answer(*outcome);
    return {};
}
