#include "engine/render/SoftwareRasterizer.h"

#include "engine/math/PixelRounding.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

inline int Div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

[[gnu::noinline]] void Blend(uint8_t* d, int r, int g, int b, int a) {
    if (a <= 0) return;
    if (a >= 255) {
        d[0] = static_cast<uint8_t>(r);
        d[1] = static_cast<uint8_t>(g);
        d[2] = static_cast<uint8_t>(b);
        d[3] = 255;
        return;
    }
    int da = d[3], ia = 255 - a;
    if (da == 255) {
        d[0] = static_cast<uint8_t>(Div255(r * a + d[0] * ia));
        d[1] = static_cast<uint8_t>(Div255(g * a + d[1] * ia));
        d[2] = static_cast<uint8_t>(Div255(b * a + d[2] * ia));
        return;
    }
    // Over a see-through pixel: keep the colour straight (not darkened by the missing coverage).
    int keep = Div255(da * ia); // the destination's share
    int outA = a + keep;
    if (outA <= 0) return;
    d[0] = static_cast<uint8_t>((r * a + d[0] * keep + outA / 2) / outA);
    d[1] = static_cast<uint8_t>((g * a + d[1] * keep + outA / 2) / outA);
    d[2] = static_cast<uint8_t>((b * a + d[2] * keep + outA / 2) / outA);
    d[3] = static_cast<uint8_t>(std::min(255, outA));
}

inline int Clamp255(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// Whole pixels as 32-bit words in memory byte order (R, G, B, A), read and written through memcpy.
inline uint32_t Pack(int r, int g, int b, int a) {
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
               static_cast<uint32_t>(a) << 24;
    } else {
        uint8_t px[4] = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                         static_cast<uint8_t>(a)};
        uint32_t w;
        std::memcpy(&w, px, 4);
        return w;
    }
}
inline uint32_t Load(const uint8_t* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}
inline void Store(uint8_t* p, uint32_t w) {
    std::memcpy(p, &w, 4);
}
const uint32_t kAlphaMask = Pack(0, 0, 0, 255);

// "Over" on an opaque pixel, two channels per multiply; `a` is 0..256. The alpha byte comes out opaque.
[[gnu::always_inline]] inline uint32_t OverOpaque(uint32_t dst, uint32_t src, uint32_t a) {
    uint32_t ia = 256 - a;
    uint32_t lo = (((src & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * ia) >> 8) & 0x00FF00FFu;
    uint32_t hi = (((src >> 8) & 0x00FF00FFu) * a + ((dst >> 8) & 0x00FF00FFu) * ia) & 0xFF00FF00u;
    return lo | hi | kAlphaMask;
}

// Blends one pixel of colour (r, g, b) and alpha a (0..255), taking the fast path on opaque pixels.
[[gnu::always_inline]] inline void BlendPixel(uint8_t* d, uint32_t src, int r, int g, int b, int a) {
    if (a <= 0) return;
    if (a >= 255) {
        Store(d, src | kAlphaMask);
        return;
    }
    uint32_t dw = Load(d);
    if ((dw & kAlphaMask) == kAlphaMask)
        Store(d, OverOpaque(dw, src, static_cast<uint32_t>(a + (a >> 7))));
    else
        Blend(d, r, g, b, a);
}

// Bilinear sample with clamped edges. Returns the texel in r, g, b, a (0..255).
[[gnu::always_inline]] inline void Sample(const SoftwareRasterizer::Texture& t, float u, float v, int& r,
                                          int& g, int& b, int& a) {
    float tx = u * static_cast<float>(t.width) - 0.5f, ty = v * static_cast<float>(t.height) - 0.5f;
    float fx0 = std::floor(tx), fy0 = std::floor(ty);
    int fx = static_cast<int>((tx - fx0) * 256.f), fy = static_cast<int>((ty - fy0) * 256.f);
    int x0 = static_cast<int>(fx0), y0 = static_cast<int>(fy0);
    int x1 = std::clamp(x0 + 1, 0, t.width - 1), y1 = std::clamp(y0 + 1, 0, t.height - 1);
    x0 = std::clamp(x0, 0, t.width - 1);
    y0 = std::clamp(y0, 0, t.height - 1);
    int w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy, w11 = fx * fy;
    if (t.channels == 1) {
        const uint8_t* p = t.pixels;
        int row0 = y0 * t.width, row1 = y1 * t.width;
        a = (p[row0 + x0] * w00 + p[row0 + x1] * w10 + p[row1 + x0] * w01 + p[row1 + x1] * w11) >> 16;
        r = g = b = 255;
        return;
    }
    const uint8_t* p00 = t.pixels + (static_cast<size_t>(y0) * t.width + x0) * 4;
    const uint8_t* p10 = t.pixels + (static_cast<size_t>(y0) * t.width + x1) * 4;
    const uint8_t* p01 = t.pixels + (static_cast<size_t>(y1) * t.width + x0) * 4;
    const uint8_t* p11 = t.pixels + (static_cast<size_t>(y1) * t.width + x1) * 4;
    r = (p00[0] * w00 + p10[0] * w10 + p01[0] * w01 + p11[0] * w11) >> 16;
    g = (p00[1] * w00 + p10[1] * w10 + p01[1] * w01 + p11[1] * w11) >> 16;
    b = (p00[2] * w00 + p10[2] * w10 + p01[2] * w01 + p11[2] * w11) >> 16;
    a = (p00[3] * w00 + p10[3] * w10 + p01[3] * w01 + p11[3] * w11) >> 16;
}

// An edge from p to q (p above), stepped row by row. Both triangles that share an edge set it up from the
// same two points in the same order, so their spans meet exactly: no seam, no pixel drawn twice.
struct Edge {
    float x0, y0, slope;
    Edge(const PaintVertex& p, const PaintVertex& q)
        : x0(p.x), y0(p.y), slope(q.y - p.y > 0 ? (q.x - p.x) / (q.y - p.y) : 0.f) {}
    float At(float yc) const { return x0 + (yc - y0) * slope; }
};

} // namespace

