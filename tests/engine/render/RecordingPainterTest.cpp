/*
 * Checks that drawing calls are recorded with the bounds, colour and tag they end up with once the
 * pushed transforms, clips, alphas and tags have been applied. The tests push state, draw a few
 * shapes, then read the recording back through calls, counts, tags or text searches. Expected
 * boxes are worked out by hand, with y growing downwards. The last test asks NullPainter for
 * totals per kind instead of looking at single calls.
 */
#include "engine/render/RecordingPainter.h"

#include "engine/platform/Log.h"
#include "engine/render/NullPainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// The EXPECT macros carry on after a mismatch, so a wrong box reports each side that is off.
// Circles and ellipses are compared with a wider tolerance of 0.2.
void ExpectBox(const Box& got, const Box& want, float tol = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.width, want.width, tol);
    EXPECT_NEAR(got.height, want.height, tol);
}
} // namespace

TEST(RecordingPainter, BoundsFollowTheTransformStack) {
    RecordingPainter p;
    p.PushTransform();
    p.Translate({100, 200});
    p.Scale(2);
    // Doubled and then moved, the far corner (10, 20) lands on (120, 240), which gives the 20 x 40
    // box at (100, 200).
    p.FillRect({0, 0, 10, 20}, Color::white());
    p.FillCircle({10, 10}, 5, Color::white());
    p.PushTransform();
    p.Rotate(90); // clockwise on screen: +x turns to +y
    // The turn takes (x, y) to (-y, x), so the rectangle spans x -20..0 and y 0..10; doubled and
    // moved by (100, 200) it covers x 60..100 and y 200..220.
    p.FillRect({0, 0, 10, 20}, Color::white());
    p.PopTransform();
    p.PopTransform();
    p.FillRect({1, 2, 3, 4}, Color::white());

    // ASSERT leaves the test on a wrong count, so the indexing below stays within the recording.
    ASSERT_EQ(p.calls().size(), 4u);
    ExpectBox(p.calls()[0].bounds, {100, 200, 20, 40});
    EXPECT_EQ(p.calls()[1].kind, DrawKind::Circle);
    ExpectBox(p.calls()[1].bounds, {110, 210, 20, 20}, 0.2f);
    ExpectBox(p.calls()[2].bounds, {60, 200, 40, 20});
    ExpectBox(p.calls()[3].bounds, {1, 2, 3, 4});
}

TEST(RecordingPainter, ClipsTrimBoundsAndDropWhatFallsOutside) {
    RecordingPainter p;
    p.PushClip({0, 0, 50, 50});
    p.FillRect({25, 25, 100, 100}, Color::white());
    p.FillRect({60, 60, 10, 10}, Color::white()); // wholly outside: never reaches the backend
    p.PushClip({40, 0, 100, 100});                // nested clips intersect
    // The two clips share x 40..50 and y 0..50, hence a 10 x 50 box.
    p.FillRect({0, 0, 100, 100}, Color::white());
    p.PopClip();
    p.PopClip();
    ASSERT_EQ(p.calls().size(), 2u);
    ExpectBox(p.calls()[0].bounds, {25, 25, 25, 25});
    // fullBounds keeps the box from before clipping, while bounds holds what is left: 25..125 cut
    // at 50 is 25 wide.
    ExpectBox(p.calls()[0].fullBounds, {25, 25, 100, 100});
    ExpectBox(p.calls()[1].bounds, {40, 0, 10, 50});
    EXPECT_EQ(p.stats().culled, 1u);
}

TEST(RecordingPainter, AlphaMultipliesAndAScopeRestoresEveryStack) {
    RecordingPainter p;
    {
        Painter::Scope s(p);
        p.Translate({500, 500});
        // The clip is taken in the translated space, so it covers 500..510 and lets the red
        // rectangle through.
        p.PushClip({0, 0, 10, 10});
        p.PushAlpha(0.5f);
        p.PushAlpha(0.5f);
        p.PushTag("Client");
        // Recorded with alpha 0.8 * 0.5 * 0.5 = 0.2.
        p.FillRect({0, 0, 10, 10}, Color(1, 0, 0, 0.8f));
        p.PushAlpha(0);
        p.FillRect({0, 0, 10, 10}, Color::white()); // invisible: not drawn at all
    }
    // Leaving the scope has undone the translation, clip, alphas and tag without a single pop, so
    // this rectangle lands at the origin, opaque and untagged.
    p.FillRect({0, 0, 10, 10}, Color::white());
    ASSERT_EQ(p.calls().size(), 2u);
    EXPECT_NEAR(p.calls()[0].color.a, 0.2f, 1e-3);
    EXPECT_EQ(p.calls()[0].tag, "Client");
    ExpectBox(p.calls()[1].bounds, {0, 0, 10, 10});
    EXPECT_EQ(p.calls()[1].color.a, 1.f);
    EXPECT_EQ(p.calls()[1].tag, "");
    EXPECT_EQ(p.alpha(), 1.f);
}

