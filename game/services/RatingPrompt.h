#pragma once

#include "game/services/RatingPromptService.h"

/// The rating prompt's calls as the game makes them, over the installed `RatingPromptService`.
class RatingPrompt {
public:
    /// Whether the player has rated any version of the game.
    static bool HasRatedAnyVersion() { return RatingPromptService::Current().HasRatedAnyVersion(); }
    static void LogSignificantEvent() { RatingPromptService::Current().LogSignificantEvent(); }
    static int SignificantEventCount() { return RatingPromptService::Current().SignificantEventCount(); }
};