void SoftwareRasterizer::SetSurface(const Surface& surface) {
    s_ = surface;
    opaque_ = false;
    band0_ = 0;
    band1_ = s_.height;
    col0_ = 0;
    col1_ = s_.width;
    SetClip(0, 0, s_.width, s_.height);
}

void SoftwareRasterizer::SetColumns(int x0, int x1) {
    col0_ = std::clamp(x0, 0, s_.width);
    col1_ = std::clamp(x1, col0_, s_.width);
    opaque_ = false;
    SetClip(0, 0, s_.width, s_.height);
}

void SoftwareRasterizer::SetBand(int y0, int y1) {
    band0_ = std::clamp(y0, 0, s_.height);
    band1_ = std::clamp(y1, band0_, s_.height);
    opaque_ = false;
    SetClip(0, 0, s_.width, s_.height);
}

void SoftwareRasterizer::SetClip(int x0, int y0, int x1, int y1) {
    cx0_ = std::clamp(x0, col0_, col1_);
    cy0_ = std::clamp(y0, band0_, band1_);
    cx1_ = std::clamp(x1, cx0_, col1_);
    cy1_ = std::clamp(y1, cy0_, band1_);
}

void SoftwareRasterizer::Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (!s_.pixels) return;
    // Blending onto opaque pixels keeps them opaque, so this holds until the next clear.
    opaque_ = a == 255;
    uint32_t word = Pack(r, g, b, a);
    if (band1_ <= band0_ || col1_ <= col0_) return;
    const size_t left = static_cast<size_t>(col0_) * 4, bytes = static_cast<size_t>(col1_ - col0_) * 4;
    uint8_t* first = s_.pixels + static_cast<size_t>(band0_) * s_.stride + left;
    for (int x = 0; x < col1_ - col0_; ++x) Store(first + static_cast<size_t>(x) * 4, word);
    for (int y = band0_ + 1; y < band1_; ++y)
        std::memcpy(s_.pixels + static_cast<size_t>(y) * s_.stride + left, first, bytes);
}

void SoftwareRasterizer::BlitMask(int x, int y, const uint8_t* mask, int w, int h, uint8_t r, uint8_t g,
                                  uint8_t b, uint8_t a) {
    if (!s_.pixels || !mask || a == 0) return;
    int xs = std::max(x, cx0_), xe = std::min(x + w, cx1_);
    int ys = std::max(y, cy0_), ye = std::min(y + h, cy1_);
    if (xs >= xe || ys >= ye) return;
    uint32_t src = Pack(r, g, b, 0);
    const int cr = r, cg = g, cb = b, ca = a;
    for (int yy = ys; yy < ye; ++yy) {
        const uint8_t* m = mask + static_cast<size_t>(yy - y) * w + (xs - x);
        uint8_t* d = s_.pixels + static_cast<size_t>(yy) * s_.stride + static_cast<size_t>(xs) * 4;
        for (int xx = xs; xx < xe; ++xx, ++m, d += 4)
            if (*m) BlendPixel(d, src, cr, cg, cb, ca == 255 ? *m : Div255(*m * ca));
    }
}

