#pragma once

#include "scenes/DoorRig.h"

namespace scenes_detail {
class UiBuilder;
}

class UIManager;

/// The bouncer's hands with the cards and the clipboards, the door input and the camera's moves
/// (`DoorRig`), wired into the level objects, the rules window and `uim`; the rule boards go on the
/// clipboards. A broken hands animation file is reported as a `engine::DataError` naming the folder.
DoorRig BuildDoor(scenes_detail::UiBuilder& ui, const DoorRig::Options& options, UIManager& uim);
