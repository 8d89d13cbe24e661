/*
 * Assembles the score window as one switched-off root whose pages and stars are built switched on,
 * so turning on the root reveals them together. The returned window holds pointers to its parts.
 */
#include "scenes/ResultsBuilder.h"

#include "game/progression/EarningsWindow.h"
#include "game/progression/ScoreResultsWindow.h"
#include "game/progression/ScoreWindow.h"
#include "game/ui/StarSystem.h"
#include "scenes/detail/UiBuilder.h"

#include "engine/scene/GameObject.h"

using engine::GameObject;

ScoreWindow* BuildResultsWindow(scenes_detail::UiBuilder& ui, GameObject* canvas) {
    GameObject* scoreObject = ui.Stretch("ScoreWindow", canvas, false);
    auto* window = scoreObject->AddComponent<ScoreWindow>();
    ui.Image(ui.Stretch("Panel", scoreObject), "", {0.05f, 0.03f, 0.08f, 0.9f});
    window->earningsWindow = ui.Stretch("Earnings", scoreObject)->AddComponent<EarningsWindow>();
    window->resultsWindow = ui.Stretch("Results", scoreObject)->AddComponent<ScoreResultsWindow>();
    GameObject* starsObject = ui.Box("Stars", scoreObject, {0.5f, 0.f}, {600.f, 200.f}, {0.f, 500.f});
    auto* stars = starsObject->AddComponent<StarSystem>();
    stars->isAnimated = true;
    // The same row goes to the window as gameOverStar, so both reach one StarSystem.
    stars->stars = ui.Stars(starsObject, 170.f, 30.f);
    window->gameOverStar = stars;
    return window;
}
