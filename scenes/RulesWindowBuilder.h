#pragma once

namespace engine {
class GameObject;
}
namespace scenes_detail {
class UiBuilder;
}

class RulesWindow;

/// The rules window "RulesWindow" under `canvas`, switched off: opened by every shift start, its close
/// control "BtnClose" opens the door and shows `gameplay`.
RulesWindow* BuildRulesWindow(scenes_detail::UiBuilder& ui, engine::GameObject* canvas,
                              engine::GameObject* gameplay);
