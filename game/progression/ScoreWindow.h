#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class EarningsWindow;
class ScoreResultsWindow;
class StarSystem;

/// The results window of a regular shift: its pages and the stars of the game-over view. Only showing
/// and hiding exist so far; the pages come with the results windows.
class ScoreWindow : public engine::Component {
public:
    EarningsWindow* earningsWindow = nullptr;
    ScoreResultsWindow* resultsWindow = nullptr;
    StarSystem* gameOverStar = nullptr; ///< the stars of the game-over view (animated)

    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
};