namespace {

// A premultiplied colour word scaled by `k` (0..256), two channels per multiply.
[[gnu::always_inline]] inline uint32_t ScalePremultiplied(uint32_t w, uint32_t k) {
    uint32_t lo = ((w & 0x00FF00FFu) * k >> 8) & 0x00FF00FFu;
    uint32_t hi = ((w >> 8) & 0x00FF00FFu) * k & 0xFF00FF00u;
    return lo | hi;
}

inline int AlphaOf(uint32_t w) {
    uint8_t px[4];
    std::memcpy(px, &w, 4);
    return px[3];
}

// "Over" of a premultiplied colour word onto the pixel at `d`.
[[gnu::always_inline]] inline void PutPremultiplied(uint8_t* d, uint32_t src, bool opaqueDst) {
    const int sa = AlphaOf(src);
    if (sa == 0 && src == 0) return;
    if (sa == 255) {
        Store(d, src);
        return;
    }
    uint32_t dw = Load(d);
    if (opaqueDst || (dw & kAlphaMask) == kAlphaMask) {
        uint32_t ia = static_cast<uint32_t>(256 - (sa + (sa >> 7)));
        uint32_t lo = (src & 0x00FF00FFu) + (((dw & 0x00FF00FFu) * ia >> 8) & 0x00FF00FFu);
        uint32_t hi = ((src >> 8) & 0x00FF00FFu) + (((dw >> 8) & 0x00FF00FFu) * ia >> 8 & 0x00FF00FFu);
        Store(d, (lo | hi << 8) | kAlphaMask);
        return;
    }
    // Over a see-through pixel, which keeps straight alpha.
    uint8_t s[4];
    std::memcpy(s, &src, 4);
    int keep = Div255(d[3] * (255 - sa)), outA = sa + keep;
    if (outA <= 0) return;
    for (int k = 0; k < 3; ++k)
        d[k] = static_cast<uint8_t>(std::min(255, (s[k] * 255 + d[k] * keep + outA / 2) / outA));
    d[3] = static_cast<uint8_t>(std::min(255, outA));
}

// The pixels `i` of a row for which lo <= t0 + i * step < hi (t in 16.16 fixed point), as [first, last).
void SpanWhere(int64_t t0, int64_t step, int64_t lo, int64_t hi, int& first, int& last) {
    if (step == 0) {
        if (t0 < lo || t0 >= hi) first = last = 0;
        return;
    }
    double a = static_cast<double>(lo - t0) / static_cast<double>(step);
    double b = static_cast<double>(hi - t0) / static_cast<double>(step);
    if (a > b) std::swap(a, b);
    // One pixel of slack each side: each pixel is checked again where it is read.
    first = std::max(first, static_cast<int>(std::max(-1e9, std::floor(a))) - 1);
    last = std::min(last, static_cast<int>(std::min(1e9, std::ceil(b))) + 1);
}

// Four premultiplied texels mixed bilinearly: across by `fx`, then down by `fy` (0..255), two channels
// per multiply.
[[gnu::always_inline]] inline uint32_t Mix(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11,
                                           uint32_t fx, uint32_t fy) {
    if ((p00 | p10 | p01 | p11) == 0) return 0;
    if (fx == 0 && fy == 0) return p00;
    constexpr uint32_t kPair = 0x00FF00FFu;
    const uint32_t gx = 256 - fx, gy = 256 - fy;
    auto lerp = [](uint32_t p, uint32_t q, uint32_t wp, uint32_t wq) {
        return ((p & kPair) * wp + (q & kPair) * wq) >> 8 & kPair;
    };
    const uint32_t lo = lerp(lerp(p00, p10, gx, fx), lerp(p01, p11, gx, fx), gy, fy);
    const uint32_t hi = lerp(lerp(p00 >> 8, p10 >> 8, gx, fx), lerp(p01 >> 8, p11 >> 8, gx, fx), gy, fy);
    return lo | hi << 8;
}

} // namespace

bool SoftwareRasterizer::CopiesAsIs(const Affine2& m, int width, int height) {
    // Within a quarter of a pixel of its own scale over the whole picture, and unturned.
    const float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
    return std::fabs(m.a - 1) * w < 0.25f && std::fabs(m.d - 1) * h < 0.25f && std::fabs(m.b) * w < 0.25f &&
           std::fabs(m.c) * h < 0.25f && std::fabs(m.tx) < 1e7f && std::fabs(m.ty) < 1e7f;
}

void SoftwareRasterizer::RowSpans(const uint8_t* pixels, int width, int height, uint16_t* spans) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
        int first = 0, last = width;
        while (first < last && Load(row + static_cast<size_t>(first) * 4) == 0) ++first;
        while (last > first && Load(row + static_cast<size_t>(last - 1) * 4) == 0) --last;
        if (first == last) first = last = 0;
        spans[2 * y] = static_cast<uint16_t>(first);
        spans[2 * y + 1] = static_cast<uint16_t>(last);
    }
}

