#pragma once

/// The rating prompt service: whether the player has rated the game, and the count of significant events
/// that decides when to ask. The dialog itself comes with the ad placements; until then the count is kept.
class RatingPrompt {
public:
    static inline bool hasRated = false;
    static inline int significantEvents = 0;

    /// Whether the player has rated any version of the game.
    static bool HasRatedAnyVersion() { return hasRated; }
    static void LogSignificantEvent() { ++significantEvents; }
};
