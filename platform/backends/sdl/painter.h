#pragma once
// Draws a scene and the platform's overlays with an SDL renderer: every shown object by its
// Style, in the scene's order, scaled into the output and letterboxed. What costs to make is made
// once and kept as a texture: shapes and sprites per pixel size, texts per content and look; a plain
// rectangle's colour as one tile, whatever the rectangle's size.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/backends/sdl/screen.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace plat::sdl {

class Fonts;

// A text as the last drawing showed it: its pixel size after fitting its box, its colour (alpha
// included) and where it went, in output pixels.
struct DrawnText {
    std::string text;
    int px = 0;
    Color color;
    int x = 0, y = 0, w = 0, h = 0;
    bool covered = false;  // something drawn after it overlaps it (a dimmed layer, a dialog)
};

class Painter {
public:
    Painter(SDL_Renderer* r, Fonts& fonts);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // The output's size in pixels. A new scale drops the caches.
    void set_output(int w, int h);
    const Viewport& viewport() const { return vp_; }

    void draw(const Screen& screen);
    // Draws a frame whose picture differs from the one the output holds only in how far the door
    // is shut (`shut_before` there): only where the door's leaves lay or lie, the scene where they
    // left it. The same picture as draw(); false, drawing nothing, where the door does more than
    // slide (draw() then).
    bool draw_door_step(const Screen& screen, float shut_before);

    // Cached textures, by kind (for tests of the caches).
    size_t cached_texts() const { return texts_.size(); }
    size_t cached_textures() const {
        return shapes_.size() + sprites_.size() + texts_.size() + tiles_.size();
    }
    // Every text of the last draw() in drawing order; after a door step, the texts it drew again.
    const std::vector<DrawnText>& drawn_texts() const;

private:
    struct Tex {
        SDL_Texture* t = nullptr;
        int w = 0, h = 0;
        int px = 0;  // a text's pixel size
    };
    using Cache = std::unordered_map<std::string, Tex>;

    void begin(const Screen& s);
    void scene(const Screen& s);     // the scene's objects, a modal panel over its dim layer
    void overlays(const Screen& s);  // the door and the platform's overlays over it
    void draw_object(const Screen& s, const UiObject& o);
    void plain(const UiObject& o);
    void panel(const UiObject& o);
    void button(const Screen& s, const UiObject& o);
    void cell(const UiObject& o);
    void token(const UiObject& o);
    void marker(const UiObject& o);
    void lamp(const UiObject& o);
    void slider(const UiObject& o);
    static Rect door_frame(const Engine& e);
    // The door's two leaves at `shut` (0 open .. 1 shut); empty when open.
    static std::array<Rect, 2> door_leaves(const Engine& e, float shut);
    void door(const Screen& s);
    void banner(Engine& e);
    void ads(Engine& e);
    void leaderboard(const Screen& s);

    // Primitives, in logical units.
    SDL_Rect px(const Rect& r) const;
    void fill(const Rect& r, Color c);
    void frame(const Rect& r, float width, Color c);
    void round_rect(const Rect& r, float radius, Color fill, Color border = {}, float bw = 0);
    void disc(float cx, float cy, float radius, Color c);
    void sprite(std::string_view name, const Rect& r, Color tint);
    bool sprite_known(std::string_view name) const { return looks_ && looks_->sprite(name); }
    void text(std::string_view t, const Rect& r, int font_size, Color c, Align a);
    void label(const UiObject& o, Color c, float pad = 0);
    void copy(const Tex& t, const SDL_Rect& dst, Color mod);
    template <class Map>
    static void drop(Map& cache);
    void clear_caches();

    SDL_Renderer* r_;
    Fonts& fonts_;
    Viewport vp_;
    const Looks* looks_ = nullptr;  // the engine's, for the draw() under way
    Cache shapes_, sprites_, texts_;
    std::unordered_map<uint32_t, Tex> tiles_;  // rectangles' tiles, by colour
    mutable std::vector<DrawnText> drawn_;
    // Where each copy of the last draw() went, and which copy each text was.
    std::vector<SDL_Rect> copies_;
    std::vector<size_t> text_copies_;
};

}  // namespace plat::sdl