namespace {

// The four texels from `row` (the top-left one) and the row below, mixed bilinearly by `fx`, `fy` (0..255):
// a premultiplied colour word, 0 when all four are clear.
[[gnu::always_inline]] inline uint32_t Bilinear(const uint8_t* row, size_t stride, uint32_t fx, uint32_t fy) {
#if defined(__SSE2__)
    // The same sums as the two-channels-per-multiply ones of `Mix`, a texel's four channels in 16-bit
    // lanes: no sum exceeds 255 * 256, so each channel comes out exactly as there.
    const __m128i zero = _mm_setzero_si128();
    __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row)), zero);
    __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + stride)), zero);
    const __m128i any = _mm_or_si128(top, bottom);
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(any, zero)) == 0xFFFF) return 0;
    const __m128i across = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - fx)),
                                              _mm_set1_epi16(static_cast<short>(fx)));
    const __m128i down = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - fy)),
                                            _mm_set1_epi16(static_cast<short>(fy)));
    top = _mm_mullo_epi16(top, across);
    bottom = _mm_mullo_epi16(bottom, across);
    top = _mm_srli_epi16(_mm_add_epi16(top, _mm_srli_si128(top, 8)), 8);
    bottom = _mm_srli_epi16(_mm_add_epi16(bottom, _mm_srli_si128(bottom, 8)), 8);
    __m128i mixed = _mm_mullo_epi16(_mm_unpacklo_epi64(top, bottom), down);
    mixed = _mm_srli_epi16(_mm_add_epi16(mixed, _mm_srli_si128(mixed, 8)), 8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
#else
    return Mix(Load(row), Load(row + 4), Load(row + stride), Load(row + stride + 4), fx, fy);
#endif
}

} // namespace

void SoftwareRasterizer::Composite(const Picture& pic, const Affine2& toDevice, uint8_t alpha) {
    if (!s_.pixels || !pic.pixels || pic.width <= 0 || pic.height <= 0 || alpha == 0) return;
    if (cx0_ >= cx1_ || cy0_ >= cy1_) return;
    const uint32_t k = static_cast<uint32_t>(alpha + (alpha >> 7));
    const bool opaque = opaque_;
    const size_t picStride = static_cast<size_t>(pic.width) * 4;
    if (CopiesAsIs(toDevice, pic.width, pic.height)) {
        const int ox = static_cast<int>(std::floor(toDevice.tx + 0.5f)),
                  oy = static_cast<int>(std::floor(toDevice.ty + 0.5f));
        const int xs = std::max(cx0_, ox), xe = std::min(cx1_, ox + pic.width);
        const int ys = std::max(cy0_, oy), ye = std::min(cy1_, oy + pic.height);
        for (int y = ys; y < ye; ++y) {
            int first = xs, last = xe;
            if (pic.spans) {
                const uint16_t* span = pic.spans + 2 * static_cast<size_t>(y - oy);
                first = std::max(first, ox + span[0]);
                last = std::min(last, ox + span[1]);
            }
            const uint8_t* src =
                pic.pixels + static_cast<size_t>(y - oy) * picStride + static_cast<size_t>(first - ox) * 4;
            uint8_t* d = s_.pixels + static_cast<size_t>(y) * s_.stride + static_cast<size_t>(first) * 4;
            for (int x = first; x < last; ++x, src += 4, d += 4) {
                uint32_t w = Load(src);
                if (w == 0) continue;
                PutPremultiplied(d, alpha == 255 ? w : ScalePremultiplied(w, k), opaque);
            }
        }
        return;
    }
    const Affine2 inv = toDevice.Inverse();
    if (!(std::fabs(inv.a) < 1e4f && std::fabs(inv.b) < 1e4f && std::fabs(inv.c) < 1e4f &&
          std::fabs(inv.d) < 1e4f && std::fabs(inv.tx) < 1e9f && std::fabs(inv.ty) < 1e9f))
        return;
    constexpr double kOne = 65536.0;
    constexpr int64_t kTexel = 65536;
    // Texel coordinates of pixel centres, stepped along a row in 16.16 fixed point from the row's start
    // (column 0), so a pixel samples the same wherever a clip or band begins.
    const int64_t stepU = std::llround(inv.a * kOne), stepV = std::llround(inv.b * kOne);
    // A pixel shows the picture when its centre falls inside it, as with the textured quad: texel
    // coordinates (centres on whole numbers) from -0.5 up to just under the size less a half.
    const int64_t half = 1 << 15;
    const int64_t loU = -half, hiU = pic.width * kTexel - half;
    const int64_t loV = -half, hiV = pic.height * kTexel - half;
    // Inside these a pixel's four texels are all within the picture: no test and no clamping.
    const int64_t innerU = (pic.width - 1) * kTexel, innerV = (pic.height - 1) * kTexel;
    // A turn of a few degrees crosses a handful of the picture's rows along a device row; a steeper one
    // is not worth narrowing by the rows' spans.
    constexpr int kSpanRows = 48;
    for (int y = cy0_; y < cy1_; ++y) {
        const double yc = y + 0.5;
        const int64_t u0 = std::llround((inv.a * 0.5 + inv.c * yc + inv.tx - 0.5) * kOne);
        const int64_t v0 = std::llround((inv.b * 0.5 + inv.d * yc + inv.ty - 0.5) * kOne);
        int first = cx0_, last = cx1_;
        SpanWhere(u0, stepU, loU, hiU, first, last);
        SpanWhere(v0, stepV, loV, hiV, first, last);
        if (first >= last) continue;
        if (pic.spans) {
            // The rows the row's samples read (each the one its centre falls in and the one below), and
            // the columns any of them is not clear in: a sample can show something only when the left of
            // its two columns is within one to the left of those.
            const int64_t va = v0 + first * stepV, vb = v0 + (last - 1) * stepV;
            const int r0 = std::max(0, static_cast<int>(std::min(va, vb) >> 16));
            const int r1 = std::min(pic.height - 1, static_cast<int>(std::max(va, vb) >> 16) + 1);
            if (r1 - r0 <= kSpanRows) {
                int lo = INT32_MAX, hi = INT32_MIN;
                for (int r = r0; r <= r1; ++r) {
                    const uint16_t* span = pic.spans + 2 * static_cast<size_t>(r);
                    if (span[0] >= span[1]) continue;
                    lo = std::min(lo, static_cast<int>(span[0]));
                    hi = std::max(hi, static_cast<int>(span[1]));
                }
                if (lo >= hi) continue;
                SpanWhere(u0, stepU, std::max(loU, (lo - 1) * kTexel), std::min(hiU, hi * kTexel), first,
                          last);
                if (first >= last) continue;
            }
        }
        // The run whose samples are all inside, exactly: its ends are found by stepping in from the
        // slack `SpanWhere` leaves.
        int in0 = first, in1 = last;
        SpanWhere(u0, stepU, 0, innerU, in0, in1);
        SpanWhere(v0, stepV, 0, innerV, in0, in1);
        auto inside = [&](int x) {
            const int64_t u = u0 + x * stepU, v = v0 + x * stepV;
            return u >= 0 && u < innerU && v >= 0 && v < innerV;
        };
        while (in0 < in1 && !inside(in0)) ++in0;
        while (in1 > in0 && !inside(in1 - 1)) --in1;
        if (in0 >= in1) in0 = in1 = last;
        uint8_t* const rowStart = s_.pixels + static_cast<size_t>(y) * s_.stride;
        // On and beyond the border: the edge texels reach out, as the textured quad samples them.
        auto border = [&](int from, int to) {
            uint8_t* d = rowStart + static_cast<size_t>(from) * 4;
            int64_t u = u0 + from * stepU, v = v0 + from * stepV;
            for (int x = from; x < to; ++x, d += 4, u += stepU, v += stepV) {
                if (u < loU || u >= hiU || v < loV || v >= hiV) continue;
                const int tx = static_cast<int>(u >> 16), ty = static_cast<int>(v >> 16);
                const uint32_t fx = static_cast<uint32_t>(u >> 8) & 0xFF,
                               fy = static_cast<uint32_t>(v >> 8) & 0xFF;
                const int x0 = std::clamp(tx, 0, pic.width - 1), x1 = std::clamp(tx + 1, 0, pic.width - 1);
                const int y0 = std::clamp(ty, 0, pic.height - 1), y1 = std::clamp(ty + 1, 0, pic.height - 1);
                auto at = [&](int px, int py) {
                    return Load(pic.pixels + static_cast<size_t>(py) * picStride +
                                static_cast<size_t>(px) * 4);
                };
                const uint32_t w = Mix(at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1), fx, fy);
                if (w == 0) continue;
                PutPremultiplied(d, alpha == 255 ? w : ScalePremultiplied(w, k), opaque);
            }
        };
        border(first, in0);
        {
            uint8_t* d = rowStart + static_cast<size_t>(in0) * 4;
            int64_t u = u0 + in0 * stepU, v = v0 + in0 * stepV;
            for (int x = in0; x < in1; ++x, d += 4, u += stepU, v += stepV) {
                const uint8_t* row =
                    pic.pixels + static_cast<size_t>(v >> 16) * picStride + static_cast<size_t>(u >> 16) * 4;
                const uint32_t w = Bilinear(row, picStride, static_cast<uint32_t>(u >> 8) & 0xFF,
                                            static_cast<uint32_t>(v >> 8) & 0xFF);
                if (w == 0) continue;
                PutPremultiplied(d, alpha == 255 ? w : ScalePremultiplied(w, k), opaque);
            }
        }
        border(in1, last);
    }
}

