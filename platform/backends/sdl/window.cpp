#include "platform/backends/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/backends/sdl/fonts.h"
#include "platform/backends/sdl/frame_model.h"
#include "platform/backends/sdl/mixer.h"
#include "platform/backends/sdl/painter.h"
#include "platform/backends/sdl/window_place.h"
#include "platform/services/stop.h"

namespace plat::sdl {

namespace {

// Taken as the process starts, for the time to the first frame.
const auto kProcessStart = std::chrono::steady_clock::now();

constexpr double kMaxPace = 60;  // frames a second at most while something moves
// The longest wait in SDL between two looks at stop_requested(): SDL's wait for events goes on
// after a signal interrupts it.
constexpr double kStopLook = 0.25;

bool headless_driver(const char* d) {
    return d && (std::strcmp(d, "offscreen") == 0 || std::strcmp(d, "dummy") == 0);
}

// What to do about it, for the display that could not be used.
constexpr const char* kSetOne = "Run it in a desktop session (DISPLAY or WAYLAND_DISPLAY set)";
constexpr const char* kCheckIt = "Check that this display is running and that it lets this user in";
constexpr const char* kCheckDriver = "Unset SDL_VIDEODRIVER or name a driver that can start";

void say_needs_display(const std::string& why, const char* advice) {
    std::fprintf(stderr,
                 "darkchess needs a display to open its window: %s.\n"
                 "%s, or render a picture without one:\n"
                 "  darkchess --screenshot FILE.png [--after SECONDS] [--scene menu|game]\n",
                 why.c_str(), advice);
}

// A failure that ends the window, said on stderr as the program's own line and in the log file.
void say_ended(Log& log, const std::string& why) {
    std::fprintf(stderr, "darkchess: %s\n", why.c_str());
    log.to_file(LogLevel::Error, why);
}

// Why no renderer starts in `w`. Once every driver it tried has failed, SDL says only "Couldn't find
// matching render driver"; the software renderer draws into the window's own surface, and SDL says
// why that cannot be made (memory, mostly: "Out of memory", said as the tools say it).
std::string why_no_renderer(SDL_Window* w) {
    std::string why = SDL_GetError();
    SDL_ClearError();
    if (!SDL_GetWindowSurface(w) && *SDL_GetError() != '\0') why = SDL_GetError();
    return why == "Out of memory" ? "out of memory" : why;
}

// Every display's work area (the screen less its panels and docks).
std::vector<WindowPlace> work_areas() {
    std::vector<WindowPlace> out;
    for (int d = 0, n = SDL_GetNumVideoDisplays(); d < n; ++d) {
        SDL_Rect r{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(d, &r) == 0 && r.w > 0 && r.h > 0) out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}

// The frame the window manager puts around the window; before the window is first shown it may
// not be known yet, and then room is left for a title bar.
Frame frame_of(SDL_Window* w) {
    constexpr int kTitleBar = 32;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(w, &top, &left, &bottom, &right) == 0 && top + left + bottom + right > 0)
        return {left, right, top, bottom};
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool framed = driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
    return {0, 0, framed ? kTitleBar : 0, 0};
}

class Window : public WindowPicture {
public:
    Window(Engine& e, const ScreenConfig& cfg, FrameProbe probe)
        : e_(e), screen_(e, cfg), place_file_(cfg.place_file), probe_(std::move(probe)) {}

