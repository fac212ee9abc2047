#include "platform/backends/sdl/surface_paint.h"

#include <SDL.h>

#include <cstring>

namespace plat::sdl {

Canvas::Canvas(SDL_Surface* s)
    : pixels_(static_cast<uint8_t*>(s->pixels)), w_(s->w), h_(s->h), pitch_(s->pitch) {}

void Canvas::over(int x, int y, Rgba c, float cover) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    uint32_t& p = *reinterpret_cast<uint32_t*>(pixels_ + y * pitch_ + x * 4);
    const float sa = c.a / 255.0f * std::clamp(cover, 0.0f, 1.0f);
    if (sa <= 0) return;
    const float da = (p >> 24) / 255.0f;
    const float oa = sa + da * (1 - sa);
    auto ch = [&](int shift, uint8_t sc) {
        const float dc = ((p >> shift) & 0xFF) / 255.0f;
        const float v = (sc / 255.0f * sa + dc * da * (1 - sa)) / oa;
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)) << shift;
    };
    p = static_cast<uint32_t>(std::lround(oa * 255)) << 24 | ch(16, c.r) | ch(8, c.g) | ch(0, c.b);
}

void Canvas::ring(float cx, float cy, float r, float width, Rgba c) {
    const float half = width / 2;
    each(cx, cy, r + half + 1, [&](int x, int y, float d) { over(x, y, c, half - std::abs(d - r) + 0.5f); });
}

void Canvas::soft_disc(float cx, float cy, float r, float feather, Rgba c) {
    each(cx, cy, r + 1, [&](int x, int y, float d) {
        if (d < r) over(x, y, c, std::min(1.0f, (r - d) / std::max(0.5f, feather)));
    });
}

void Canvas::round_rect(float radius, Rgba fill, Rgba border, float bw) {
    const float hw = w_ / 2.0f, hh = h_ / 2.0f;
    radius = std::clamp(radius, 0.0f, std::min(hw, hh));
    // The rows beside the straight sides, out of the top and bottom border's reach, come out alike:
    // there a pixel's distance is its distance from a side, or far enough inside to be plain fill.
    // The first is painted, and the others are copies of it.
    const float alike = std::min(0.0f, radius - std::max(bw, 0.0f) - 0.5f);
    int painted = -1;
    for (int y = 0; y < h_; ++y) {
        const float qy = std::abs(y + 0.5f - hh) - (hh - radius);
        if (qy <= alike) {
            if (painted >= 0) {
                std::memcpy(pixels_ + y * pitch_, pixels_ + painted * pitch_, static_cast<size_t>(w_) * 4);
                continue;
            }
            painted = y;
        }
        for (int x = 0; x < w_; ++x) {
            // Signed distance to the rounded outline; negative inside.
            const float qx = std::abs(x + 0.5f - hw) - (hw - radius);
            const float out = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            const float d = out + std::min(std::max(qx, qy), 0.0f) - radius;
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover <= 0) continue;
            const Rgba c = bw > 0 ? mix(fill, border, std::clamp(d + bw + 0.5f, 0.0f, 1.0f)) : fill;
            over(x, y, c, cover);
        }
    }
}

}  // namespace plat::sdl
