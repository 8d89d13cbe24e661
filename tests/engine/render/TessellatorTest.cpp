/*
 * Checks the tessellator by geometry rather than by exact vertex lists, so an algorithm that picks
 * different triangles still passes. Outlines go through Triangulate in both windings, and a shared
 * helper compares the doubled area of the triangles with that of the outline. Curves, round shapes
 * and simplified outlines are held to known points, counts and distances instead. Coordinates have
 * y pointing down, which makes a positive doubled area clockwise on screen.
 */
#include "engine/render/Tessellator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

// The cross product of two edges gives twice the signed area and saves a division. (0,0), (10,0),
// (10,10) gives 10 * 10 - 0 * 10 = 100 for a triangle of area 50, and swapping two corners gives
// -100.
float TriangleArea2(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Triangles that cover the polygon exactly: all wound alike, none inverted, their areas summing to the
// polygon's, and no more than n - 2 of them.
void ExpectExactCover(const std::vector<Vector2>& poly) {
    // The outline needs at least three points: the bound of size() - 2 below is unsigned and would
    // wrap to a huge number for fewer than two.
    std::vector<int> idx = Tessellator::Triangulate(poly);
    // Stops the helper before the loop reads idx[i + 1] and idx[i + 2] past the end of an
    // incomplete triple.
    ASSERT_EQ(idx.size() % 3, 0u);
    EXPECT_LE(idx.size() / 3, poly.size() - 2);
    float polyArea = Tessellator::SignedArea2(poly);
    float sum = 0;
    for (size_t i = 0; i < idx.size(); i += 3) {
        float a = TriangleArea2(poly[idx[i]], poly[idx[i + 1]], poly[idx[i + 2]]);
        // The product is negative only when triangle and outline wind in opposite ways, so one
        // check serves both windings. Zero is accepted because collinear or repeated points may
        // give flat triangles.
        EXPECT_GE(a * polyArea, 0) << "triangle " << i / 3 << " is inverted";
        sum += a;
    }
    // With inverted triangles ruled out, an overlap can't be cancelled by a negative area and
    // shows up as too large a sum. The tolerance scales with the outline: the L shape below has a
    // doubled area of 1600, so 0.16 is allowed.
    EXPECT_NEAR(sum, polyArea, std::fabs(polyArea) * 1e-4f);
}

std::vector<Vector2> Reversed(std::vector<Vector2> p) {
    return {p.rbegin(), p.rend()};
}

} // namespace

TEST(Tessellator, TriangulatesConcaveOutlinesOfEitherWinding) {
    std::vector<Vector2> ell{{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 50}, {0, 50}};
    std::vector<Vector2> comb{{0, 0},   {50, 0},  {50, 40}, {40, 40}, {40, 10}, {30, 10},
                              {30, 40}, {20, 40}, {20, 10}, {10, 10}, {10, 40}, {0, 40}};
    std::vector<Vector2> star;
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees with the radius switching between 50 and 20 make five tips with a
        // notch between neighbours.
        float a = static_cast<float>(i) * 3.14159265f / 5.f, r = i % 2 ? 20.f : 50.f;
        star.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    for (const auto& poly : {ell, comb, star}) {
        // The point counts 6, 12 and 10 differ, so the trace tells which outline failed.
        SCOPED_TRACE(poly.size());
        EXPECT_FALSE(Tessellator::IsConvex(poly));
        ExpectExactCover(poly);
        ExpectExactCover(Reversed(poly));
    }
}

TEST(Tessellator, CollinearAndRepeatedPointsStillCoverExactly) {
    // A square with a midpoint on one side and a doubled corner.
    std::vector<Vector2> sq{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}};
    ExpectExactCover(sq);
    ExpectExactCover(Reversed(sq));
}

TEST(Tessellator, ASelfCrossingOutlineStillEndsWithTriangles) {
    // The doubled area is 0 - 100 + 100 + 0 = 0 because the two lobes wind in opposite ways. The
    // exact cover check would mean nothing here, so only an end with whole triples is asked for.
    std::vector<Vector2> bowtie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    std::vector<int> idx = Tessellator::Triangulate(bowtie);
    EXPECT_FALSE(idx.empty());
    EXPECT_EQ(idx.size() % 3, 0u);
}