    ~Window() {
        keep_place();
        e_.audio().set_device(nullptr);
        painter_.reset();
        fonts_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool open(const std::string& title) {
        // Made hidden, placed, then shown: as large as the work area allows, or as the last run left it.
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kMinWindowW,
                                   kMinWindowH,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
        if (!window_) {
            say_ended(e_.log(), std::string("cannot open a window: ") + SDL_GetError());
            return false;
        }
        place();
        SDL_ShowWindow(window_);
        SDL_SetWindowMinimumSize(window_, kMinWindowW, kMinWindowH);
        // SDL's software renderer unless SDL_RENDER_DRIVER asks for another: every texture is made
        // at the output's own pixel size, so nothing is scaled, and a frame costs about 2 ms, while
        // an OpenGL stack (a software one above all) costs start time and tens of megabytes.
        const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
        renderer_ = SDL_CreateRenderer(window_, -1, chosen ? 0 : SDL_RENDERER_SOFTWARE);
        if (!renderer_ && chosen) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            say_ended(e_.log(), "cannot draw in the window: " + why_no_renderer(window_));
            return false;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        // The software renderer claims a vertical sync it does not wait for.
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !software_;
        fonts_ = open_fonts(e_.log(), e_.looks().characters);
        painter_ = std::make_unique<Painter>(renderer_, *fonts_);

        std::string why;
        if (auto dev = open_mixer(e_.log(), &why)) {
            e_.audio().set_device(std::move(dev));
        } else {
            // Said once: the log's warnings go to stderr too.
            e_.log().warn((why == kOutOfMemory ? std::string("cannot start the sound (out of memory)")
                                               : "no audio device (" + why + ")") +
                          ": the game plays without sound");
        }
        e_.urls().set_launch(true);
        return true;
    }

    void run() {
        // Nothing follows the pointer between press and release: its motion would only wake the loop.
        for (Uint32 type : {SDL_MOUSEMOTION, SDL_FINGERMOTION, SDL_MOUSEWHEEL})
            SDL_EventState(type, SDL_IGNORE);
        SDL_DisplayMode mode{};
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        const bool known = SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
        pacer_ = FramePacer(1.0 / (known ? std::min<double>(mode.refresh_rate, kMaxPace) : kMaxPace));
        const Uint64 freq = SDL_GetPerformanceFrequency();
        const auto seconds_since = [freq](Uint64 then) {
            return static_cast<double>(SDL_GetPerformanceCounter() - then) / static_cast<double>(freq);
        };
        Uint64 last = SDL_GetPerformanceCounter();
        bool first = true;
        // One frame of real time since the last: the engine steps, the picture is drawn when it
        // changed, and the pacer plans the sleep that follows.
        const auto frame = [&](bool input) {
            const Uint64 now = SDL_GetPerformanceCounter();
            const double dt = pacer_.step(static_cast<double>(now - last) / static_cast<double>(freq));
            last = now;
            const uint64_t activity = e_.activity();
            e_.frame(dt);
            screen_.update();
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(renderer_, &ow, &oh);
            const bool changed = snapshot_.take(screen_, ow, oh);
            if (changed) {
                painter_->set_output(ow, oh);
                // What the door leaves as it was is not drawn again: the software renderer's
                // output is the window's own surface, which keeps the last frame.
                if (!(software_ && snapshot_.door_only() &&
                      painter_->draw_door_step(screen_, snapshot_.door_before())))
                    painter_->draw(screen_);
                SDL_RenderPresent(renderer_);
            }
            if (first) {
                first = false;
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - kProcessStart);
                e_.log().info("first frame " + std::to_string(ms.count()) + " ms after start");
            }
            // A probe looks at the frame before the rest is planned: what it starts counts too.
            if (probe_ && !probe_(*this)) running_ = false;
            // What moves is told by the engine, not by the picture alone: a roll may run for
            // several frames without a new number to show.
            const bool busy = changed || input || e_.activity() != activity || e_.moving() ||
                              screen_.door().busy(e_.time());
            pacer_.after_frame(busy, e_.next_due() - e_.time());
        };
        // A real vertical sync paces the frames itself.
        const auto remaining = [&] { return vsync_ && pacer_.busy() ? 0 : pacer_.wait(seconds_since(last)); };
        while (running_) {
            // Asleep until input comes or the next frame is due. Where the wait is already over (the
            // loop woke late, kept off a CPU), input that came meanwhile is taken as the first.
            const double wait = std::min(remaining(), kStopLook);
            SDL_Event ev;
            bool input = false;
            // The first input may come with the wait or just after it, when the wait has timed out
            // (an event queued while the loop, woken by its timeout, waited for a CPU): either way
            // it is taken alike.
            bool got = (wait > 0 && SDL_WaitEventTimeout(&ev, static_cast<int>(std::ceil(wait * 1000)))) ||
                       SDL_PollEvent(&ev);
            for (; got; got = SDL_PollEvent(&ev)) {
                // Input that ends a rest, or comes when the next frame is overdue: the engine's clock
                // first catches up with it, so what it starts begins now, not at the last frame.
                if (!input && (!pacer_.busy() || (!vsync_ && remaining() <= 0))) frame(false);
                handle(ev);
                input = true;
            }
            if (stop_requested()) running_ = false;
            if (!running_) break;
            if (!input && remaining() > 0) continue;  // woken early
            frame(input);
        }
        e_.store().flush();
    }

