#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Box.h"

#include <span>
#include <vector>

namespace engine {

/// Corner radii of a rounded box, clockwise from the top left. A single number rounds all four.
struct CornerRadii {
    float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

    constexpr CornerRadii() = default;
    constexpr CornerRadii(float all) : topLeft(all), topRight(all), bottomRight(all), bottomLeft(all) {}
    constexpr CornerRadii(float tl, float tr, float br, float bl)
        : topLeft(tl), topRight(tr), bottomRight(br), bottomLeft(bl) {}
};

/// Shape outlines and triangulation: the geometry under the painter, pure and unit-tested on its own.
/// Outlines are closed (the last point joins the first) and go clockwise on screen.
class Tessellator {
public:
    /// Twice the signed area by the shoelace formula: positive when the points run clockwise on screen
    /// (x right, y down).
    static float SignedArea2(std::span<const Vector2> polygon);
    static bool IsConvex(std::span<const Vector2> polygon);
    /// Triangles covering a simple polygon, convex or not, of either winding, as index triples into
    /// `polygon`. Repeated and collinear points are tolerated. A self-crossing outline still yields
    /// triangles (never a hang), though they may not match any one reading of it.
    static std::vector<int> Triangulate(std::span<const Vector2> polygon);

    /// How many segments a full circle of `radius` needs so that no chord strays more than `maxError` from
    /// the arc (both in the same units, usually device pixels).
    static int CircleSegments(float radius, float maxError = 0.35f);
    /// Points on an elliptic arc from `startDeg` to `endDeg` (0 = right, growing clockwise on screen),
    /// both ends included, `segments` chords.
    static void AppendArc(std::vector<Vector2>& out, Vector2 center, Vector2 radii, float startDeg,
                          float endDeg, int segments);
    static std::vector<Vector2> Ellipse(Vector2 center, Vector2 radii, int segments);
    /// A rounded box outline, `cornerSegments` chords per corner. Radii are kept within half the box's
    /// sides; a zero radius gives a sharp corner (its point repeated, so every outline made with the same
    /// `cornerSegments` has the same number of points, which shadow rings rely on).
    static std::vector<Vector2> RoundedRect(const Box& box, CornerRadii radii, int cornerSegments);

    /// Points along a quadratic Bezier curve, both ends included. `segments` 0 picks a count from the
    /// curve's length (about one chord per 6 units).
    static std::vector<Vector2> QuadraticBezier(Vector2 p0, Vector2 p1, Vector2 p2, int segments = 0);
    static std::vector<Vector2> CubicBezier(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, int segments = 0);

    /// The outline without points that repeat their predecessor (closing point included).
    static std::vector<Vector2> WithoutDuplicates(std::span<const Vector2> polygon, float epsilon = 1e-4f);
    /// `points` without the points that lie within `tolerance` of the line through their kept neighbours:
    /// a curve made for a large drawing, drawn small, keeps only the points that still show. Every point
    /// left out is within `tolerance` of the outline that remains; the first point (and an open line's
    /// last) always stays, and so does the whole outline if too few points would be left.
    static std::vector<Vector2> Simplified(std::span<const Vector2> points, float tolerance, bool closed);
};

} // namespace engine
