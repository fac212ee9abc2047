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

enum class Face : uint8_t { None, Black, Red, Back };

struct SpriteRow {
    std::string_view name;
    Face face;
    Uint32 glyph;  // the piece's character
};

constexpr std::array<SpriteRow, 16> kSprites = {{
    {"B1", Face::Black, 0x5C07},
    {"B2", Face::Black, 0x58EB},
    {"B3", Face::Black, 0x8C61},
    {"B4", Face::Black, 0x8ECA},
    {"B5", Face::Black, 0x99AC},
    {"B6", Face::Black, 0x5305},
    {"B7", Face::Black, 0x5352},
    {"R9", Face::Red, 0x5E25},
    {"R10", Face::Red, 0x4ED5},
    {"R11", Face::Red, 0x76F8},
    {"R12", Face::Red, 0x4FE5},
    {"R13", Face::Red, 0x508C},
    {"R14", Face::Red, 0x70AE},
    {"R15", Face::Red, 0x5175},
    {"BackOff", Face::Back, 0},
    {"08", Face::None, 0},
}};

const SpriteRow* find(std::string_view name) {
    for (const SpriteRow& r : kSprites)
        if (r.name == name) return &r;
    return nullptr;
}

constexpr Rgba kRim{120, 76, 40, 255};
constexpr Rgba kRimLight{170, 118, 70, 255};
constexpr Rgba kIvory{248, 236, 208, 255};
constexpr Rgba kIvoryEdge{226, 204, 160, 255};
constexpr Rgba kBlackInk{28, 28, 30, 255};
constexpr Rgba kRedInk{180, 32, 28, 255};
constexpr Rgba kBackFace{38, 108, 100, 255};
constexpr Rgba kBackEdge{22, 72, 68, 255};
constexpr Rgba kGold{214, 178, 84, 255};

// The disc: shadow, wooden rim, face shaded towards its edge, an inner ring.
void paint_disc(Canvas& c, float cx, float cy, float r, Rgba face, Rgba edge, Rgba ring) {
    c.soft_disc(cx, cy + 0.05f * r, r * 1.02f, 0.08f * r, Rgba{0, 0, 0, 90});
    c.ring_fill(cx, cy, r, [&](float t) { return mix(kRimLight, kRim, t); });
    const float face_r = r * 0.90f;
    c.ring_fill(cx, cy, face_r, [&](float t) { return mix(face, edge, t * t); });
    c.ring(cx, cy, face_r * 0.86f, face_r * 0.045f, ring);
}

void paint_glyph(SDL_Surface* s, Fonts& fonts, Uint32 glyph, float cx, float cy, float r, Rgba ink) {
    TTF_Font* font = fonts.get(static_cast<int>(std::lround(r * 1.12f)));
    if (!font) return;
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
    const float gy = ascent - (maxy + miny) / 2.0f;
    SDL_Rect dst{static_cast<int>(std::lround(cx - gx)), static_cast<int>(std::lround(cy - gy)), g->w, g->h};
    SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(g, nullptr, s, &dst);
    SDL_FreeSurface(g);
}

}  // namespace

bool is_sprite(std::string_view name) {
    return find(name) != nullptr;
}

SDL_Surface* make_sprite(std::string_view name, int d, Fonts& fonts) {
    const SpriteRow* row = find(name);
    if (!row || row->face == Face::None || d < 4) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, d, d, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    Canvas c(s);
    const float cx = d / 2.0f, cy = d / 2.0f - 0.01f * d, r = 0.46f * d;
    if (row->face == Face::Back) {
        paint_disc(c, cx, cy, r, kBackFace, kBackEdge, kGold);
        c.ring(cx, cy, r * 0.42f, r * 0.05f, kGold);
        c.ring_fill(cx, cy, r * 0.14f, [](float) { return kGold; });
    } else {
        const Rgba ink = row->face == Face::Red ? kRedInk : kBlackInk;
        paint_disc(c, cx, cy, r, kIvory, kIvoryEdge, ink);
        paint_glyph(s, fonts, row->glyph, cx, cy, r, ink);
    }
    return s;
}

}  // namespace plat::sdl
