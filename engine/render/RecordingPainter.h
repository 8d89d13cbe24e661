#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A painter that keeps a list of what it drew and where, so headless tests can check that the right
/// thing appeared in the right place. Bounds are in device pixels, which for the default root (identity)
/// are the reference pixels of the screen.
class RecordingPainter : public Painter {
public:
    struct DrawCall {
        DrawKind kind;
        Box bounds;       ///< what shows: the shape's bounds inside the clip
        Box fullBounds;   ///< the shape's bounds, clip ignored
        Color color;      ///< main colour, global alpha applied
        std::string text; ///< the characters of a text run
        std::string tag;  ///< the tags pushed when it was drawn, joined by '/'
        size_t triangles = 0;
    };

    explicit RecordingPainter(Vector2 size = {Screen::width, Screen::height}, const Affine2& root = {})
        : Painter(size, root) {}

    const std::vector<DrawCall>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    size_t Count(DrawKind kind) const;
    /// Calls whose tag is `tag` or lies below it ("Client" matches "Client/Face").
    std::vector<const DrawCall*> WithTag(std::string_view tag) const;
    /// The first text run containing `needle`, or null.
    const DrawCall* FindText(std::string_view needle) const;
    /// The union of the visible bounds of the calls under `tag` (every call when empty); zero when none.
    Box BoundsOf(std::string_view tag = {}) const;
    /// Whether anything visible was drawn overlapping `region`.
    bool AnyDrawnIn(const Box& region) const;

    /// Clears seen so far, and the last colour.
    int clears() const { return clears_; }
    Color clearColor() const { return clearColor_; }
    void Clear(Color color) override;

protected:
    void SubmitMesh(std::span<const PaintVertex> vertices, std::span<const int> indices,
                    const DrawInfo& info) override;
    void SubmitText(const TextRunDraw& run, const DrawInfo& info) override;
    bool wantsTags() const override { return true; }

private:
    void Record(const DrawInfo& info, std::string text, size_t triangles);

    std::vector<DrawCall> calls_;
    int clears_ = 0;
    Color clearColor_ = Color::clear();
};

} // namespace engine