TEST(Tessellator, CurvesAndRoundShapesKeepTheirEndsAndBounds) {
    auto q = Tessellator::QuadraticBezier({0, 0}, {50, 100}, {100, 0});
    EXPECT_EQ(q.front(), Vector2(0, 0));
    EXPECT_EQ(q.back(), Vector2(100, 0));
    // At t = 0.5 the y value is 2 * 0.5 * 0.5 * 100 = 50. The number of points is left to the
    // tessellator, so the middle index may miss t = 0.5 slightly, hence the tolerance of 2.
    EXPECT_NEAR(q[q.size() / 2].y, 50, 2) << "a quadratic reaches half way to its control point";
    auto c = Tessellator::CubicBezier({0, 0}, {0, 100}, {100, 100}, {100, 0}, 10);
    EXPECT_EQ(c.size(), 11u);
    // Ten segments put index 5 exactly at t = 0.5, where the two control points give 2 * 3 * 0.125
    // * 100 = 75.
    EXPECT_NEAR(c[5].y, 75, 1e-3);

    EXPECT_LT(Tessellator::CircleSegments(10), Tessellator::CircleSegments(500));
    EXPECT_EQ(Tessellator::CircleSegments(0), 8);

    // Radii larger than the box are kept to half its short side; every corner has the same point count.
    Box box{10, 20, 100, 40};
    auto rr = Tessellator::RoundedRect(box, CornerRadii(1000, 0, 5, 5), 6);
    // Six segments make seven points per corner, and the corner of radius 0 contributes its seven
    // as well.
    EXPECT_EQ(rr.size(), 4u * 7u);
    for (Vector2 p : rr) {
        EXPECT_GE(p.x, box.x - 1e-3f);
        EXPECT_LE(p.x, box.xMax() + 1e-3f);
        EXPECT_GE(p.y, box.y - 1e-3f);
        EXPECT_LE(p.y, box.yMax() + 1e-3f);
    }
    EXPECT_NEAR(rr[0].y, box.y + 20, 1e-3) << "top-left radius clamped to 20";
    EXPECT_GT(Tessellator::SignedArea2(rr), 0) << "outlines run clockwise on screen";
}

TEST(Tessellator, SimplifyingLeavesOutOnlyPointsThatStayWithinTheTolerance) {
    std::vector<Vector2> line, wave, tiny, spike;
    for (int i = 0; i <= 20; ++i) line.push_back({i * 10.f, 0.001f * static_cast<float>(i % 2)});
    for (int i = 0; i <= 40; ++i) wave.push_back({i * 2.f, 5 * std::sin(i * 0.3f)});
    tiny = Tessellator::Ellipse({0, 0}, {1, 1}, 32);
    // The base is only 0.1 wide but the tip is 6 high. Dropping (10, 0) would leave it about 5.1
    // from the line between (0, 0) and the tip, so no point can go.
    spike = {{0, 0}, {10, 0}, {10.05f, 6}, {10.1f, 0}, {20, 0}};
    struct Case {
        const char* what;
        const std::vector<Vector2>& points;
        bool closed;
        size_t least, most;
    };
    const Case cases[] = {
        {"a straight line keeps its ends", line, false, 2, 2},
        {"a curve keeps points where it bends", wave, false, 10, 41},
        {"a ring drawn far too finely keeps a few", tiny, true, 3, 16},
        {"a spike narrower than the tolerance stays", spike, false, 5, 5},
    };
    const float tolerance = 0.2f;
    for (const Case& c : cases) {
        std::vector<Vector2> out = Tessellator::Simplified(c.points, tolerance, c.closed);
        EXPECT_GE(out.size(), c.least) << c.what;
        EXPECT_LE(out.size(), c.most) << c.what;
        // Guards front() and back(), and also n - 1 below, which would wrap for an empty result.
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.front(), c.points.front()) << c.what;
        if (!c.closed) {
            EXPECT_EQ(out.back(), c.points.back()) << c.what;
        }
        // Every point of the original lies within the tolerance of the outline left.
        for (Vector2 q : c.points) {
            float best = 1e9f;
            // A closed outline has one more segment, from the last point back to the first.
            const size_t n = out.size(), segments = c.closed ? n : n - 1;
            for (size_t i = 0; i < segments; ++i) {
                Vector2 a = out[i], d = out[(i + 1) % n] - a, v = q - a;
                // Projects q onto the segment and clamps to its ends: for (10, 0) on (0, 0) to
                // (20, 0), t is 200 / 400 = 0.5. The lower bound on the divisor avoids 0 / 0 when
                // two neighbours coincide.
                float t = std::clamp((v.x * d.x + v.y * d.y) / std::max(d.sqrMagnitude(), 1e-12f), 0.f, 1.f);
                best = std::min(best, (v - d * t).magnitude());
            }
            EXPECT_LE(best, tolerance + 1e-4f) << c.what << " at " << q.x << ", " << q.y;
        }
    }
    // The top is only 0.1 from the base, within the tolerance of 0.2, so distance alone would let
    // it go and leave no area.
    std::vector<Vector2> triangle{{0, 0}, {0.1f, 0.1f}, {0.2f, 0}};
    EXPECT_EQ(Tessellator::Simplified(triangle, tolerance, true).size(), 3u) << "never fewer than three";
}
