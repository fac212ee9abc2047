#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/backends/sdl/fonts.h"
#include "platform/backends/sdl/painter.h"
#include "platform/backends/sdl/window.h"
#include "platform/engine/stop.h"
#include "platform/services/files.h"

namespace plat::sdl {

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
    for (const char* driver : {"offscreen", "dummy"}) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    return false;
}

}  // namespace

Offscreen::Offscreen(Engine& e, ScreenConfig cfg, int w, int h)
    : impl_(std::make_unique<Impl>(e, std::move(cfg))) {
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
    const long frames = std::lround(seconds / Engine::kFrame);
    for (long i = 0; i < frames && !stop_requested(); ++i) frame();
}

void Offscreen::draw() {
    if (!ok()) return;
    impl_->painter->draw(impl_->screen);
    SDL_RenderFlush(impl_->renderer);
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
    return tap(r.x + r.w / 2, r.y + r.h / 2);
}

Color Offscreen::pixel(int x, int y) const {
    const SDL_Surface* s = impl_->surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
    const Uint32 p =
        *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p), 255};
}

const std::vector<DrawnText>& Offscreen::drawn_texts() const {
    static const std::vector<DrawnText> kNone;
    return impl_->painter ? impl_->painter->drawn_texts() : kNone;
}

namespace {

// SDL_image's output: every write goes to a descriptor and the first failure is kept.
struct FdSink {
    int fd;
    int error = 0;
};

size_t SDLCALL sink_write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* sink = static_cast<FdSink*>(rw->hidden.unknown.data1);
    if (sink->error != 0) return 0;
    if (!files::write_all(sink->fd, data, size * count)) {
        sink->error = errno;
        return 0;
    }
    return count;
}

// A PNG of `surface` written to `fd`: "" or why not.
std::string write_png(SDL_Surface* surface, int fd) {
    FdSink sink{fd};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return SDL_GetError();
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = sink_write;
    rw->close = [](SDL_RWops* r) {
        SDL_FreeRW(r);
        return 0;
    };
    rw->hidden.unknown.data1 = &sink;
    const int rc = IMG_SavePNG_RW(surface, rw, 1);
    if (sink.error != 0) return std::strerror(sink.error);
    if (rc != 0) return IMG_GetError();
    return {};
}

}  // namespace

bool Offscreen::save_png(const std::filesystem::path& file, std::string* err) const {
    const auto fail = [&](const std::string& why) {
        if (err) *err = "cannot write " + file.string() + ": " + why;
        return false;
    };
    if (!impl_->surface) return fail(impl_->error);
    // A regular file (or none yet) is replaced whole: the picture goes to a new file beside it,
    // renamed over it once every byte is written. A device or a FIFO is written in place.
    std::filesystem::path target = file;
    struct stat st {};
    const bool exists = ::stat(file.c_str(), &st) == 0;
    bool in_place = exists && !S_ISREG(st.st_mode);
    std::error_code ec;
    if (!in_place && files::is_link(file)) {
        if (exists) target = std::filesystem::canonical(file, ec);  // the link stays, its file is replaced
        in_place = !exists || ec;
    }
    if (in_place) {
        const int fd = files::open_file(file, O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd < 0) return fail(std::strerror(errno));
        std::string why = write_png(impl_->surface, fd);
        if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
        return why.empty() || fail(why);
    }
    std::filesystem::path part = target;
    part += ".part-" + std::to_string(::getpid());
    const int fd = files::create_fresh(part);
    if (fd < 0) return fail(files::why(errno));
    std::string why = write_png(impl_->surface, fd);
    if (why.empty() && ::fsync(fd) != 0) why = std::strerror(errno);
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    if (why.empty()) {
        std::filesystem::rename(part, target, ec);
        if (ec) why = ec.message();
    }
    if (!why.empty()) {
        std::filesystem::remove(part, ec);
        return fail(why);
    }
    return true;
}

}  // namespace plat::sdl
