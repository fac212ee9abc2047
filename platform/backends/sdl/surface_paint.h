#pragma once
// Anti-aliased shapes painted by the CPU into a 32-bit ARGB surface (straight alpha), for the
// sprites and the panels that are made once and then drawn as textures.

#include <algorithm>
#include <cmath>
#include <cstdint>

struct SDL_Surface;

namespace plat::sdl {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

inline Rgba mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

class Canvas {
public:
    explicit Canvas(SDL_Surface* s);

    // Source-over of colour c at coverage `cover` (0..1) onto pixel (x, y).
    void over(int x, int y, Rgba c, float cover);

    // A filled disc whose colour is fn(t), t the distance from the centre over r (0..1).
    template <class Fn>
    void ring_fill(float cx, float cy, float r, Fn fn) {
        each(cx, cy, r + 1, [&](int x, int y, float d) {
            const float cover = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            if (cover > 0) over(x, y, fn(std::min(1.0f, d / r)), cover);
        });
    }
    // A ring of `width` centred on radius r.
    void ring(float cx, float cy, float r, float width, Rgba c);
    // A disc whose edge fades over `feather` (shadows, glows).
    void soft_disc(float cx, float cy, float r, float feather, Rgba c);
    // A rounded rectangle filling the surface, with a border of `bw` pixels; the surface is clear.
    void round_rect(float radius, Rgba fill, Rgba border, float bw);

private:
    template <class Fn>
    void each(float cx, float cy, float reach, Fn fn) {
        const int x0 = std::max(0, static_cast<int>(cx - reach)),
                  x1 = std::min(w_ - 1, static_cast<int>(cx + reach));
        const int y0 = std::max(0, static_cast<int>(cy - reach)),
                  y1 = std::min(h_ - 1, static_cast<int>(cy + reach));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) fn(x, y, std::hypot(x + 0.5f - cx, y + 0.5f - cy));
    }

    uint8_t* pixels_;
    int w_, h_, pitch_;
};

}  // namespace plat::sdl
