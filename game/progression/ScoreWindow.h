#pragma once

#include "engine/scene/Component.h"
#include "engine/signal/Signal.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace engine

class EarningsWindow;
class ScoreResultsWindow;
class StarSystem;

/// The two-page results window of one kind of shift: page one the stars and bonus achievements, page two
/// the earnings.
class ScoreWindow : public engine::Component {
public:
    StarSystem* gameOverStar = nullptr; ///< the big stars (animated)
    EarningsWindow* earningsWindow = nullptr;
    ScoreResultsWindow* resultsWindow = nullptr;
    engine::Image* lanscape = nullptr;             ///< the picture of the club behind the window
    engine::Text* button = nullptr;                ///< label of page one's continue control
    engine::Transform* particleConfetti = nullptr; ///< three confetti bursts as children 0, 1, 2
    engine::Button* btnExtra = nullptr;
    engine::Image* imgStar = nullptr;
    bool extraStarCollected = false; ///< the bonus stars of this shift were paid
    /// The earnings page's ways on: Next, Replay and Home. The gift bar comes first; then the next shift,
    /// the same shift again or the home screen.
    engine::Signal<> nextRequested;
    engine::Signal<> replayRequested;
    engine::Signal<> homeRequested;

    /// Opens page one over the club.
    void Show();
    /// Page one's continue control: page two.
    void Next();
    void Hide();
    bool IsActive() const;
    /// The extra-star control: asks for the rewarded video.
    void OnClickExtraStar();
    /// The extra-star video was watched: pays the bonus stars once.
    void ExtraStar();
};
