/*
 * Turns each submitted mesh or text run into one entry of a list and answers questions by scanning
 * that list in drawing order. Both submit methods go through Record, which fixes the clipped
 * bounds that the area queries read. WithTag and FindText return pointers into the list itself, so
 * recording another draw or clearing the calls can invalidate them.
 */
#include "engine/render/RecordingPainter.h"

namespace engine {

void RecordingPainter::Clear(Color color) {
    ++clears_;
    clearColor_ = color;
}

void RecordingPainter::SubmitMesh(std::span<const PaintVertex>, std::span<const int> indices,
                                  const DrawInfo& info) {
    Record(info, {}, indices.size() / 3);
}

void RecordingPainter::SubmitText(const TextRunDraw& run, const DrawInfo& info) {
    Record(info, std::string(run.text), 2);
}

void RecordingPainter::Record(const DrawInfo& info, std::string text, size_t triangles) {
    // A draw clipped away entirely still gets an entry: Count and WithTag report it, while
    // BoundsOf and AnyDrawnIn skip empty bounds.
    calls_.push_back({info.kind, Box::Intersect(info.bounds, info.clip), info.bounds, info.color,
                      std::move(text), info.tag, triangles});
}

size_t RecordingPainter::Count(DrawKind kind) const {
    size_t n = 0;
    for (const DrawCall& c : calls_) n += c.kind == kind;
    return n;
}

namespace {
bool Under(std::string_view tag, std::string_view prefix) {
    if (prefix.empty()) return true;
    if (tag.substr(0, prefix.size()) != prefix) return false;
    // "a/b" takes in "a/b/c" but not "a/bc"; comparing sizes first keeps the index in range.
    return tag.size() == prefix.size() || tag[prefix.size()] == '/';
}
} // namespace

std::vector<const RecordingPainter::DrawCall*> RecordingPainter::WithTag(std::string_view tag) const {
    std::vector<const DrawCall*> out;
    for (const DrawCall& c : calls_)
        if (Under(c.tag, tag)) out.push_back(&c);
    return out;
}

const RecordingPainter::DrawCall* RecordingPainter::FindText(std::string_view needle) const {
    for (const DrawCall& c : calls_)
        if (c.kind == DrawKind::Text && c.text.find(needle) != std::string::npos) return &c;
    return nullptr;
}

Box RecordingPainter::BoundsOf(std::string_view tag) const {
    bool any = false;
    Box out;
    for (const DrawCall& c : calls_) {
        if (!Under(c.tag, tag) || c.bounds.empty()) continue;
        // The first box is taken as it is, so the default box never becomes part of the union.
        out = any ? Box::Union(out, c.bounds) : c.bounds;
        any = true;
    }
    return out;
}

bool RecordingPainter::AnyDrawnIn(const Box& region) const {
    for (const DrawCall& c : calls_)
        if (!c.bounds.empty() && c.bounds.Overlaps(region)) return true;
    return false;
}

} // namespace engine
