#pragma once

#include <functional>

/// The one thing the consent window, and the screens that wait for it, need to know of the player's
/// country: whether it is known yet and whether its players must be asked for consent. Country detection
/// answers it; this class only holds the connection, so the consent pages can be built and tested without
/// the detection behind them.
class ConsentQuestion {
public:
    enum class Verdict {
        pending, ///< detection has not finished: the question stays open
        ask,     ///< the player is in a consent country
        dontAsk, ///< elsewhere, or detection failed
    };
    using Source = std::function<Verdict()>;

    /// The verdict for the detected country. With no source installed, detection is taken to have
    /// failed (`dontAsk`), so a build without it never holds the player at the door.
    static Verdict ForDetectedCountry();
    /// Installs where the verdict comes from (empty restores the default); returns the previous source.
    static Source SetSource(Source source);
};
