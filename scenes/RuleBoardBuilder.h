#pragma once

namespace engine {
class GameObject;
}
namespace scenes_detail {
class UiBuilder;
}

class Requirements;

/// A rule board on a bouncer's clipboard ("Board" under `clipboard`): a canvas drawn in the world on the
/// clipboard, with the headings, the entry slots and the status line, laid out in the clipboard's pixels
/// (as the ID card is).
Requirements* BuildRuleBoard(scenes_detail::UiBuilder& ui, engine::GameObject* clipboard);