void SoftwareRasterizer::Draw(std::span<const PaintVertex> v, std::span<const int> idx, const Texture* tex,
                              std::span<const TriangleRun> runs) {
    if (!s_.pixels || cx0_ >= cx1_ || cy0_ >= cy1_) return;
    if (tex && (!tex->pixels || tex->width <= 0 || tex->height <= 0)) return;
    const int n = static_cast<int>(v.size());
    const size_t triangles = idx.size() / 3, runCount = TriangleRunsOnly(idx.size());
    const bool bounded = runs.size() == TriangleRunCount(idx.size());
    const float cx0 = static_cast<float>(cx0_), cy0 = static_cast<float>(cy0_),
                cx1 = static_cast<float>(cx1_), cy1 = static_cast<float>(cy1_);
    // The same test `Triangle` makes of each, made of a block or a run at once.
    auto misses = [&](const TriangleRun& b) {
        return b.y1 <= cy0 || b.y0 >= cy1 || b.x1 <= cx0 || b.x0 >= cx1;
    };
    auto drawRun = [&](size_t run) {
        const size_t t1 = std::min(triangles, (run + 1) * kTrianglesPerRun);
        for (size_t i = run * kTrianglesPerRun * 3; i < t1 * 3; i += 3) {
            int a = idx[i], b = idx[i + 1], c = idx[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            Triangle(v[a], v[b], v[c], tex);
        }
    };
    if (!bounded) {
        for (size_t run = 0; run < runCount; ++run) drawRun(run);
        return;
    }
    const TriangleRun* blocks = runs.data() + runCount;
    for (size_t block = 0; block * kRunsPerBlock < runCount; ++block) {
        if (misses(blocks[block])) continue;
        for (size_t run = block * kRunsPerBlock; run < std::min(runCount, (block + 1) * kRunsPerBlock); ++run)
            if (!misses(runs[run])) drawRun(run);
    }
}

namespace {

// Everything a row of one triangle needs, set up once per triangle.
struct Shading {
    bool flat, sameColor, opaque;
    int ar, ag, ab, aa; ///< the colour of a flat triangle
    uint32_t flatWord;
    float ax, ay; ///< the first vertex, origin of the planes
    float r0, g0, b0, a0, u0, v0;
    float drx, dry, dgx, dgy, dbx, dby, dax, day, dux, duy, dvx, dvy;
    const SoftwareRasterizer::Texture* tex;
};

// On a picture known to be opaque every pixel takes the short path, with no test, so loops vectorise.
template <bool kOpaqueDst>
[[gnu::always_inline]] inline void Put(uint8_t* d, uint32_t src, int r, int g, int b, int a) {
    if constexpr (kOpaqueDst) {
        Store(d, OverOpaque(Load(d), src, static_cast<uint32_t>(a + (a >> 7))));
    } else {
        BlendPixel(d, src, r, g, b, a);
    }
}

// `xu` is where the span starts before clipping: colours are set up there and stepped to `x0`, so that a
// pixel comes out the same however much of its row a clip cut away.
template <bool kOpaqueDst>
[[gnu::always_inline]] inline void ShadeSpan(const Shading& s, uint8_t* d, int x0, int x1, float yc, int xu) {
    float px = static_cast<float>(xu) + 0.5f - s.ax, py = yc - s.ay;
    const int64_t skip = x0 - xu;
    auto ahead = [skip](int v, int step) { return static_cast<int>(v + skip * step); };
    if (!s.tex && s.flat) {
        if (s.aa == 255) {
            for (int x = x0; x < x1; ++x, d += 4) Store(d, s.flatWord);
        } else if (s.aa > 0) {
            uint32_t src = Pack(s.ar, s.ag, s.ab, 0);
            const int r = s.ar, g = s.ag, b = s.ab, a = s.aa;
            for (int x = x0; x < x1; ++x, d += 4) Put<kOpaqueDst>(d, src, r, g, b, a);
        }
        return;
    }
    // Colours in 16.16 fixed point along the span.
    auto fixedAt = [&](float f0, float dx, float dy) {
        return static_cast<int>((f0 + dx * px + dy * py) * 65536.f);
    };
    if (!s.tex && s.sameColor) {
        // One colour fading in or out (feathered rims, shadows): only the alpha moves.
        int a = fixedAt(s.a0, s.dax, s.day), as = static_cast<int>(s.dax * 65536.f);
        a = ahead(a, as);
        uint32_t src = Pack(s.ar, s.ag, s.ab, 0);
        const int cr = s.ar, cg = s.ag, cb = s.ab;
        for (int x = x0; x < x1; ++x, d += 4, a += as) Put<kOpaqueDst>(d, src, cr, cg, cb, Clamp255(a >> 16));
        return;
    }
    int r = fixedAt(s.r0, s.drx, s.dry), rs = static_cast<int>(s.drx * 65536.f);
    int g = fixedAt(s.g0, s.dgx, s.dgy), gs = static_cast<int>(s.dgx * 65536.f);
    int b = fixedAt(s.b0, s.dbx, s.dby), bs = static_cast<int>(s.dbx * 65536.f);
    int a = fixedAt(s.a0, s.dax, s.day), as = static_cast<int>(s.dax * 65536.f);
    r = ahead(r, rs);
    g = ahead(g, gs);
    b = ahead(b, bs);
    a = ahead(a, as);
    if (!s.tex) {
        if (rs == 0 && gs == 0 && bs == 0 && as == 0) {
            // Constant along the row (a vertical gradient): one colour for the whole span.
            int cr = Clamp255(r >> 16), cg = Clamp255(g >> 16), cb = Clamp255(b >> 16),
                ca = Clamp255(a >> 16);
            uint32_t src = Pack(cr, cg, cb, 0);
            if (ca == 255)
                for (int x = x0; x < x1; ++x, d += 4) Store(d, src | kAlphaMask);
            else if (ca > 0)
                for (int x = x0; x < x1; ++x, d += 4) Put<kOpaqueDst>(d, src, cr, cg, cb, ca);
            return;
        }
        if (s.opaque) {
            for (int x = x0; x < x1; ++x, d += 4, r += rs, g += gs, b += bs)
                Store(d, Pack(Clamp255(r >> 16), Clamp255(g >> 16), Clamp255(b >> 16), 255));
            return;
        }
        for (int x = x0; x < x1; ++x, d += 4, r += rs, g += gs, b += bs, a += as) {
            int cr = Clamp255(r >> 16), cg = Clamp255(g >> 16), cb = Clamp255(b >> 16);
            Put<kOpaqueDst>(d, Pack(cr, cg, cb, 0), cr, cg, cb, Clamp255(a >> 16));
        }
        return;
    }
    float u = s.u0 + s.dux * px + s.duy * py, v = s.v0 + s.dvx * px + s.dvy * py;
    // Stepped over the clipped pixels one by one, as the unclipped span would be, to the last bit.
    for (int x = xu; x < x0; ++x) {
        u += s.dux;
        v += s.dvx;
    }
    for (int x = x0; x < x1; ++x, d += 4, r += rs, g += gs, b += bs, a += as, u += s.dux, v += s.dvx) {
        int tr, tg, tb, ta;
        Sample(*s.tex, u, v, tr, tg, tb, ta);
        int ca = Div255(Clamp255(a >> 16) * ta);
        if (ca == 0) continue;
        int cr = Div255(Clamp255(r >> 16) * tr), cg = Div255(Clamp255(g >> 16) * tg);
        int cb = Div255(Clamp255(b >> 16) * tb);
        BlendPixel(d, Pack(cr, cg, cb, 0), cr, cg, cb, ca);
    }
}

// The fill loops built twice, for plain x86-64 and for AVX2 (eight pixels a step), chosen when the
// program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VR_FILL_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define VR_FILL_CLONES
#endif
VR_FILL_CLONES void ShadeOntoOpaque(const Shading& s, uint8_t* d, int x0, int x1, float yc, int xu) {
    ShadeSpan<true>(s, d, x0, x1, yc, xu);
}
VR_FILL_CLONES void ShadeOntoAny(const Shading& s, uint8_t* d, int x0, int x1, float yc, int xu) {
    ShadeSpan<false>(s, d, x0, x1, yc, xu);
}
#undef VR_FILL_CLONES

constexpr int kShortSpan = 12;

// The first pixel of rows y .. y + 3 whose centre is right of where the triangle's row starts, and the first
// right of where it ends (the long edge and whichever of the two short ones the row crosses). Each row is
// worked out afresh from the edges' end points rather than stepped, so that two triangles sharing an edge
// agree to the last bit; four rows at once come out exactly as one at a time would.
inline void SpanEnds(const Edge& longEdge, const Edge& upper, const Edge& lower, float middle, int y,
                     int (&starts)[4], int (&ends)[4]) {
#if defined(__SSE2__)
    const __m128 yc = _mm_add_ps(_mm_cvtepi32_ps(_mm_setr_epi32(y, y + 1, y + 2, y + 3)), _mm_set1_ps(0.5f));
    auto at = [&](const Edge& e) {
        return _mm_add_ps(_mm_set1_ps(e.x0),
                          _mm_mul_ps(_mm_sub_ps(yc, _mm_set1_ps(e.y0)), _mm_set1_ps(e.slope)));
    };
    const __m128 xl = at(longEdge);
    const __m128 above = _mm_cmplt_ps(yc, _mm_set1_ps(middle));
    const __m128 xs = _mm_or_ps(_mm_and_ps(above, at(upper)), _mm_andnot_ps(above, at(lower)));
    // As std::min and std::max pick, operand for operand, and `CeilToInt` below.
    const __m128 left = _mm_min_ps(xs, xl), right = _mm_max_ps(xs, xl);
    auto ceil = [](__m128 x) {
        const __m128i i = _mm_cvttps_epi32(x);
        return _mm_sub_epi32(i, _mm_castps_si128(_mm_cmplt_ps(_mm_cvtepi32_ps(i), x)));
    };
    const __m128 half = _mm_set1_ps(0.5f);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(starts),
                     ceil(_mm_sub_ps(_mm_max_ps(_mm_set1_ps(-1e7f), left), half)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ends),
                     ceil(_mm_sub_ps(_mm_min_ps(_mm_set1_ps(1e7f), right), half)));
#else
    for (int k = 0; k < 4; ++k) {
        const float yc = static_cast<float>(y + k) + 0.5f;
        const float xl = longEdge.At(yc), xs = yc < middle ? upper.At(yc) : lower.At(yc);
        const float left = std::min(xl, xs), right = std::max(xl, xs);
        starts[k] = CeilToInt(std::max(left, -1e7f) - 0.5f);
        ends[k] = CeilToInt(std::min(right, 1e7f) - 0.5f);
    }
#endif
}

} // namespace

