/*
 * Paints a clipboard in two separate passes, so that other art can go between them: first the
 * wood, its grain, the sheet and its ruled lines, then the steel clip. Both passes place their
 * shapes from the same board box, so the clip meets the top of the sheet without any state passed
 * between them. Within each pass the shapes go from back to front, and that order decides what
 * covers what.
 */
#include "game/door/draw/ClipboardArt.h"

#include "engine/math/Color.h"
#include "engine/render/Painter.h"
#include "engine/render/Tessellator.h"

#include <array>

using engine::Box;
using engine::Color;
using engine::Vector2;

void ClipboardArt::DrawBoard(engine::Painter& p) {
    p.FillSoftShadow({kBox.x + 8, kBox.y + 16, kBox.width, kBox.height}, 22, 30, Color(0, 0, 0, 0.35f));
    const std::vector<Vector2> board = engine::Tessellator::RoundedRect(kBox, 20, 6);
    const std::array<engine::GradientStop, 3> wood{
        {{0.f, Color::Hex(0xb57b3f)}, {0.5f, Color::Hex(0x9c6530)}, {1.f, Color::Hex(0x7b4b22)}}};
    p.FillPolygonLinearGradient(board, {kBox.x, kBox.y}, {kBox.xMax(), kBox.yMax()}, wood);
    // The grain of the hardboard.
    for (int i = 0; i < 6; ++i) {
        const float y = kBox.y + 40.f + static_cast<float>(i) * 64.f;
        p.DrawLine({kBox.x + 6, y}, {kBox.xMax() - 6, y + 10}, 2, Color(0.35f, 0.2f, 0.08f, 0.18f));
    }
    p.StrokeRoundedRect(kBox, 20, 3, Color::Hex(0x5e3816));
    p.StrokeRoundedRect(kBox.Inflated(-4), 17, 2, Color(1, 0.9f, 0.7f, 0.25f));

    // The sheet, a touch crooked as paper on a working clipboard is.
    engine::Painter::Scope scope(p);
    // The turn covers the sheet, its shadow and its ruled lines alike, and ends with the scope, so
    // the board above and the clip drawn later stay straight.
    p.Rotate(-0.6f);
    p.FillRect({kPaper.x + 3, kPaper.y + 5, kPaper.width, kPaper.height}, Color(0, 0, 0, 0.18f));
    p.FillVerticalGradient(kPaper, Color::Hex(0xfffdf6), Color::Hex(0xf1ecdd));
    // Ruled under the rows of the board's entries (slots of 49 from 110 below the top).
    for (float y = (kBox.y + 110 + 47) * kCanvasScale; y < kPaper.yMax() - 8; y += 49 * kCanvasScale)
        p.DrawLine({kPaper.x + 8, y}, {kPaper.xMax() - 8, y}, 1.2f, Color(0.35f, 0.55f, 0.85f, 0.22f));
}

void ClipboardArt::DrawClip(engine::Painter& p) {
    // The plate runs from y -234 to -196: it stands 24 above the board's top edge at -210 and
    // reaches 4 past the unturned sheet's top at -200, which is what makes it seem to grip the
    // paper.
    const Box plate{-58, kBox.y - 24, 116, 38};
    p.FillSoftShadow({plate.x + 3, plate.y + 8, plate.width, plate.height}, 10, 12, Color(0, 0, 0, 0.35f));
    // The wire loop above the plate.
    p.StrokeRoundedRect({-30, kBox.y - 42, 60, 34}, 14, 6, Color::Hex(0x6f7680));
    // The same loop again, thinner and one pixel higher, leaves a lit upper edge on the dark wire.
    // The plate, painted next, covers the bottom of both.
    p.StrokeRoundedRect({-30, kBox.y - 43, 60, 34}, 14, 2, Color::Hex(0xd9dee5));
    const std::array<Vector2, 6> shape{
        Vector2{plate.x + 10, plate.y},      Vector2{plate.xMax() - 10, plate.y},
        Vector2{plate.xMax(), plate.y + 14}, Vector2{plate.xMax() - 6, plate.yMax()},
        Vector2{plate.x + 6, plate.yMax()},  Vector2{plate.x, plate.y + 14}};
    const std::array<engine::GradientStop, 3> steel{
        {{0.f, Color::Hex(0xf2f4f7)}, {0.45f, Color::Hex(0xaab1bb)}, {1.f, Color::Hex(0x6c737d)}}};
    p.FillPolygonLinearGradient(shape, {0, plate.y}, {0, plate.yMax()}, steel);
    p.StrokePolygon(shape, 2, Color::Hex(0x555b64));
    p.DrawLine({plate.x + 14, plate.y + 6}, {plate.xMax() - 14, plate.y + 6}, 2.5f, Color(1, 1, 1, 0.8f));
    for (float x : {plate.x + 18, plate.xMax() - 18}) {
        p.FillCircle({x, plate.y + 24}, 6, Color::Hex(0x5b626c));
        p.FillCircle({x - 1.5f, plate.y + 22.5f}, 3, Color::Hex(0xe6e9ee));
    }
}
