#pragma once

#include "engine/math/Box.h"

namespace engine {
class Painter;
}

/// The bouncer's clipboard, painted in its art frame (art pixels around its centre, y down): a hardboard
/// with a sheet of paper and a steel clip. The night's rule board is a canvas lying on the paper; it is
/// painted between the paper and the clip, so the clip holds the sheet down over it.
class ClipboardArt {
public:
    static constexpr engine::Box kBox{-150.f, -210.f, 300.f, 420.f};   ///< the board
    static constexpr engine::Box kPaper{-142.f, -200.f, 284.f, 404.f}; ///< the sheet on it
    /// The rule board's canvas is laid out on the whole board; drawn this much smaller, its texts keep a
    /// margin on the sheet.
    static constexpr float kCanvasScale = 0.93f;

    /// The board and the paper.
    static void DrawBoard(engine::Painter& painter);
    /// The clip over the top of the sheet.
    static void DrawClip(engine::Painter& painter);
};
