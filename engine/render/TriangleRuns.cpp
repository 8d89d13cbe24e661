/*
 * Boxes a mesh's triangles on two levels, so that a later pass can skip whole groups. One sweep
 * over the indices bounds the triangles run by run, and a second joins the finished runs into
 * blocks, both appended behind what the vector already holds.
 */
#include "engine/render/TriangleRuns.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

void BoundTriangleRuns(std::span<const PaintVertex> vertices, std::span<const int> indices,
                       std::vector<TriangleRun>& out) {
    const size_t triangles = indices.size() / 3, n = vertices.size(), first = out.size();
    // Twenty triangles give runs of 8, 8 and 4, then one block: four boxes appended.
    for (size_t t0 = 0; t0 < triangles; t0 += kTrianglesPerRun) {
        // Starting inside out lets the first vertex set all four sides; a run whose triangles are
        // all skipped stays inside out and adds nothing to its block.
        TriangleRun run{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
        bool finite = true;
        const size_t t1 = std::min(triangles, t0 + kTrianglesPerRun);
        for (size_t t = t0; t < t1; ++t) {
            const int* tri = indices.data() + t * 3;
            if (tri[0] < 0 || tri[1] < 0 || tri[2] < 0 || static_cast<size_t>(tri[0]) >= n ||
                static_cast<size_t>(tri[1]) >= n || static_cast<size_t>(tri[2]) >= n)
                continue;
            for (int k = 0; k < 3; ++k) {
                const PaintVertex& v = vertices[static_cast<size_t>(tri[k])];
                finite = finite && std::isfinite(v.x) && std::isfinite(v.y);
                run.x0 = std::min(run.x0, v.x);
                run.y0 = std::min(run.y0, v.y);
                run.x1 = std::max(run.x1, v.x);
                run.y1 = std::max(run.y1, v.y);
            }
        }
        // std::min and std::max drop a NaN passed second, so without the flag such a vertex would
        // vanish from the bounds.
        if (!finite) run = {-FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX};
        out.push_back(run);
    }
    const size_t runs = out.size() - first;
    for (size_t r0 = 0; r0 < runs; r0 += kRunsPerBlock) {
        TriangleRun block{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
        for (size_t r = r0; r < std::min(runs, r0 + kRunsPerBlock); ++r) {
            const TriangleRun& run = out[first + r];
            block = {std::min(block.x0, run.x0), std::min(block.y0, run.y0), std::max(block.x1, run.x1),
                     std::max(block.y1, run.y1)};
        }
        out.push_back(block);
    }
}

} // namespace engine
