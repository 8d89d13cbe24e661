#include "game/services/RatingPromptService.h"

#include "game/services/LocalRatingPrompt.h"

#include <utility>

namespace {
std::unique_ptr<RatingPromptService>& installed() {
    static std::unique_ptr<RatingPromptService> service = std::make_unique<LocalRatingPrompt>();
    return service;
}
} // namespace

RatingPromptService& RatingPromptService::Current() {
    return *installed();
}

std::unique_ptr<RatingPromptService>
RatingPromptService::Install(std::unique_ptr<RatingPromptService> service) {
    if (!service) service = std::make_unique<LocalRatingPrompt>();
    std::swap(service, installed());
    return service;
}