    std::vector<Color> read(const Rect& logical) const override {
        const Viewport& v = painter_->viewport();
        const int x0 = static_cast<int>(std::lround(v.ox + logical.x * v.scale));
        const int y0 = static_cast<int>(std::lround(v.oy + logical.y * v.scale));
        SDL_Rect r{x0, y0, std::max(1, static_cast<int>(std::lround(logical.w * v.scale))),
                   std::max(1, static_cast<int>(std::lround(logical.h * v.scale)))};
        std::vector<Uint32> px(static_cast<size_t>(r.w) * static_cast<size_t>(r.h));
        std::vector<Color> out;
        if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, px.data(), r.w * 4) != 0)
            return out;
        out.reserve(px.size());
        for (const Uint32 p : px)
            out.push_back(
                {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p), 255});
        return out;
    }

    uint32_t window_id() const override { return SDL_GetWindowID(window_); }

    void window_point(float lx, float ly, int& wx, int& wy) const override {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        const Viewport& v = painter_->viewport();
        wx = static_cast<int>(std::lround((v.ox + lx * v.scale) * ww / std::max(1, ow)));
        wy = static_cast<int>(std::lround((v.oy + ly * v.scale) * wh / std::max(1, oh)));
    }

private:
    void place() {
        const std::vector<WindowPlace> works = work_areas();
        const Frame frame = frame_of(window_);
        std::optional<WindowPlace> p;
        if (!place_file_.empty()) {
            std::string odd;
            if (const auto kept = read_place(place_file_, &odd)) p = fitted_place(*kept, works, frame);
            if (!odd.empty()) {
                e_.log().warn("the window's place is neither read nor kept: " + place_file_.string() + " " +
                              odd + ", left as it is");
                place_file_.clear();
            }
        }
        if (!p) p = largest_place(works.empty() ? WindowPlace{0, 0, 540, 960} : works.front(), frame);
        SDL_SetWindowSize(window_, p->w, p->h);
        SDL_SetWindowPosition(window_, p->x, p->y);
    }

    // A window left maximised, full screen or minimised keeps the place it had before.
    void keep_place() {
        if (!window_ || place_file_.empty()) return;
        if (SDL_GetWindowFlags(window_) &
            (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_HIDDEN))
            return;
        WindowPlace p;
        SDL_GetWindowPosition(window_, &p.x, &p.y);
        SDL_GetWindowSize(window_, &p.w, &p.h);
        std::string err, note;
        if (!write_place(place_file_, p, &err, &note))
            e_.log().warn("the window's place is not kept: " + err);
        if (!note.empty()) e_.log().warn(note);
    }

    // A window point (in screen coordinates) as a logical point; false in the bars.
    bool logical(float wx, float wy, float& lx, float& ly) const {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        return painter_->viewport().to_logical(wx * ow / std::max(1, ww), wy * oh / std::max(1, wh), lx, ly);
    }

    void pointer(bool down, float lx, float ly, bool inside) {
        if (!inside) {
            screen_.cancel();
            return;
        }
        if (down)
            screen_.press(lx, ly);
        else
            screen_.release(lx, ly);
    }

    void handle(const SDL_Event& ev) {
        float lx = 0, ly = 0;
        switch (ev.type) {
            case SDL_QUIT:
                running_ = false;
                break;
            case SDL_WINDOWEVENT:
                snapshot_.invalidate();  // exposed, resized, shown again: draw it anew
                break;
            case SDL_KEYDOWN:
                switch (ev.key.keysym.sym) {
                    case SDLK_ESCAPE:
                        running_ = false;
                        break;
                    case SDLK_RETURN:
                        e_.press_key(KeyCode::Return);
                        break;
                    case SDLK_SPACE:
                        e_.press_key(KeyCode::Space);
                        break;
                    case SDLK_AC_BACK:
                    case SDLK_BACKSPACE:
                        e_.press_key(KeyCode::Back);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches come as finger events; the mouse events SDL makes from them are left out.
                if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
                {
                    const bool in =
                        logical(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y), lx, ly);
                    pointer(ev.type == SDL_MOUSEBUTTONDOWN, lx, ly, in);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: {
                if (ev.type == SDL_FINGERDOWN && finger_ != kNoFinger) break;  // one finger plays
                if (ev.type == SDL_FINGERUP && ev.tfinger.fingerId != finger_) break;
                finger_ = ev.type == SDL_FINGERDOWN ? ev.tfinger.fingerId : kNoFinger;
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window_, &ww, &wh);
                const bool in = logical(ev.tfinger.x * ww, ev.tfinger.y * wh, lx, ly);
                pointer(ev.type == SDL_FINGERDOWN, lx, ly, in);
                break;
            }
            default:
                break;
        }
    }

    static constexpr SDL_FingerID kNoFinger = -1;

    Engine& e_;
    Screen screen_;
    std::filesystem::path place_file_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Painter> painter_;
    FrameSnapshot snapshot_;
    FramePacer pacer_;
    FrameProbe probe_;
    bool vsync_ = false;
    bool software_ = false;
    bool running_ = true;
    SDL_FingerID finger_ = kNoFinger;
};

}  // namespace

