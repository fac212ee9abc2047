#pragma once
// The game in a window: a resizable portrait window showing the logical screen letterboxed, mouse
// clicks and touch taps going to the scene's buttons, sound through SDL_mixer. The same drawing
// also runs offscreen, into memory, on the virtual clock: screenshots, tests, benchmarks.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/sdl/painter.h"
#include "platform/backends/sdl/screen.h"

namespace plat::sdl {

// Starts SDL's video on a display; false, having said on stderr that the game needs one, when there
// is none. Nothing but the environment is looked at when no display is named in it, so a start
// without one can say so before anything is made on disk, and without any library's own noise.
bool open_display();

// What a look at the real window sees after a frame, on the loop's thread (tests).
class WindowPicture {
public:
    // The presented picture over a logical rectangle, row by row, one colour a pixel.
    virtual std::vector<Color> read(const Rect& logical) const = 0;
    // The window and the point of it (in its own coordinates) where a logical point lies: where
    // a pointer event for that point goes.
    virtual uint32_t window_id() const = 0;
    virtual void window_point(float lx, float ly, int& wx, int& wy) const = 0;

protected:
    ~WindowPicture() = default;
};
// Called after every frame the window's loop runs; false closes the window.
using FrameProbe = std::function<bool(const WindowPicture&)>;

// Opens the window (on the display open_display found, or it looks now) and the audio device,
// loads `first_scene` and plays in real time until the window is closed, Escape is pressed or
// SIGINT or SIGTERM comes; the store is flushed on the way out. Returns 0 then, or 128 + the
// signal (noted by stop.h's handlers, installed after open_display); without a display it says so
// on stderr and returns 1.
int run_window(Engine& e, const ScreenConfig& cfg, const std::string& first_scene, FrameProbe probe = {});

// A software renderer drawing into a surface of w x h pixels; no display is needed.
class Offscreen {
public:
    explicit Offscreen(Engine& e, ScreenConfig cfg = {}, int w = static_cast<int>(kScreenW),
                       int h = static_cast<int>(kScreenH));
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // False, with error() saying why, when the renderer could not be made.
    bool ok() const;
    const std::string& error() const;

    // An engine frame, then the screen's view of it.
    void frame(double dt = Engine::kFrame);
    // Frames of Engine::kFrame until `seconds` have passed.
    void advance(double seconds);
    void draw();
    // Over the last drawing, the door's step from `shut_before` as the window draws it
    // (Painter::draw_door_step); false, drawing nothing, where it draws the whole frame instead.
    bool draw_door_step(float shut_before);

    // A tap at a logical point, or at the centre of the named object: as the window's pointer does.
    bool tap(float x, float y);
    bool tap(std::string_view object);

    Screen& screen();
    int width() const;
    int height() const;
    // A pixel of the last drawing, and its texts.
    Color pixel(int x, int y) const;
    const std::vector<DrawnText>& drawn_texts() const;
    // The textures the drawing keeps (Painter::cached_textures).
    size_t cached_textures() const;
    // The last drawing as a PNG: a regular file is replaced whole or left as it was. False, with
    // `err` "cannot write FILE: reason", when a write, the close or the rename fails.
    bool save_png(const std::filesystem::path& file, std::string* err) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat::sdl
