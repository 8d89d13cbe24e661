#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

#include <array>

namespace engine {

/// A painter that draws nothing and counts what it was asked to draw: for headless runs and tests that
/// only care that drawing code runs (and how much of it reached the backend).
class NullPainter : public Painter {
public:
    explicit NullPainter(Vector2 size = {Screen::width, Screen::height}) : Painter(size) {}

    /// Draw calls of one kind that were not culled, since construction or `ResetCounts`.
    size_t Count(DrawKind kind) const { return counts_[static_cast<size_t>(kind)]; }
    void ResetCounts() { counts_.fill(0); }

protected:
    void SubmitMesh(std::span<const PaintVertex>, std::span<const int>, const DrawInfo& info) override {
        ++counts_[static_cast<size_t>(info.kind)];
    }
    void SubmitText(const TextRunDraw&, const DrawInfo& info) override {
        ++counts_[static_cast<size_t>(info.kind)];
    }

private:
    std::array<size_t, static_cast<size_t>(DrawKind::Text) + 1> counts_{};
};

} // namespace engine