bool open_display() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // "VAR=value" for a variable that is set and not empty, else "".
    const auto named = [](const char* var) {
        const char* v = SDL_getenv(var);
        return v && *v ? std::string(var) + "=" + v : std::string();
    };
    const std::string x11 = named("DISPLAY"), wayland_display = named("WAYLAND_DISPLAY"),
                      driver = named("SDL_VIDEODRIVER");
    // Wayland needs its runtime directory too; without one its client library complains on stderr.
    const bool wayland = !wayland_display.empty() && !named("XDG_RUNTIME_DIR").empty();
    if (driver.empty()) {
        if (x11.empty() && !wayland) {
            say_needs_display(wayland_display.empty()
                                  ? "no display is named: DISPLAY and WAYLAND_DISPLAY are not set"
                                  : wayland_display +
                                        " is set, but XDG_RUNTIME_DIR, the directory of its socket, is not; "
                                        "nor is DISPLAY",
                              kSetOne);
            return false;
        }
        if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // SIGINT and SIGTERM are the program's own (stop.h): SDL's handlers would restart what they
    // interrupt, and would take a signal that was ignored at the start.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window's own surface, not one emulated through OpenGL, behind the software renderer.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const std::string displays = wayland && !x11.empty() ? wayland_display + " or " + x11
                                 : wayland               ? wayland_display
                                                         : x11;
    const std::string cannot =
        driver.empty() ? "cannot open the display that " + displays + " names" : driver + " cannot start";
    errno = 0;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // SDL names the driver that failed ("x11 not available") also where the display's library
        // was refused memory: the system's word tells.
        if (errno == ENOMEM) {
            std::fprintf(stderr, "darkchess: cannot open the display: out of memory\n");
            return false;
        }
        say_needs_display(cannot + " (SDL: " + SDL_GetError() + ")",
                          driver.empty() ? kCheckIt : kCheckDriver);
        return false;
    }
    if (headless_driver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        say_needs_display(driver.empty()
                              ? cannot + " (SDL could start only its offscreen video driver)"
                              : "no display found: SDL could start only its offscreen video driver",
                          driver.empty() ? kCheckIt : kSetOne);
        return false;
    }
    return true;
}

int run_window(Engine& e, const ScreenConfig& cfg, const std::string& first_scene, FrameProbe probe) {
    if (!open_display()) return 1;
    int rc = 1;
    {
        Window w(e, cfg, std::move(probe));
        // The scene starts once the sound can play: its music begins with it.
        if (w.open(cfg.title)) {
            if (e.load_scene_now(first_scene)) {
                w.run();
                // Ended by SIGINT or SIGTERM (stop.h): as a shell reports it.
                rc = stop_requested() ? stopped_status(stop_signal()) : 0;
            } else {
                say_ended(e.log(), "no scene named \"" + first_scene + "\"");
            }
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Quit();
    return rc;
}

}  // namespace plat::sdl
