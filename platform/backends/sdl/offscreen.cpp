#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/backends/sdl/fonts.h"
#include "platform/backends/sdl/painter.h"
#include "platform/backends/sdl/window.h"
#include "platform/services/files.h"
#include "platform/services/log.h"
#include "platform/services/stop.h"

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
    // As in the window: SIGINT and SIGTERM are the program's own (stop.h).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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

// A picture's name while it is written, when the file system gives no unnamed file: FILE.part-PID.
constexpr const char* kPart = ".part-";
std::filesystem::path part_name(const std::filesystem::path& target) {
    std::filesystem::path part = target;
    part += kPart + std::to_string(::getpid());
    return part;
}

// Part files that pictures killed while they wrote left beside `target`: those of processes that
// have ended are removed (one of a live process, or of another user's, is not ours to touch).
void remove_stale_parts(const std::filesystem::path& target, Log& log) {
    const std::string stem = target.filename().string() + kPart;
    std::error_code ec;
    const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) continue;
        const std::string digits = name.substr(stem.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(it->path().c_str()) == 0)
            log.info("removed " + it->path().string() + ", left by a picture of process " + digits +
                     " that ended while it wrote");
    }
}

// Links the unnamed file `fd` to `name`: through its descriptor where the process may
// (AT_EMPTY_PATH), else through /proc. -1, errno set, when neither can.
int link_unnamed(int fd, const std::filesystem::path& name) {
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
}

// The PNG written to `fd` and flushed to the disk: "" or why not.
std::string write_synced(SDL_Surface* surface, int fd) {
    std::string why = write_png(surface, fd);
    if (why.empty() && ::fsync(fd) != 0) why = std::strerror(errno);
    return why;
}

// Writes the picture into an unnamed file in `dir` (O_TMPFILE) and names it `part` once it is
// whole: "" or why the write failed. Nothing when the file system gives no unnamed file or it
// cannot be named here; the part file is then written by name.
std::optional<std::string> write_unnamed(SDL_Surface* surface, const std::filesystem::path& dir,
                                         const std::filesystem::path& part) {
    const int fd = files::open_file(dir, O_TMPFILE | O_WRONLY, 0644);
    if (fd < 0) return std::nullopt;
    std::string why = write_synced(surface, fd);
    // Named for the rename only; a stale part file of ours goes first.
    const bool named =
        why.empty() && (::unlink(part.c_str()) == 0 || errno == ENOENT) && link_unnamed(fd, part) == 0;
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    if (why.empty() && !named) return std::nullopt;
    return why;
}

// Writes `surface` as a PNG over the regular file `target`, or as a new one: "" or why not. The
// picture has no name until it is whole where the file system allows it, so a kill leaves nothing;
// else it is written as a part file beside the target. Either is renamed over the target once
// every write, the flush to the disk and the close succeeded; an older target stays as it was when
// anything fails.
std::string replace_whole(SDL_Surface* surface, const std::filesystem::path& target) {
    const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
    const std::filesystem::path part = part_name(target);
    std::optional<std::string> why = write_unnamed(surface, dir, part);
    if (!why) {
        const int fd = files::create_fresh(part, nullptr, 0644);
        if (fd < 0) return files::why(errno);
        why = write_synced(surface, fd);
        if (::close(fd) != 0 && why->empty()) why = std::strerror(errno);
    }
    std::error_code ec;
    if (why->empty()) {
        std::filesystem::rename(part, target, ec);
        if (ec) why = ec.message();
    }
    if (!why->empty()) std::filesystem::remove(part, ec);
    return *why;
}

}  // namespace

bool Offscreen::save_png(const std::filesystem::path& file, std::string* err) const {
    const auto fail = [&](const std::string& why) {
        if (err) *err = "cannot write " + file.string() + ": " + why;
        return false;
    };
    if (!impl_->surface) return fail(impl_->error);
    // A regular file (or none yet) is replaced whole: the picture is written beside it, renamed
    // over it once every byte is written. A device or a FIFO is written in place.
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
        // A FIFO without a reader, or with one that stalls, is waited for until the run is stopped.
        const int fd = files::open_waiting(file, O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd < 0) return fail(std::strerror(errno));
        std::string why = write_png(impl_->surface, fd);
        if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
        return why.empty() || fail(why);
    }
    remove_stale_parts(target, impl_->screen.engine().log());
    const std::string why = replace_whole(impl_->surface, target);
    return why.empty() || fail(why);
}

}  // namespace plat::sdl
