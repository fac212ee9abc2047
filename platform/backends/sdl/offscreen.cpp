/*
 * Runs the game without a window: the engine and Screen are stepped by hand, and the Painter draws
 * through a software renderer into a surface in memory, which pixel() and save_png() then read. If
 * the constructor finds no renderer it stops early with the error set and no painter; the drawing
 * and reading methods test for that, while the model can still be stepped and tapped. A frame or a
 * tap changes only the model, and its effect reaches the pixels at the next draw().
 */
#include <SDL.h>

#include <cmath>

#include "platform/backends/sdl/fonts.h"
#include "platform/backends/sdl/painter.h"
#include "platform/backends/sdl/png_file.h"
#include "platform/backends/sdl/window.h"
#include "platform/services/stop.h"

namespace plat::sdl {

// Holds the SDL objects as raw pointers; ~Offscreen releases them, in the order in which they
// depend on each other.
struct Offscreen::Impl {
    Impl(Engine& e, ScreenConfig cfg) : screen(e, std::move(cfg)) {}
    Screen screen;
    bool video = false;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<Painter> painter;
    std::string error;
};

namespace {

// SDL's offscreen video driver, else its dummy one: neither needs a display. The software renderer
// draws into a surface either way; video is set up so SDL runs as it does in the window.
bool init_headless_video() {
    // As in the window: SIGINT and SIGTERM are the program's own (stop.h).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority outranks a driver named in the environment, so no real display is
    // opened.
    for (const char* driver : {"offscreen", "dummy"}) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    return false;
}

}  // namespace

Offscreen::Offscreen(Engine& e, ScreenConfig cfg, int w, int h)
    : impl_(std::make_unique<Impl>(e, std::move(cfg))) {
    // A failure is only remembered, so that the destructor quits the subsystem just when it was
    // started.
    impl_->video = init_headless_video();
    // An opaque target: SDL blends onto it with its fast blitters.
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    if (impl_->surface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
    if (!impl_->renderer) {
        impl_->error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return;
    }
    impl_->fonts = open_fonts(e.log(), e.looks().characters);
    impl_->painter = std::make_unique<Painter>(impl_->renderer, *impl_->fonts);
    impl_->painter->set_output(w, h);
}

Offscreen::~Offscreen() {
    // Each goes before what it rests on: the painter's textures belong to the renderer, and the
    // renderer draws into the surface.
    impl_->painter.reset();
    impl_->fonts.reset();
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->surface) SDL_FreeSurface(impl_->surface);
    if (impl_->video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Offscreen::ok() const {
    return impl_->renderer != nullptr;
}
const std::string& Offscreen::error() const {
    return impl_->error;
}
Screen& Offscreen::screen() {
    return impl_->screen;
}
int Offscreen::width() const {
    return impl_->surface ? impl_->surface->w : 0;
}
int Offscreen::height() const {
    return impl_->surface ? impl_->surface->h : 0;
}

void Offscreen::frame(double dt) {
    impl_->screen.engine().frame(dt);
    impl_->screen.update();
}

void Offscreen::advance(double seconds) {
    // Rounded to whole frames: a time below half of kFrame runs none. A stop request ends the loop
    // early.
    const long frames = std::lround(seconds / Engine::kFrame);
    for (long i = 0; i < frames && !stop_requested(); ++i) frame();
}

void Offscreen::draw() {
    if (!ok()) return;
    impl_->painter->draw(impl_->screen);
    // SDL queues render commands; without the flush the surface could still hold the old picture
    // when pixel() reads it.
    SDL_RenderFlush(impl_->renderer);
}

bool Offscreen::draw_door_step(float shut_before) {
    // On false nothing was drawn, and the caller needs a full draw() instead.
    if (!ok() || !impl_->painter->draw_door_step(impl_->screen, shut_before)) return false;
    SDL_RenderFlush(impl_->renderer);
    return true;
}

bool Offscreen::tap(float x, float y) {
    const bool took = impl_->screen.tap(x, y);
    impl_->screen.update();
    return took;
}

bool Offscreen::tap(std::string_view object) {
    const ObjRef o = impl_->screen.engine().find_quiet(object);
    if (!o) return false;
    const Rect& r = o.get()->rect;
    // The centre goes through the same path as any tap: a rect of {100, 200, 80, 40} is tapped at
    // (140, 220).
    return tap(r.x + r.w / 2, r.y + r.h / 2);
}

Color Offscreen::pixel(int x, int y) const {
    const SDL_Surface* s = impl_->surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
    const Uint32 p =
        *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
    // The surface has no alpha of its own, so a real pixel reports 255 and a point outside reports
    // 0. For example 0x112233 gives {17, 34, 51, 255}.
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p), 255};
}

const std::vector<DrawnText>& Offscreen::drawn_texts() const {
    static const std::vector<DrawnText> kNone;
    return impl_->painter ? impl_->painter->drawn_texts() : kNone;
}

size_t Offscreen::cached_textures() const {
    return impl_->painter ? impl_->painter->cached_textures() : 0;
}

bool Offscreen::save_png(const std::filesystem::path& file, std::string* err) const {
    const std::string said = impl_->surface
                                 ? write_png_file(impl_->surface, file, impl_->screen.engine().log())
                                 : cannot_write(file, impl_->error);
    // Written on success too, as an empty text.
    if (err) *err = said;
    return said.empty();
}

}  // namespace plat::sdl
