#pragma once

namespace engine {
class GameObject;
}
namespace scenes_detail {
class UiBuilder;
}

class ScoreWindow;

/// The results window "ScoreWindow" under `canvas`, switched off: its pages Earnings and Results and the
/// animated stars of the game-over view.
ScoreWindow* BuildResultsWindow(scenes_detail::UiBuilder& ui, engine::GameObject* canvas);