void SoftwareRasterizer::Triangle(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c,
                                  const Texture* tex) {
    // Wholly outside the clip (most of the frame's triangles, for any one band): no setup at all. A pixel
    // is covered by its centre, so touching the clip's border is not reaching in.
    if (std::max({a.y, b.y, c.y}) <= static_cast<float>(cy0_) ||
        std::min({a.y, b.y, c.y}) >= static_cast<float>(cy1_) ||
        std::max({a.x, b.x, c.x}) <= static_cast<float>(cx0_) ||
        std::min({a.x, b.x, c.x}) >= static_cast<float>(cx1_))
        return;
    float det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::fabs(det) > 1e-9f)) return; // no area (or not a number)

    // Top to bottom; ties keep their order, as a stable sort would.
    const PaintVertex* v[3] = {&a, &b, &c};
    if (v[1]->y < v[0]->y) std::swap(v[0], v[1]);
    if (v[2]->y < v[1]->y) std::swap(v[1], v[2]);
    if (v[1]->y < v[0]->y) std::swap(v[0], v[1]);
    const PaintVertex &v0 = *v[0], &v1 = *v[1], &v2 = *v[2];
    // Far outside any picture (or not numbers): nothing to draw, and nothing to overflow.
    if (!(v0.y < 1e7f) || !(v2.y > -1e7f) ||
        !(std::fabs(a.x) < 1e7f && std::fabs(b.x) < 1e7f && std::fabs(c.x) < 1e7f))
        return;
    int yStart = std::max(cy0_, CeilToInt(v0.y - 0.5f));
    int yEnd = std::min(cy1_, CeilToInt(std::min(v2.y, 1e7f) - 0.5f));
    if (yStart >= yEnd) return;

    // The shading is set up only once a row of the clip is reached: a sliver or a triangle that only
    // grazes the clip's corner costs its edges alone.
    Shading s;
    auto setUp = [&] {
        // Attribute planes: f(x, y) = f(a) + dx * (x - a.x) + dy * (y - a.y).
        auto plane = [&](float fa, float fb, float fc, float& dx, float& dy) {
            dx = ((fb - fa) * (c.y - a.y) - (fc - fa) * (b.y - a.y)) / det;
            dy = ((fc - fa) * (b.x - a.x) - (fb - fa) * (c.x - a.x)) / det;
        };
        s = Shading{};
        s.flat = a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b &&
                 a.a == b.a && a.a == c.a;
        s.sameColor = a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b;
        s.opaque = a.a == 255 && b.a == 255 && c.a == 255;
        s.ar = a.r;
        s.ag = a.g;
        s.ab = a.b;
        s.aa = a.a;
        s.flatWord = Pack(a.r, a.g, a.b, 255);
        s.ax = a.x;
        s.ay = a.y;
        s.r0 = a.r;
        s.g0 = a.g;
        s.b0 = a.b;
        s.a0 = a.a;
        s.u0 = a.u;
        s.v0 = a.v;
        if (!s.flat || tex) {
            // A rim fading one colour in or out steps its alpha alone: its colour planes go unread.
            if (!s.sameColor || tex) {
                plane(a.r, b.r, c.r, s.drx, s.dry);
                plane(a.g, b.g, c.g, s.dgx, s.dgy);
                plane(a.b, b.b, c.b, s.dbx, s.dby);
            }
            plane(a.a, b.a, c.a, s.dax, s.day);
        }
        if (tex) {
            plane(a.u, b.u, c.u, s.dux, s.duy);
            plane(a.v, b.v, c.v, s.dvx, s.dvy);
        }
        s.tex = tex;
    };
    bool ready = false;

    Edge longEdge(v0, v2), upper(v0, v1), lower(v1, v2);
    // Where each row's span starts and ends before clipping (whole pixels), four rows at a time.
    int starts[4], ends[4];
    for (int y = yStart; y < yEnd; ++y) {
        const int lane = (y - yStart) & 3;
        if (lane == 0) SpanEnds(longEdge, upper, lower, v1.y, y, starts, ends);
        float yc = static_cast<float>(y) + 0.5f;
        // Never left of the picture, where no clip reaches: the colours are set up on a pixel we have.
        int xu = std::max(0, starts[lane]);
        int x0 = std::max(cx0_, xu);
        int x1 = std::min(cx1_, ends[lane]);
        if (x0 >= x1) continue;
        if (!ready) {
            setUp();
            ready = true;
        }
        uint8_t* d = s_.pixels + static_cast<size_t>(y) * s_.stride + static_cast<size_t>(x0) * 4;
        // Most rows of the frame are a few pixels of a small shape or a feathered rim: those are done
        // right here, only long runs are worth the call into the wide loops.
        if (x1 - x0 <= kShortSpan) {
            if (opaque_)
                ShadeSpan<true>(s, d, x0, x1, yc, xu);
            else
                ShadeSpan<false>(s, d, x0, x1, yc, xu);
        } else if (opaque_) {
            ShadeOntoOpaque(s, d, x0, x1, yc, xu);
        } else {
            ShadeOntoAny(s, d, x0, x1, yc, xu);
        }
    }
}

} // namespace engine
