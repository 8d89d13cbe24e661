#pragma once

#include "engine/signal/Signal.h"

/// What the home screen's daily buttons tell the right-hand button column, which packs the buttons that
/// are shown without gaps. The room decorations own the column; the scene connects them to these.
struct HomeButtonColumn {
    /// A button (its number in the column, whether it is now shown) may have appeared or disappeared:
    /// `RoomDecorations.ChangeRightButton`.
    static inline engine::Signal<int, bool> changeRightButton;
    /// The column should be compacted again: `RoomDecorations.ReorderRightButtons()`.
    static inline engine::Signal<> reorderRightButtons;
};
