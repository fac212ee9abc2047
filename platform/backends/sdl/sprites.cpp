/*
 * Paints a round piece on a new square surface of d pixels: the shadowed, rimmed disc first, then
 * over it either a ring and dot or one centred glyph. Sizes follow from d through the radius, so
 * the proportions hold at different sizes.
 */
#include "platform/backends/sdl/sprites.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/backends/sdl/fonts.h"
#include "platform/backends/sdl/surface_paint.h"

namespace plat::sdl {

namespace {

constexpr Rgba kRim{120, 76, 40, 255};
constexpr Rgba kRimLight{170, 118, 70, 255};

Rgba rgba(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// The disc: shadow, wooden rim, face shaded towards its edge, an inner ring.
void paint_disc(Canvas& c, float cx, float cy, float r, Rgba face, Rgba edge, Rgba ring) {
    c.soft_disc(cx, cy + 0.05f * r, r * 1.02f, 0.08f * r, Rgba{0, 0, 0, 90});
    c.ring_fill(cx, cy, r, [&](float t) { return mix(kRimLight, kRim, t); });
    const float face_r = r * 0.90f;
    // Squaring t keeps the middle near the face colour: t = 0.5 mixes in only 0.25 of the edge.
    c.ring_fill(cx, cy, face_r, [&](float t) { return mix(face, edge, t * t); });
    c.ring(cx, cy, face_r * 0.86f, face_r * 0.045f, ring);
}

void paint_glyph(SDL_Surface* s, Fonts& fonts, Uint32 glyph, float cx, float cy, float r, Rgba ink) {
    TTF_Font* font = fonts.get(static_cast<int>(std::lround(r * 1.12f)));
    if (!font) return;
    // The style belongs to the font object, so metrics and rendering both see bold; it is put back
    // before the null check, so a failed glyph doesn't leave the font bold.
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    SDL_Surface* g = nullptr;
    if (TTF_GlyphMetrics32(font, glyph, &minx, &maxx, &miny, &maxy, &advance) == 0)
        g = TTF_RenderGlyph32_Blended(font, glyph, SDL_Color{ink.r, ink.g, ink.b, 255});
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    if (!g) return;
    // Centre the glyph's own box, not its line box.
    const int ascent = TTF_FontAscent(font);
    const float gx = minx + (maxx - minx) / 2.0f;
    // Metrics count up from the baseline, rows down from the top: ascent 40, miny 0 and maxy 30
    // put the box's middle at row 25.
    const float gy = ascent - (maxy + miny) / 2.0f;
    SDL_Rect dst{static_cast<int>(std::lround(cx - gx)), static_cast<int>(std::lround(cy - gy)), g->w, g->h};
    SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(g, nullptr, s, &dst);
    SDL_FreeSurface(g);
}

}  // namespace

SDL_Surface* make_sprite(const SpriteLook& look, int d, Fonts& fonts) {
    // Callers must expect null, here or when the surface can't be made; otherwise the surface is
    // theirs to free.
    if (look.kind == SpriteLook::Kind::Blank || d < 4) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, d, d, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    Canvas c(s);
    // For d = 100 the radius is 46 and the centre (50, 49), slightly high, as the shadow's centre
    // falls lower, at 51.3.
    const float cx = d / 2.0f, cy = d / 2.0f - 0.01f * d, r = 0.46f * d;
    const Rgba ink = rgba(look.ink);
    paint_disc(c, cx, cy, r, rgba(look.face), rgba(look.edge), ink);
    if (look.kind == SpriteLook::Kind::Back) {
        c.ring(cx, cy, r * 0.42f, r * 0.05f, ink);
        c.ring_fill(cx, cy, r * 0.14f, [ink](float) { return ink; });
    } else {
        // Without a font or a rendered glyph the disc is still returned, with a bare face.
        paint_glyph(s, fonts, static_cast<Uint32>(look.glyph), cx, cy, r, ink);
    }
    return s;
}

}  // namespace plat::sdl
