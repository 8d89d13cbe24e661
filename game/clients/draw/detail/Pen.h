#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Painter.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace client_draw {

using engine::Color;
using engine::Vector2;

/// A path a limb or a strap follows, drawn `width` wide.
struct Stroke {
    std::span<const Vector2> points;
    float width = 0;
};

/// The cartoon inking every client is drawn with: flat fills with a darker outline of the same hue, and
/// soft light and shade laid over them. Coordinates are the figure's own centimetres (origin between the
/// feet, y down), so the outline thins with distance like the rest of the figure.
class Pen {
public:
    /// `key` stands for the figure's look and pose but for what only turns it (0: nothing is kept).
    Pen(engine::Painter& painter, float line, uint64_t key = 0) : painter_(painter), line_(line), key_(key) {}

    engine::Painter& painter() const { return painter_; }
    /// Keeps one part of the figure, drawn in the frame it moves rigidly with, under the pen's key and
    /// `part`, so that a later frame showing the same part only turned or moved hands it over again.
    engine::Painter::Kept Keep(uint64_t part) const;

    /// Names the draw calls of one piece (a garment, the face) for as long as it lives.
    class Tag {
    public:
        Tag(const Pen& pen, const char* name);
        Tag(const Tag&) = delete;
        Tag& operator=(const Tag&) = delete;
        ~Tag();

    private:
        engine::Painter& painter_;
    };

    /// Draws in a frame turned by `degrees` about `origin` (a head that tilts) for as long as it lives.
    class Frame {
    public:
        Frame(const Pen& pen, Vector2 origin, float degrees);
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
        ~Frame();

    private:
        engine::Painter& painter_;
    };
    float line() const { return line_; }

    /// One silhouette out of several pieces: every outline first, then every fill, so the pieces merge
    /// into one shape with a single outline around the whole.
    void Silhouette(std::initializer_list<std::span<const Vector2>> polygons,
                    std::initializer_list<Stroke> strokes, Color fill) const;
    void Silhouette(std::initializer_list<std::span<const Vector2>> polygons,
                    std::initializer_list<Stroke> strokes, Color fill, Color ink) const;
    void Shape(std::span<const Vector2> polygon, Color fill) const { Silhouette({polygon}, {}, fill); }
    void Shape(std::span<const Vector2> polygon, Color fill, Color ink) const {
        Silhouette({polygon}, {}, fill, ink);
    }
    void Limb(std::span<const Vector2> path, float width, Color fill) const {
        Silhouette({}, {{path, width}}, fill);
    }
    void Ellipse(Vector2 center, Vector2 radii, Color fill) const;
    void Ellipse(Vector2 center, Vector2 radii, Color fill, Color ink) const;
    void Circle(Vector2 center, float radius, Color fill) const { Ellipse(center, {radius, radius}, fill); }
    /// A plain line (no outline).
    void Line(Vector2 a, Vector2 b, float width, Color color) const;
    void Path(std::span<const Vector2> points, float width, Color color) const;

    /// Shade over the part of `polygon` right of `fromX` and a faint sheen left of `toX`: the light of
    /// the door lamp comes from the upper left.
    void Light(std::span<const Vector2> polygon, float fromX, float toX) const;
    void ShadeLimb(std::span<const Vector2> path, float width) const;

    // --- Colours ------------------------------------------------------------------------------------
    static Color Darker(Color c, float k) { return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a}; }
    static Color Lighter(Color c, float k) {
        return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
    }
    static Color Alpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }
    static float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
    /// The outline of a fill: the same hue, much darker; near-black fills get a plain dark ink.
    static Color Ink(Color c);
    /// A detail drawn on a fill (seams, stitches, buttons) that shows on light and dark fills alike.
    static Color Detail(Color c, float k = 0.3f) { return Luma(c) < 0.2f ? Lighter(c, k) : Darker(c, k); }

    // --- Paths --------------------------------------------------------------------------------------
    /// Appends a quadratic curve from `a` through control `c` to `b` (without `a`).
    static void Quad(std::vector<Vector2>& out, Vector2 a, Vector2 c, Vector2 b, int steps = 6);
    /// Appends an arc of an ellipse from `startDeg` to `endDeg` (0 = right, 90 = down).
    static void Arc(std::vector<Vector2>& out, Vector2 center, Vector2 radii, float startDeg, float endDeg,
                    int steps = 10);
    /// The outline of a band `w0` wide at the start of `path` and `w1` at its end (a tapering sleeve,
    /// a flared trouser leg).
    static std::vector<Vector2> Taper(std::span<const Vector2> path, float w0, float w1);
    /// The point at `t` (0..1) of the way along `path`, by length.
    static Vector2 Along(std::span<const Vector2> path, float t);
    /// `path` cut off at `t` of its length.
    static std::vector<Vector2> Part(std::span<const Vector2> path, float t0, float t1);

private:
    engine::Painter& painter_;
    float line_;
    uint64_t key_;
};

} // namespace client_draw
