/*
 * Draws a Screen through an SDL renderer in layers: the background, the active objects in their
 * order, a dim layer with the modal panel on it, then the overlays. The styles are built from a
 * few primitives that take the screen's own units, turn them into pixels with px() and copy
 * textures out of caches. begin() has to run before any of them, since it sets looks_ and empties
 * the lists of the frame; draw() and draw_door_step() both see to that. What is copied is noted in
 * copies_, from which drawn_texts() later works out which texts were covered.
 */
#include "platform/backends/sdl/painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/backends/sdl/fonts.h"
#include "platform/backends/sdl/palette.h"
#include "platform/backends/sdl/sprites.h"
#include "platform/backends/sdl/surface_paint.h"

namespace plat::sdl {

using namespace palette;

namespace {

constexpr size_t kMaxTexts = 768;  // a text cache past this is started again
constexpr size_t kMaxTiles = 64;   // and a cache of rectangles' colours past this
constexpr int kTile = 128;         // a rectangle colour's tile, in pixels

// The width of the widest of a text's lines.
int widest_line(TTF_Font* f, const std::string& s) {
    int widest = 0;
    // The bound is inclusive so that an empty text, or the empty line after a final break, is
    // measured as a line too. Stepping past the break, or past the end on the last line, moves on
    // or ends the loop.
    for (size_t at = 0; at <= s.size();) {
        const size_t end = std::min(s.find('\n', at), s.size());
        int w = 0, h = 0;
        TTF_SizeUTF8(f, s.substr(at, end - at).c_str(), &w, &h);
        widest = std::max(widest, w);
        at = end + 1;
    }
    return widest;
}

// The dots keep the numbers apart: without them 1, 11 and 11, 1 would read the same.
std::string colour_key(Color c) {
    return std::to_string(c.r) + "." + std::to_string(c.g) + "." + std::to_string(c.b) + "." +
           std::to_string(c.a);
}

}  // namespace

Painter::Painter(SDL_Renderer* r, Fonts& fonts) : r_(r), fonts_(fonts) {}

Painter::~Painter() {
    clear_caches();
}

template <class Map>
void Painter::drop(Map& cache) {
    // A texture that could not be made is cached as null, hence the test.
    for (auto& [k, t] : cache)
        if (t.t) SDL_DestroyTexture(t.t);
    cache.clear();
}

void Painter::clear_caches() {
    for (Cache* c : {&shapes_, &sprites_, &texts_}) drop(*c);
    drop(tiles_);
}

void Painter::set_output(int w, int h) {
    const Viewport v = Viewport::fit(w, h);
    // Cached textures are made in pixels for one scale. A change that only moves the picture keeps
    // them.
    if (v.scale != vp_.scale) clear_caches();
    vp_ = v;
}

// ---- primitives ----

SDL_Rect Painter::px(const Rect& r) const {
    // The edges are rounded, not the width, so neighbours share an edge without gap or overlap. At
    // a scale of 1.5 and no offset, units 0 to 1 become pixels 0 to 2 and units 1 to 2 become
    // pixels 2 to 3: widths of 2 and 1 that meet exactly.
    const int x0 = static_cast<int>(std::lround(vp_.ox + r.x * vp_.scale));
    const int y0 = static_cast<int>(std::lround(vp_.oy + r.y * vp_.scale));
    const int x1 = static_cast<int>(std::lround(vp_.ox + (r.x + r.w) * vp_.scale));
    const int y1 = static_cast<int>(std::lround(vp_.oy + (r.y + r.h) * vp_.scale));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Painter::fill(const Rect& r, Color c) {
    const SDL_Rect p = px(r);
    if (c.a == 0 || p.w <= 0 || p.h <= 0) return;
    // One tile of the colour, copied unscaled as often as the rectangle needs: SDL fills a
    // rectangle past the cache (what is drawn over it then waits for memory) and blends one with
    // other roundings than a texture's pixels. An opaque copy skips blending.
    const Uint32 key = Uint32{c.r} << 24 | Uint32{c.g} << 16 | Uint32{c.b} << 8 | c.a;
    auto it = tiles_.find(key);
    if (it == tiles_.end()) {
        // A full cache is emptied as a whole; the tiles still in use are made again when next
        // asked for.
        if (tiles_.size() >= kMaxTiles) drop(tiles_);
        Tex t;
        if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kTile, kTile, 32, SDL_PIXELFORMAT_ARGB8888)) {
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
            t = {SDL_CreateTextureFromSurface(r_, s), kTile, kTile};
            if (t.t) SDL_SetTextureBlendMode(t.t, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
        // Stored even when the tile could not be made, so a failure is not tried again at each
        // call.
        it = tiles_.emplace(key, t).first;
    }
    if (!it->second.t) return;
    // The last column and row are cut to what is left: a width of 300 is copied as 128, 128 and
    // 44.
    for (int y = 0; y < p.h; y += kTile)
        for (int x = 0; x < p.w; x += kTile) {
            const SDL_Rect src{0, 0, std::min(kTile, p.w - x), std::min(kTile, p.h - y)};
            const SDL_Rect dst{p.x + x, p.y + y, src.w, src.h};
            SDL_RenderCopy(r_, it->second.t, &src, &dst);
        }
    // One entry for the whole rectangle, however many tiles it took: drawn_texts() needs only the
    // area.
    copies_.push_back(p);
}

void Painter::frame(const Rect& r, float width, Color c) {
    fill({r.x, r.y, r.w, width}, c);
    fill({r.x, r.y + r.h - width, r.w, width}, c);
    // The uprights stop short of the corners, which the top and bottom bars already hold; a
    // see-through colour would otherwise be blended twice there.
    fill({r.x, r.y + width, width, r.h - 2 * width}, c);
    fill({r.x + r.w - width, r.y + width, width, r.h - 2 * width}, c);
}

void Painter::copy(const Tex& t, const SDL_Rect& dst, Color mod) {
    if (!t.t || mod.a == 0) return;
    // The colour and alpha stay set on the texture, and cached textures are shared, so both are
    // set again before each copy.
    SDL_SetTextureColorMod(t.t, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(t.t, mod.a);
    SDL_RenderCopy(r_, t.t, nullptr, &dst);
    copies_.push_back(dst);
}

const std::vector<DrawnText>& Painter::drawn_texts() const {
    // A text counts as covered when the rectangle of any later copy meets its own, even partly and
    // whatever that copy's alpha or shape. text_copies_[i] is the place of drawn_[i]'s own copy in
    // copies_, so the search starts just after it. The flags are worked out anew at each call.
    for (size_t i = 0; i < drawn_.size(); ++i) {
        const SDL_Rect& r = copies_[text_copies_[i]];
        drawn_[i].covered = false;
        for (size_t k = text_copies_[i] + 1; k < copies_.size() && !drawn_[i].covered; ++k)
            drawn_[i].covered = SDL_HasIntersection(&r, &copies_[k]) == SDL_TRUE;
    }
    return drawn_;
}

void Painter::round_rect(const Rect& r, float radius, Color fill_c, Color border, float bw) {
    const SDL_Rect p = px(r);
    if (p.w <= 0 || p.h <= 0 || (fill_c.a == 0 && (bw <= 0 || border.a == 0))) return;
    const int rad = static_cast<int>(std::lround(radius * vp_.scale));
    // A border that was asked for never rounds away: a width of 2 at a scale of 0.2 comes to 0.4
    // and is drawn as 1 pixel.
    const int bwp = bw > 0 ? std::max(1, static_cast<int>(std::lround(bw * vp_.scale))) : 0;
    // A plain square-cornered rectangle goes to fill(), whose tiles serve any size, instead of
    // taking a texture of its own here.
    if (rad <= 0 && bwp == 0) {
        fill(r, fill_c);
        return;
    }
    // The key holds everything that shapes the pixels but not the position, so equal buttons share
    // one texture. Sizes are in pixels after rounding.
    const std::string key = std::to_string(p.w) + "x" + std::to_string(p.h) + "r" + std::to_string(rad) +
                            "f" + colour_key(fill_c) + "b" + colour_key(border) + "w" + std::to_string(bwp);
    auto it = shapes_.find(key);
    if (it == shapes_.end()) {
        Tex t;
        if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, SDL_PIXELFORMAT_ARGB8888)) {
            SDL_FillRect(s, nullptr, 0);
            Canvas(s).round_rect(static_cast<float>(rad), rgba(fill_c), rgba(border),
                                 static_cast<float>(bwp));
            t = {SDL_CreateTextureFromSurface(r_, s), p.w, p.h};
            if (t.t) SDL_SetTextureBlendMode(t.t, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
        it = shapes_.emplace(key, t).first;
    }
    copy(it->second, p, kWhite);
}

void Painter::disc(float cx, float cy, float radius, Color c) {
    round_rect({cx - radius, cy - radius, 2 * radius, 2 * radius}, radius, c);
}

void Painter::sprite(std::string_view name, const Rect& r, Color tint) {
    const SDL_Rect box = px(r);
    // The sprite is a square on the box's shorter side, centred: a box of 100 by 60 pixels gets a
    // sprite of 60, 20 in from the left. Below 4 pixels nothing is drawn.
    const int d = std::min(box.w, box.h);
    if (d < 4 || tint.a == 0) return;
    // The tint is left out of the key because copy() applies it, so one texture serves all tints.
    const std::string key = std::string(name) + "@" + std::to_string(d);
    auto it = sprites_.find(key);
    if (it == sprites_.end()) {
        Tex t;
        const SpriteLook* look = looks_ ? looks_->sprite(name) : nullptr;
        if (SDL_Surface* s = look ? make_sprite(*look, d, fonts_) : nullptr) {
            t = {SDL_CreateTextureFromSurface(r_, s), d, d};
            if (t.t) SDL_SetTextureBlendMode(t.t, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
        // A name without a look is kept as an empty entry, which copy() skips.
        it = sprites_.emplace(key, t).first;
    }
    copy(it->second, {box.x + (box.w - d) / 2, box.y + (box.h - d) / 2, d, d}, tint);
}

void Painter::text(std::string_view t, const Rect& r, int font_size, Color c, Align a) {
    if (t.empty() || c.a == 0) return;
    const SDL_Rect box = px(r);
    if (box.w <= 0 || box.h <= 0) return;
    const int size = std::max(4, static_cast<int>(std::lround(font_size * vp_.scale)));
    // A control character parts the text from the numbers after it. Alpha is left out, as it is
    // applied when copying: a fading text keeps one texture.
    std::string key(t);
    key += '\x1f' + std::to_string(size) + "," + std::to_string(c.r) + "." + std::to_string(c.g) + "." +
           std::to_string(c.b) + "," + std::to_string(box.w) + "x" + std::to_string(box.h) + "," +
           std::to_string(static_cast<int>(a));
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        if (texts_.size() >= kMaxTexts) drop(texts_);
        const std::string s(t);
        const SDL_Color fg{c.r, c.g, c.b, 255};
        const bool lines = s.find('\n') != std::string::npos;
        SDL_Surface* surf = nullptr;
        int used = 0;
        // The largest size up to the asked one at which the text fits its box; a text of several
        // lines keeps the breaks it was given, so each of its lines must fit the width as well.
        for (int sz = size; !surf && sz >= 4; sz = sz > 8 ? sz * 7 / 8 : sz - 1) {
            TTF_Font* f = fonts_.get(sz);
            if (!f) break;
            // The shrinking ends at two fifths of the asked size, but not below 4. From 40 the
            // sizes tried are 35, 30, 26, 22, 19 and 16, and 16 is the last.
            const bool last = sz <= std::max(4, size * 2 / 5);
            int w = 0, h = 0;
            if (!lines) TTF_SizeUTF8(f, s.c_str(), &w, &h);
            SDL_Surface* cand = nullptr;
            // A text of one line that is too wide is wrapped at the box's width before it shrinks
            // further. A text with its own breaks is rendered only once its widest line fits,
            // because wrapping would add breaks; at the last size it is wrapped all the same.
            if (!lines && w <= box.w) {
                cand = TTF_RenderUTF8_Blended(f, s.c_str(), fg);
            } else if (!lines || last || widest_line(f, s) <= box.w) {
                TTF_SetFontWrappedAlign(f, a == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                           : a == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
                cand = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), fg, static_cast<Uint32>(box.w));
            }
            // At the last size the result is kept even if it overflows the box, so a long text is
            // still shown.
            if (cand && ((cand->w <= box.w && cand->h <= box.h) || last)) {
                surf = cand;
                used = sz;
            } else if (cand) {
                SDL_FreeSurface(cand);
            }
            if (last) break;
        }
        Tex tex;
        if (surf) {
            tex = {SDL_CreateTextureFromSurface(r_, surf), surf->w, surf->h, used};
            if (tex.t) SDL_SetTextureBlendMode(tex.t, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(surf);
        }
        it = texts_.emplace(std::move(key), tex).first;
    }
    const Tex& tex = it->second;
    if (!tex.t) return;
    const int x = a == Align::Left    ? box.x
                  : a == Align::Right ? box.x + box.w - tex.w
                                      : box.x + (box.w - tex.w) / 2;
    const int y = box.y + (box.h - tex.h) / 2;
    // The place this text's own copy will take in copies_. text_copies_ and drawn_ must grow
    // together, and only when a copy was really added, since drawn_texts() reads them by the same
    // index.
    const size_t copies = copies_.size();
    copy(tex, {x, y, tex.w, tex.h}, {255, 255, 255, c.a});
    if (copies_.size() == copies) return;
    text_copies_.push_back(copies);
    drawn_.push_back({std::string(t), tex.px, c, x, y, tex.w, tex.h});
}

void Painter::label(const UiObject& o, Color c, float pad) {
    if (o.is_text) text(o.text, inset(o.rect, pad), o.font_size, c, o.align);
}

// ---- styles ----

void Painter::draw_object(const Screen& s, const UiObject& o) {
    switch (o.style) {
        case Style::Plain:
            plain(o);
            break;
        case Style::Dialog:  // over the dim layer that draw() lays under it
        case Style::Panel:
            panel(o);
            break;
        case Style::Button:
        case Style::Toggle:
            button(s, o);
            break;
        case Style::Cell:
            cell(o);
            break;
        case Style::Token:
            token(o);
            break;
        case Style::Marker:
            marker(o);
            break;
        case Style::Lamp:
            lamp(o);
            break;
        case Style::Door:
            break;  // drawn over the scene, by the door's state
    }
    // Being a slider is apart from the style: the track goes over whatever look the object has.
    if (o.is_slider) slider(o);
}

void Painter::plain(const UiObject& o) {
    if (o.is_image) {
        // An image whose sprite is not known becomes a rectangle of its colour.
        if (sprite_known(o.sprite))
            sprite(o.sprite, o.rect, o.color);
        else
            fill(o.rect, o.color);
    }
    label(o, o.text_color);
}

void Painter::panel(const UiObject& o) {
    const Color f = own_colour(o, kPanel);
    // Corners, border and padding follow the shorter side so that small panels keep room inside:
    // at 300 by 45 the radius is 15, the border 1.5 and the padding 4.5.
    const float small = std::min(o.rect.w, o.rect.h);
    round_rect(o.rect, std::min(22.0f, small / 3), f, darker(f, 0.35f), small < 60 ? 1.5f : 3);
    label(o, o.text_color, std::min(14.0f, small / 10));
}

void Painter::button(const Screen& s, const UiObject& o) {
    Color base = own_colour(o, kButton);
    Color ink = o.text_color;
    // An object that is not a button has nothing to disable, so it never looks faded.
    const bool on = !o.is_button || o.interactable;
    if (!on) {
        // Faded, not see-through: its label keeps its contrast.
        base = mix_colour(base, kDisabled, 0.6f);
    } else if (s.pressed() == &o) {
        base = darker(base, 0.2f);
    }
    if (o.style == Style::Toggle) {
        // A switch: the label keeps to its side and the knob takes the other end.
        const float r = o.rect.h / 2;
        round_rect(o.rect, r, base, darker(base, 0.3f), 2);
        // At 200 by 60, r is 30. With a right-aligned label the knob's centre is at x + 30 and the
        // label has x + 60 to x + 200; otherwise the knob is at x + 170 and the label has x to x +
        // 140.
        const float kx = o.align == Align::Right ? o.rect.x + r : o.rect.x + o.rect.w - r;
        disc(kx, o.rect.y + r, r * 0.78f, with_alpha(kWhite, on ? 1.0f : 0.6f));
        Rect lr = o.rect;
        lr.w -= 2 * r;
        if (o.align == Align::Right) lr.x += 2 * r;
        if (o.is_text) text(o.text, inset(lr, 8), o.font_size, ink, Align::Center);
        return;
    }
    round_rect(o.rect, std::min(o.rect.h / 2, 18.0f), base, darker(base, 0.3f), 2);
    label(o, ink, 8);
}

void Painter::cell(const UiObject& o) {
    fill(o.rect, own_colour(o, looks_->cell));
    frame(o.rect, 1.5f, looks_->cell_line);
    // At most one of the three marks is drawn: selection goes before target, and target before
    // playable.
    if (o.mark == Mark::Selected) {
        frame(inset(o.rect, 2), 7, kSelected);
    } else if (o.mark == Mark::Target) {
        frame(inset(o.rect, 3), 5, kTarget);
        disc(o.rect.x + o.rect.w / 2, o.rect.y + o.rect.h / 2, 13, with_alpha(kTarget, 0.85f));
    } else if (o.is_button && o.interactable) {
        frame(inset(o.rect, 3), 3, kPlayable);
    }
}

void Painter::token(const UiObject& o) {
    if (o.is_image && sprite_known(o.sprite)) sprite(o.sprite, o.rect, o.color);
    label(o, o.text_color);
}

void Painter::marker(const UiObject& o) {
    // An unlit marker leaves no trace, unlike a lamp, which keeps a dim shape.
    if (!lit(o)) return;
    const Color c = own_colour(o, kMarker);
    if (o.is_text && !o.text.empty()) {
        // A labelled marker is a badge: a lit disc with its label.
        disc(o.rect.x + o.rect.w / 2, o.rect.y + o.rect.h / 2, std::min(o.rect.w, o.rect.h) / 2, c);
        text(o.text, o.rect, o.font_size, o.text_color, Align::Center);
        return;
    }
    // Otherwise corner brackets, which leave the piece on the square in view.
    const Rect r = inset(o.rect, 4);
    const float len = std::min(r.w, r.h) * 0.3f, t = std::min(6.0f, std::min(r.w, r.h) / 4);
    // The low bit of corner picks the right side and the high bit the bottom, so corner 1 is the
    // top right. Each corner gets one flat bar and one upright, both kept inside r.
    for (int corner = 0; corner < 4; ++corner) {
        const float x = corner % 2 ? r.x + r.w - len : r.x;
        const float y = corner / 2 ? r.y + r.h - t : r.y;
        const float vx = corner % 2 ? r.x + r.w - t : r.x;
        const float vy = corner / 2 ? r.y + r.h - len : r.y;
        fill({x, y, len, t}, c);
        fill({vx, vy, t, len}, c);
    }
}

void Painter::lamp(const UiObject& o) {
    const bool on = lit(o);
    const float radius = std::min(o.rect.h / 2, 16.0f);
    if (o.is_image && sprite_known(o.sprite)) {
        // A lamp showing a piece: the piece, faint until lit.
        if (on) round_rect(o.rect, radius, {255, 214, 110, 110});
        sprite(o.sprite, inset(o.rect, 2), on ? kWhite : Color{160, 160, 160, 80});
        label(o, on ? o.text_color : kDimText, 2);
        return;
    }
    if (on) {
        const Color c = own_colour(o, kLampOn);
        // The negative inset widens the rectangle and the radius grows with it, so a faint glow
        // shows around the lamp.
        round_rect(inset(o.rect, -4), radius + 4, with_alpha(c, 0.3f));
        round_rect(o.rect, radius, c, darker(c, 0.3f), 2);
        label(o, o.text_color, 4);
    } else {
        round_rect(o.rect, radius, kLampOff);
        label(o, kDimText, 4);
    }
}

void Painter::slider(const UiObject& o) {
    const float span = o.slider_max - o.slider_min;
    // The filled share of the track: 7 between 5 and 10 gives 0.4. An empty range gives 0 instead
    // of a division by zero, and a value outside the range stops at the end.
    const float f = span != 0 ? std::clamp((o.slider_value - o.slider_min) / span, 0.0f, 1.0f) : 0.0f;
    const float th = std::max(6.0f, o.rect.h * 0.3f);
    const Rect track{o.rect.x, o.rect.y + (o.rect.h - th) / 2, o.rect.w, th};
    round_rect(track, th / 2, {60, 60, 66, 200});
    const Color c = o.style == Style::Plain && o.is_image ? o.color : kTarget;
    if (f > 0) round_rect({track.x, track.y, track.w * f, th}, th / 2, c);
}

// Starts the lists afresh and takes the looks of this engine. The three lists are emptied together
// because text_copies_ holds places in copies_.
void Painter::begin(const Screen& s) {
    looks_ = &s.engine().looks();
    drawn_.clear();
    copies_.clear();
    text_copies_.clear();
}

void Painter::scene(const Screen& s) {
    Engine& e = s.engine();
    // A modal panel lies over one dim layer that covers everything else, whatever the scene's
    // order: what comes after the panel but not on it is drawn under the dim as well.
    const UiObject* modal = top_modal(e);
    // With a modal panel the objects are walked twice: first those not on it, then, over the dim
    // layer, those on it. Each pass keeps the scene's order, and without a modal this pass draws
    // them all.
    for (const UiObject* o : e.objects())
        if (o->active() && !(modal && on_panel(o, modal))) draw_object(s, *o);
    if (modal) {
        fill({0, 0, kScreenW, kScreenH}, kDim);
        for (const UiObject* o : e.objects())
            if (o->active() && on_panel(o, modal)) draw_object(s, *o);
    }
}

// The order decides what hides what: the banner lies over the door, the ad over both, and the
// leaderboard screen over everything.
void Painter::overlays(const Screen& s) {
    door(s);
    banner(s.engine());
    ads(s.engine());
    leaderboard(s);
}

void Painter::draw(const Screen& s) {
    begin(s);
    const SDL_Rect screen = px({0, 0, kScreenW, kScreenH});
    // Where the screen does not fill the output, the clear paints the bars and the backdrop is
    // filled inside the screen. Without bars the clear alone gives the backdrop.
    const bool bars = screen.w < vp_.out_w || screen.h < vp_.out_h;
    const Color under = bars ? kBars : kBackdrop;
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawColor(r_, under.r, under.g, under.b, 255);
    SDL_RenderClear(r_);
    // Keeps the scene off the bars, for instance door leaves that slide out past the screen's
    // edge.
    SDL_RenderSetClipRect(r_, &screen);
    if (bars) fill({0, 0, kScreenW, kScreenH}, kBackdrop);
    scene(s);
    overlays(s);
}

namespace {

// Rectangles that do not meet give an empty one, which the callers skip by its size.
SDL_Rect meet(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect m{0, 0, 0, 0};
    return SDL_IntersectRect(&a, &b, &m) == SDL_TRUE ? m : SDL_Rect{0, 0, 0, 0};
}

}  // namespace

// Redraws only the strips that the door's move touched, so the target must still hold the last
// frame drawn, with the door at shut_before and nothing else changed. Each return of false comes
// before the first drawing and means that the whole frame is to be drawn instead.
bool Painter::draw_door_step(const Screen& s, float shut_before) {
    Engine& e = s.engine();
    const Rect door_rect = door_frame(e);
    // A leaf's trim and knob lie on it where it is this large.
    if (door_rect.w / 2 < 104 || door_rect.h < 68) return false;
    const std::array<Rect, 2> was = door_leaves(e, shut_before), is = door_leaves(e, s.door().shut(e.time()));
    const SDL_Rect screen = px({0, 0, kScreenW, kScreenH});
    // For each leaf: all it covered or covers (the door and what lies over it are drawn there
    // again), and where it no longer lies (the scene too).
    std::vector<SDL_Rect> redrawn, bared;
    for (int side = 0; side < 2; ++side) {
        const SDL_Rect a = was[side].w > 0 ? px(was[side]) : SDL_Rect{0, 0, 0, 0};
        const SDL_Rect b = is[side].w > 0 ? px(is[side]) : SDL_Rect{0, 0, 0, 0};
        // The leaf is missing before or after the step, as when the door starts to close or is
        // fully open: all of the one rectangle is redrawn, and if the leaf has gone all of it is
        // bared as well.
        if (a.w <= 0 || b.w <= 0) {
            const SDL_Rect& one = a.w > 0 ? a : b;
            if (one.w <= 0) continue;
            redrawn.push_back(one);
            if (a.w > 0) bared.push_back(a);
            continue;
        }
        // Only a slide sideways, the leaf's old and new places touching, makes one rectangle.
        if (a.y != b.y || a.h != b.h || a.x + a.w < b.x || b.x + b.w < a.x) return false;
        // A leaf 360 wide that slides from x 0 to x -30 is redrawn from -30 to 360, and the 30
        // pixels from 330 on are bared.
        const int left = std::min(a.x, b.x), right = std::max(a.x + a.w, b.x + b.w);
        redrawn.push_back({left, a.y, right - left, a.h});
        if (a.x < b.x) bared.push_back({a.x, a.y, b.x - a.x, a.h});
        if (a.x + a.w > b.x + b.w) bared.push_back({b.x + b.w, a.y, a.x + a.w - b.x - b.w, a.h});
    }
    for (SDL_Rect& r : redrawn) r = meet(r, screen);
    // Overlays are drawn once for each rectangle; where two overlapped, a see-through one such as
    // the banner would be blended twice.
    if (redrawn.size() == 2 && SDL_HasIntersection(&redrawn[0], &redrawn[1])) return false;
    // Comes after the last refusal, so a refused step leaves the lists of the previous frame as
    // they were. After a step they tell only what the step itself drew.
    begin(s);
    for (const SDL_Rect& r : bared) {
        const SDL_Rect clip = meet(r, screen);
        if (clip.w <= 0 || clip.h <= 0) continue;
        SDL_RenderSetClipRect(r_, &clip);
        fill({0, 0, kScreenW, kScreenH}, kBackdrop);
        scene(s);
    }
    // After the bared strips, which lie inside these rectangles: the overlays then go over the
    // fresh scene there, and over the leaf drawn again elsewhere.
    for (const SDL_Rect& clip : redrawn) {
        if (clip.w <= 0 || clip.h <= 0) continue;
        SDL_RenderSetClipRect(r_, &clip);
        overlays(s);
    }
    // Leaves the same clip as draw() does.
    SDL_RenderSetClipRect(r_, &screen);
    return true;
}

}  // namespace plat::sdl
