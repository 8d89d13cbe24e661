#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

inline int Div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline void Blend(uint8_t* d, int r, int g, int b, int a) {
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

// Bilinear sample with clamped edges. Returns the texel in r, g, b, a (0..255).
inline void Sample(const SoftwareRasterizer::Texture& t, float u, float v, int& r, int& g, int& b, int& a) {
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

// The x where edge p->q (p above q) crosses the row centre yc; written one way for both triangles that
// share the edge, so their spans meet exactly.
inline float EdgeX(const PaintVertex& p, const PaintVertex& q, float yc) {
    float dy = q.y - p.y;
    return dy > 0 ? p.x + (yc - p.y) * (q.x - p.x) / dy : p.x;
}

} // namespace

void SoftwareRasterizer::SetSurface(const Surface& surface) {
    s_ = surface;
    SetClip(0, 0, s_.width, s_.height);
}

void SoftwareRasterizer::SetClip(int x0, int y0, int x1, int y1) {
    cx0_ = std::clamp(x0, 0, s_.width);
    cy0_ = std::clamp(y0, 0, s_.height);
    cx1_ = std::clamp(x1, cx0_, s_.width);
    cy1_ = std::clamp(y1, cy0_, s_.height);
}

void SoftwareRasterizer::Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (!s_.pixels) return;
    uint8_t px[4] = {r, g, b, a};
    uint32_t word;
    std::memcpy(&word, px, 4);
    for (int y = 0; y < s_.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(s_.pixels + static_cast<size_t>(y) * s_.stride);
        std::fill_n(row, s_.width, word);
    }
}

void SoftwareRasterizer::Draw(std::span<const PaintVertex> v, std::span<const int> idx, const Texture* tex) {
    if (!s_.pixels || cx0_ >= cx1_ || cy0_ >= cy1_) return;
    if (tex && (!tex->pixels || tex->width <= 0 || tex->height <= 0)) return;
    int n = static_cast<int>(v.size());
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        int a = idx[i], b = idx[i + 1], c = idx[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        Triangle(v[a], v[b], v[c], tex);
    }
}

void SoftwareRasterizer::Triangle(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c,
                                  const Texture* tex) {
    float det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::fabs(det) > 1e-9f)) return; // no area (or not a number)

    const PaintVertex* v[3] = {&a, &b, &c};
    std::sort(v, v + 3, [](const PaintVertex* p, const PaintVertex* q) { return p->y < q->y; });
    const PaintVertex &v0 = *v[0], &v1 = *v[1], &v2 = *v[2];
    int yStart = std::max(cy0_, static_cast<int>(std::ceil(v0.y - 0.5f)));
    int yEnd = std::min(cy1_, static_cast<int>(std::ceil(v2.y - 0.5f)));
    if (yStart >= yEnd) return;

    // Attribute planes: f(x, y) = f(a) + dx * (x - a.x) + dy * (y - a.y).
    auto plane = [&](float fa, float fb, float fc, float& dx, float& dy) {
        dx = ((fb - fa) * (c.y - a.y) - (fc - fa) * (b.y - a.y)) / det;
        dy = ((fc - fa) * (b.x - a.x) - (fb - fa) * (c.x - a.x)) / det;
    };
    bool flat = a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b &&
                a.a == b.a && a.a == c.a;
    float drx = 0, dry = 0, dgx = 0, dgy = 0, dbx = 0, dby = 0, dax = 0, day = 0, dux = 0, duy = 0, dvx = 0,
          dvy = 0;
    if (!flat) {
        plane(a.r, b.r, c.r, drx, dry);
        plane(a.g, b.g, c.g, dgx, dgy);
        plane(a.b, b.b, c.b, dbx, dby);
        plane(a.a, b.a, c.a, dax, day);
    }
    if (tex) {
        plane(a.u, b.u, c.u, dux, duy);
        plane(a.v, b.v, c.v, dvx, dvy);
    }
    uint32_t flatWord = 0;
    if (flat) {
        uint8_t px[4] = {a.r, a.g, a.b, 255};
        std::memcpy(&flatWord, px, 4);
    }

    for (int y = yStart; y < yEnd; ++y) {
        float yc = static_cast<float>(y) + 0.5f;
        float xl = EdgeX(v0, v2, yc);
        float xs = yc < v1.y ? EdgeX(v0, v1, yc) : EdgeX(v1, v2, yc);
        float left = std::min(xl, xs), right = std::max(xl, xs);
        int x0 = std::max(cx0_, static_cast<int>(std::ceil(left - 0.5f)));
        int x1 = std::min(cx1_, static_cast<int>(std::ceil(right - 0.5f)));
        if (x0 >= x1) continue;
        uint8_t* row = s_.pixels + static_cast<size_t>(y) * s_.stride;
        uint8_t* d = row + static_cast<size_t>(x0) * 4;
        float px = static_cast<float>(x0) + 0.5f - a.x, py = yc - a.y;

        if (!tex && flat) {
            if (a.a == 255) {
                std::fill_n(reinterpret_cast<uint32_t*>(d), x1 - x0, flatWord);
            } else {
                for (int x = x0; x < x1; ++x, d += 4) Blend(d, a.r, a.g, a.b, a.a);
            }
            continue;
        }
        // Colours in 16.16 fixed point along the span.
        auto fixedAt = [&](float f0, float dx, float dy) {
            return static_cast<int>((f0 + dx * px + dy * py) * 65536.f);
        };
        int r = flat ? a.r << 16 : fixedAt(a.r, drx, dry), rs = flat ? 0 : static_cast<int>(drx * 65536.f);
        int g = flat ? a.g << 16 : fixedAt(a.g, dgx, dgy), gs = flat ? 0 : static_cast<int>(dgx * 65536.f);
        int bl = flat ? a.b << 16 : fixedAt(a.b, dbx, dby), bs = flat ? 0 : static_cast<int>(dbx * 65536.f);
        int al = flat ? a.a << 16 : fixedAt(a.a, dax, day), as = flat ? 0 : static_cast<int>(dax * 65536.f);
        if (!tex) {
            for (int x = x0; x < x1; ++x, d += 4, r += rs, g += gs, bl += bs, al += as)
                Blend(d, Clamp255(r >> 16), Clamp255(g >> 16), Clamp255(bl >> 16), Clamp255(al >> 16));
            continue;
        }
        float u = a.u + dux * px + duy * py, vv = a.v + dvx * px + dvy * py;
        for (int x = x0; x < x1; ++x, d += 4, r += rs, g += gs, bl += bs, al += as, u += dux, vv += dvx) {
            int tr, tg, tb, ta;
            Sample(*tex, u, vv, tr, tg, tb, ta);
            int cr = Clamp255(r >> 16), cg = Clamp255(g >> 16), cb = Clamp255(bl >> 16),
                ca = Clamp255(al >> 16);
            Blend(d, Div255(cr * tr), Div255(cg * tg), Div255(cb * tb), Div255(ca * ta));
        }
    }
}

} // namespace engine
