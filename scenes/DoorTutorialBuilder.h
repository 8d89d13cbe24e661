#pragma once

#include <vector>

namespace engine {
class GameObject;
}
namespace scenes_detail {
class UiBuilder;
}

class Level;
class RulesWindow;

/// Builds the door tutorials' overlays at the end of the gameplay screen `gameplay`, both inactive, and
/// hands them to the tutorial controllers among `levels` and to the rules window (which shows them when
/// it closes on an unplayed tutorial). Layout, kept stable for automation:
///   DoorTutorial (animator bools "SwipeRight", "SwipeLeft", "Rules", "ID"):
///     0 Swipe (0 Panel (0 Text Right, 1 Text Left), 1 ArrowRight, 2 ArrowLeft, 3 Hand),
///     1 Rules (0 Panel (0 Text), 1 Ring, 2 Hand), 2 ID (0 Panel (0 Text), 1 Ring, 2 Hand)
///   FakeIdTutorial (animator bool "SwipeLeft"):
///     0 Hint (0 Panel (0 Text), 1 Ring round the card's seal, 2 ArrowLeft, 3 Hand)
void BuildDoorTutorials(scenes_detail::UiBuilder& ui, engine::GameObject* gameplay,
                        const std::vector<Level*>& levels, RulesWindow* rulesWindow);
