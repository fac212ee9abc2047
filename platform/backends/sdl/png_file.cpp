#include "platform/backends/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services/files.h"
#include "platform/services/log.h"

namespace plat::sdl {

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

}  // namespace

std::string cannot_write(const std::filesystem::path& file, const std::string& why) {
    return "cannot write " + file.string() + ": " + why;
}

std::string write_png_file(SDL_Surface* surface, const std::filesystem::path& file, Log& log) {
    const auto fail = [&](const std::string& why) { return cannot_write(file, why); };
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
        std::string why = write_png(surface, fd);
        if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
        return why.empty() ? why : fail(why);
    }
    remove_stale_parts(target, log);
    const files::Replaced r =
        files::replace_whole(target, {.temp = part_name(target), .mode = 0644},
                             [&](const files::NewFile& f) { return write_png(surface, f.fd); });
    return r.ok() ? std::string() : fail(r.why);
}

}  // namespace plat::sdl
