#pragma once

namespace engine {
class GameObject;
}
namespace scenes_detail {
class UiBuilder;
}

class AdManager;
class UIManager;

/// The gameplay screen "Gameplay" under `canvas`, switched off: 0 ProgressBar, 1 StarPreview, 2 HUD (0 BtnID,
/// 1 BtnRules, 2 BtnHint, 3 BtnPause, 4 Labels), 3 Footer, 4 RuleStrip, 5 MessageBubble, 6 Hint. Wires
/// its pieces into `ui` and the footer and the hint into `ads`.
engine::GameObject* BuildHud(scenes_detail::UiBuilder& ui, engine::GameObject* canvas, UIManager& uim,
                             AdManager& ads);
