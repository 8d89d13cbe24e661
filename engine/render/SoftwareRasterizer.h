#pragma once

#include "engine/render/Painter.h"
#include "engine/render/TriangleRuns.h"

#include <cstdint>
#include <span>

namespace engine {

/// Fills triangles into an RGBA8 picture in memory, with sub-pixel precision: a pixel is covered when its
/// centre is, edges shared by two triangles are drawn once (no seams, no double blending), colours and
/// texture coordinates are interpolated at pixel centres, and textures are sampled bilinearly. Blending is
/// "over" with straight alpha, correct on transparent pictures too. Pure and single-threaded.
class SoftwareRasterizer {
public:
    /// Where to draw: `stride` bytes a row.
    struct Surface {
        uint8_t* pixels = nullptr;
        int width = 0, height = 0;
        int stride = 0;
    };
    /// A texture: RGBA8 (`channels` 4) multiplied by the vertex colour, or an alpha mask (`channels` 1)
    /// that takes the vertex colour (text).
    struct Texture {
        const uint8_t* pixels = nullptr;
        int width = 0, height = 0;
        int channels = 4;
    };

    /// Draws into `surface` from now on, with the whole surface as clip.
    void SetSurface(const Surface& surface);
    /// Draws only inside [x0, x1) x [y0, y1) (kept within the surface and the band).
    void SetClip(int x0, int y0, int x1, int y1);
    /// Keeps everything this rasterizer does, clears included, to rows [y0, y1): several rasterizers on
    /// one surface can then work side by side on their own bands.
    void SetBand(int y0, int y1);
    /// Vouches that every pixel inside the band and columns is opaque (copied from a picture cleared
    /// opaque), so blending skips the see-through case as it does after an opaque `Clear`. Setting the
    /// band, the columns or the surface forgets it.
    void SetOpaque(bool opaque) { opaque_ = opaque; }
    int bandTop() const { return band0_; }
    int bandBottom() const { return band1_; }
    /// Keeps everything, clears included, to columns [x0, x1) as well (a tile of a picture repainted in
    /// part). A pixel comes out the same whatever band, columns and clip it is drawn through.
    void SetColumns(int x0, int x1);
    /// Sets every pixel of the surface, ignoring the clip. An opaque clear lets later blending skip the
    /// see-through case until the surface is set again.
    void Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    /// Triangles given as index triples into `vertices`, optionally textured. `runs`, when given, bound
    /// the triangles run by run (`BoundTriangleRuns`, one for every `kTrianglesPerRun`), so that those
    /// outside the clip are passed by together; the picture is the same without them.
    void Draw(std::span<const PaintVertex> vertices, std::span<const int> indices,
              const Texture* texture = nullptr, std::span<const TriangleRun> runs = {});

    /// A picture with premultiplied alpha (RGBA8, `width * 4` bytes a row), for `Composite`.
    struct Picture {
        const uint8_t* pixels = nullptr;
        int width = 0, height = 0;
        /// Optional, two a row: the columns [first, last) outside which the row is clear (`RowSpans`), so
        /// that the composite skips a figure's empty surroundings instead of sampling them.
        const uint16_t* spans = nullptr;
    };
    /// Fills `spans` (two a row) for `pixels` (premultiplied, `width` x `height`, width at most 65535):
    /// each row's first and one past its last texel that is not clear; an empty row gets 0, 0.
    static void RowSpans(const uint8_t* pixels, int width, int height, uint16_t* spans);
    /// Blends `picture` over the surface through `toDevice` (picture pixels to device pixels), its alpha
    /// multiplied by `alpha`: cached drawing shown again. At the picture's own scale and unturned it is
    /// placed on whole pixels and copied row by row, untouched; otherwise each covered row is stepped in
    /// fixed point and sampled bilinearly, edges as the textured quad has them. Only the
    /// span of each row that the picture covers is visited, and clear texels cost no blending.
    void Composite(const Picture& picture, const Affine2& toDevice, uint8_t alpha = 255);
    /// Whether `Composite` places `toDevice` on whole pixels without resampling, for a picture of
    /// `width` x `height`.
    static bool CopiesAsIs(const Affine2& toDevice, int width, int height);

    /// Blends a coverage mask (`w` x `h`, row major) in colour (r, g, b, a) with its top-left pixel at
    /// (x, y): unscaled text.
    void BlitMask(int x, int y, const uint8_t* mask, int w, int h, uint8_t r, uint8_t g, uint8_t b,
                  uint8_t a);

private:
    void Triangle(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c, const Texture* tex);

    Surface s_;
    bool opaque_ = false; ///< every pixel of the band is opaque (cleared opaque since the surface was set)
    int band0_ = 0, band1_ = 0;
    int col0_ = 0, col1_ = 0;
    int cx0_ = 0, cy0_ = 0, cx1_ = 0, cy1_ = 0;
};

} // namespace engine