TEST(RecordingPainter, TagsNestAndSelectCallsByPrefix) {
    RecordingPainter p;
    p.PushTag("Queue");
    p.PushTag("Client");
    p.FillRect({0, 0, 10, 10}, Color::white());
    p.PopTag();
    p.PushTag("ClientShadow");
    // Centre and radii give x 40..60 and y 45..55; joined with the rectangle at the origin, that
    // makes the 60 x 55 box of "Queue".
    p.FillEllipse({50, 50}, {10, 5}, Color::black());
    p.PopTag();
    p.PopTag();
    EXPECT_EQ(p.WithTag("Queue").size(), 2u);
    EXPECT_EQ(p.WithTag("Queue/Client").size(), 1u) << "a tag is a path, not a string prefix";
    ExpectBox(p.BoundsOf("Queue"), {0, 0, 60, 55}, 0.2f);
    EXPECT_TRUE(p.AnyDrawnIn({45, 45, 2, 2}));
    EXPECT_FALSE(p.AnyDrawnIn({200, 200, 10, 10}));
}

TEST(RecordingPainter, TextIsPlacedByItsAlignment) {
    RecordingPainter p;
    TextStyle centred;
    centred.size = 40;
    centred.align = TextAlign::Center;
    centred.valign = TextVAlign::Middle;
    p.DrawText("OPEN", Box{0, 0, 1080, 200}, centred);
    TextStyle right = centred;
    right.align = TextAlign::Right;
    right.valign = TextVAlign::Bottom;
    // Given a point instead of a box, the alignment decides which side of the text sits on it:
    // here the right edge at x 1000 and the bottom near y 1800.
    p.DrawText("21+", Vector2{1000, 1800}, right);

    const auto* open = p.FindText("OPEN");
    ASSERT_NE(open, nullptr);
    EXPECT_NEAR(open->bounds.center().x, 540, 0.5f);
    EXPECT_NEAR(open->bounds.center().y, 100, 6.f);
    // Part of a text is enough to find it: "21" matches "21+".
    const auto* age = p.FindText("21");
    ASSERT_NE(age, nullptr);
    EXPECT_NEAR(age->bounds.xMax(), 1000, 0.5f);
    EXPECT_LE(age->bounds.yMax(), 1800.5f);
    EXPECT_GT(age->bounds.yMax(), 1780.f);
}

TEST(RecordingPainter, WrappedTextStaysInsideItsBox) {
    RecordingPainter p;
    TextStyle s;
    s.size = 30;
    s.wrap = true;
    p.DrawText("No drunks, no sneakers, no fake IDs tonight", Box{100, 100, 300, 400}, s);
    // A single DrawText leaves several Text calls here, so wrapped lines are recorded apart. Their
    // right limit is 100 + 300 = 400, plus half a unit of slack.
    EXPECT_GE(p.Count(DrawKind::Text), 3u);
    for (const auto& c : p.calls()) EXPECT_LE(c.bounds.xMax(), 400.5f) << c.text;
}

TEST(RecordingPainter, UnbalancedPopsAreIgnoredAndANewFrameStartsClean) {
    std::vector<std::string> lines;
    auto old = Log::SetSink([&](Log::Level, std::string_view l) { lines.emplace_back(l); });
    RecordingPainter p;
    p.PopTransform();
    p.PopClip();
    p.PopAlpha();
    p.PopTag();
    p.Translate({10, 10});
    p.PushAlpha(0.5f);
    p.BeginFrame();
    p.FillRect({0, 0, 1, 1}, Color::white());
    // The sink writes into the local vector, so the old one must be back before the test ends;
    // doing it ahead of the ASSERT covers an early exit too.
    Log::SetSink(old);
    ExpectBox(p.calls().back().bounds, {0, 0, 1, 1});
    EXPECT_EQ(p.calls().back().color.a, 1.f);
    // The four stray pops and BeginFrame log one line between them, and it is about the state left
    // pushed.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("pushed state"), std::string::npos);
}

TEST(RecordingPainter, DeviceScaleOfTheRootAppliesToEveryCall) {
    RecordingPainter half({1080, 1920}, Affine2::Scaling(0.5f, 0.5f));
    half.FillRect({100, 100, 200, 200}, Color::white());
    // Cut at 1080 x 1920, 80 x 20 units remain, which the root scale of 0.5 turns into 40 x 10 at
    // (500, 950).
    half.FillRect({1000, 1900, 200, 200}, Color::white()); // beyond the reference area: clipped
    ExpectBox(half.calls()[0].bounds, {50, 50, 100, 100});
    ExpectBox(half.calls()[1].bounds, {500, 950, 40, 10});
}

TEST(NullPainter, CountsWhatReachesTheBackend) {
    NullPainter p;
    GradientStop stops[] = {{0, Color::white()}, {1, Color::black()}};
    p.FillRect({0, 0, 10, 10}, Color::white());
    p.FillRect({-100, -100, 10, 10}, Color::white()); // off screen
    p.FillLinearGradient({0, 0, 100, 100}, {0, 0}, {0, 100}, stops);
    p.FillSoftShadow({10, 10, 100, 40}, 8, 20, Color(0, 0, 0, 0.5f));
    p.DrawText("Hi", Vector2{10, 10}, TextStyle{});
    EXPECT_EQ(p.Count(DrawKind::Rect), 1u);
    EXPECT_EQ(p.Count(DrawKind::Gradient), 1u);
    EXPECT_EQ(p.Count(DrawKind::Shadow), 1u);
    EXPECT_EQ(p.Count(DrawKind::Text), 1u);
    EXPECT_EQ(p.stats().culled, 1u);
}
