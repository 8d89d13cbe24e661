#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

struct PaintVertex;

/// The device-pixel bounds of a run of a mesh's triangles, `kTrianglesPerRun` of them in drawing order
/// (the last run fewer), or of a block of `kRunsPerBlock` runs. A picture repainted a tile at a time
/// passes by the blocks and runs of a large kept mesh (a street) that miss the tile, instead of testing
/// each triangle: the order the triangles are drawn in keeps neighbours together, so most of them miss.
struct TriangleRun {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
inline constexpr size_t kTrianglesPerRun = 8, kRunsPerBlock = 8;

/// Appends the runs of the triangles `indices` makes of `vertices` to `out`, then their blocks.
/// Triangles with an index out of range are left out, as they are never drawn; a run with a coordinate
/// that is not a finite number is unbounded, so that nothing is passed by on its account.
void BoundTriangleRuns(std::span<const PaintVertex> vertices, std::span<const int> indices,
                       std::vector<TriangleRun>& out);

/// How many runs a mesh of `indices` has, and how many blocks.
inline size_t TriangleRunsOnly(size_t indices) {
    return (indices / 3 + kTrianglesPerRun - 1) / kTrianglesPerRun;
}
inline size_t TriangleRunBlocks(size_t indices) {
    return (TriangleRunsOnly(indices) + kRunsPerBlock - 1) / kRunsPerBlock;
}
/// How many bounds `BoundTriangleRuns` appends for a mesh of `indices`: its runs and their blocks.
inline size_t TriangleRunCount(size_t indices) {
    return TriangleRunsOnly(indices) + TriangleRunBlocks(indices);
}

} // namespace engine
