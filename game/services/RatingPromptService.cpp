/*
 * Keeps the current prompt in the shared Services set, creating a default one on first use.
 */
#include "game/services/RatingPromptService.h"

#include "game/services/LocalRatingPrompt.h"
#include "game/services/Services.h"

#include <utility>

RatingPromptService& RatingPromptService::Current() {
    if (!Services::Current().ratingPrompt) Install(nullptr);
    return *Services::Current().ratingPrompt;
}

std::shared_ptr<RatingPromptService>
RatingPromptService::Install(std::shared_ptr<RatingPromptService> service) {
    if (!service) service = std::make_shared<LocalRatingPrompt>();
    Services set = Services::Current();
    // After the swap `service` holds the previous prompt, which is null if the slot was empty.
    std::swap(set.ratingPrompt, service);
    Services::Install(std::move(set));
    return service;
}
