#pragma once

#include "engine/math/Color.h"
#include "engine/math/Box.h"

namespace engine {

class Canvas;
class Graphic;
class Image;
class Painter;
class Scene;
class Text;

/// Paints the UI: every graphic of the screen canvases, back to front, through a `Painter`.
///
/// - An `Image` paints its sprite from `SpriteLibrary` by name in its drawn box (`Graphic::GetDrawRect`),
///   tinted by `drawColor()`; `preserveAspect` fits the sprite's own proportions inside the box. A Filled
///   image shows only its `fillAmount()` share: a Horizontal or Vertical fill clips the sprite from its
///   `fillOrigin` side, a Radial360 fill sweeps from its origin (bottom, right, top, left) in the
///   `fillClockwise` direction.
/// - A `Text` is set in its box by its alignment, wrapping, line spacing, size, weight and colour, with
///   its rich-text runs when `richText` is on. Light text gets a soft drop shadow, so that it stays
///   readable over the moving world behind the HUD.
/// - An animator on the graphic's object that writes the float "alpha" drives the alpha of its colour (the
///   screen fade animates its image this way).
/// - Rotation about z of the graphic's object and the UI objects above it turns the graphic about its
///   pivot; `RectMask2D` boxes clip it.
/// - A pressed button draws its graphics (its own and those below it) a little darker and smaller, a button
///   that is not interactable draws them dimmed. Sliders keep their colours: a bar that only shows a value
///   is a slider nobody can move.
///
/// World-space canvases (the ID card, the rule board on the clipboard) are left out of `DrawCanvases`:
/// their renderers map the canvas into the world and call `DrawCanvas` inside that transform.
class UIRenderer {
public:
    /// Every active, enabled graphic of the scene's screen canvases, in `Canvas::GraphicsInDrawOrder`
    /// order, in reference pixels of the screen.
    static void DrawCanvases(const Scene& scene, Painter& painter);
    /// The graphics under one canvas (nested canvases included) in that canvas's own coordinates: screen
    /// pixels for a screen canvas, canvas pixels around its pivot for a world canvas. Nothing when the
    /// canvas or its object is switched off.
    static void DrawCanvas(const Canvas& canvas, Painter& painter);
    /// One graphic, as the functions above draw it.
    static void DrawGraphic(const Graphic& graphic, Painter& painter);

    /// The sprite of `image` in `box` with `color`, honouring its fill and aspect settings.
    static void PaintImage(const Image& image, const Box& box, Color color, Painter& painter);
    /// The runs of `text` in `box` with `color` as the base colour.
    static void PaintText(const Text& text, const Box& box, Color color, Painter& painter);

    /// Whether light text gets its drop shadow (on by default).
    static inline bool lightTextShadow = true;
};

} // namespace engine
