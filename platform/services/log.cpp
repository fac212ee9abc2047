#include "platform/services/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/services/data_files.h"
#include "platform/services/files.h"

namespace plat {

namespace {

constexpr size_t kFileBuffer = 64 * 1024;
constexpr const char* kTag[] = {"", "warning: ", "error: "};

std::filesystem::path previous(const std::filesystem::path& path) {
    return data_files::beside(path, data_files::LogBefore);
}

// Keeps the last `cap` bytes of `file`, from a line's start; a file that cannot be cut goes. Neither
// the file nor its cut copy is reached through a link.
void keep_tail(const std::filesystem::path& file, uint64_t cap) {
    std::error_code ec;
    std::string why;
    const int in = files::open_regular(file, O_RDONLY, why);
    struct stat st {};
    if (in < 0 || ::fstat(in, &st) != 0 || static_cast<uint64_t>(st.st_size) <= cap) {
        if (in >= 0) ::close(in);
        return;
    }
    const std::filesystem::path cut = data_files::beside(file, data_files::LogCut);
    bool ok = false;
    if (const int out = files::create_fresh(cut); out >= 0) {
        std::string tail(cap, '\0');
        const ssize_t n = ::pread(in, tail.data(), tail.size(), st.st_size - static_cast<off_t>(cap));
        if (n >= 0) {
            tail.resize(static_cast<size_t>(n));
            // From the first whole line.
            const size_t nl = tail.find('\n');
            const size_t from = nl == std::string::npos ? tail.size() : nl + 1;
            ok = files::write_all(out, tail.data() + from, tail.size() - from);
        }
        ok = ::close(out) == 0 && ok;
    }
    ::close(in);
    if (ok) std::filesystem::rename(cut, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(cut, ec);
        std::filesystem::remove(file, ec);
    }
}

}  // namespace

Log::~Log() {
    close_file();
}

bool Log::close_file() {
    if (!file_) return true;
    // What the buffer still holds goes now: a full disk fails here at the latest.
    const bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
    const int err = errno;
    std::fclose(file_);
    file_ = nullptr;
    if (!ok) cannot_write(std::strerror(err));
    return ok;
}

void Log::cannot_write(const std::string& why) {
    if (file_) std::fclose(file_);  // what it still holds cannot be written either
    file_ = nullptr;
    warn("cannot write the log file " + path_.string() + ": " + why +
         "; the rest of this run's log is not kept there");
}

bool Log::open_file(const std::filesystem::path& path, uint64_t max_bytes, std::string* why) {
    close_file();
    path_ = path;
    file_cap_ = max_bytes / 2;
    said_kept_ = false;
    // Anything but a regular file where the log goes (a link, a FIFO, a directory) is left as it
    // is, never opened: this run keeps no log file.
    if (const std::string kind = files::odd_kind(path_); !kind.empty()) {
        if (why) *why = "it is " + kind + ", left as it is";
        return false;
    }
    // One where the run before's lines go is replaced by them (rename opens nothing), or left as it
    // is when there are none; a directory or another user's file there is not replaced, which
    // start_file says.
    const std::filesystem::path prev = previous(path_);
    struct stat st {};
    const std::string before = ::lstat(prev.c_str(), &st) != 0 || S_ISDIR(st.st_mode) || S_ISREG(st.st_mode)
                                   ? ""
                                   : files::kind_of(st.st_mode);
    const bool replaced = !before.empty() && !files::vacant(path_);
    const bool ok = start_file(why);
    if (ok && !before.empty())
        warn(prev.string() +
             (replaced ? " was " + before + ": the lines before replaced it"
                       : " is " + before + ", left as it is") +
             ", never opened");
    return ok;
}

bool Log::start_file(std::string* why) {
    if (!close_file()) return false;  // said
    std::error_code ec;
    std::string lost;
    if (!files::vacant(path_)) {
        struct stat st {};
        const std::string theirs =
            ::lstat(previous(path_).c_str(), &st) == 0 && S_ISREG(st.st_mode) ? files::foreign_owner(st) : "";
        // rename moves a link itself, never what it points to.
        if (!theirs.empty())
            lost = "it is " + theirs + ", left as it is";
        else
            std::filesystem::rename(path_, previous(path_), ec);
        if (ec)
            lost = ec.message();
        else if (lost.empty())
            keep_tail(previous(path_), file_cap_);
    }
    file_bytes_ = 0;
    // Not waiting for a reader if a FIFO took its place meanwhile; readable by this user only.
    std::string not_open;
    const int fd = files::open_regular(path_, O_WRONLY | O_CREAT | O_TRUNC, not_open, 0600);
    if (fd < 0) {
        if (why) *why = not_open;
        return false;
    }
    file_ = ::fdopen(fd, "w");
    if (!file_) {
        if (why) *why = std::strerror(errno);
        ::close(fd);
        return false;
    }
    std::setvbuf(file_, nullptr, _IOFBF, kFileBuffer);
    if (!lost.empty() && !said_kept_) {
        said_kept_ = true;
        warn("cannot keep the lines before as " + previous(path_).string() + " (" + lost +
             "): " + path_.string() + " starts anew over them");
    }
    return true;
}

void Log::flush() {
    if (file_ && std::fflush(file_) != 0) cannot_write(std::strerror(errno));
}

void Log::to_file(LogLevel level, std::string_view line) {
    if (!file_) return;
    if (const std::string failed = file_line(level, line); !failed.empty()) cannot_write(failed);
}

std::string Log::file_line(LogLevel level, std::string_view line) {
    const char* tag = kTag[static_cast<int>(level)];
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    const uint64_t bytes =
        std::char_traits<char>::length(stamp) + 1 + std::char_traits<char>::length(tag) + line.size() + 1;
    // A line that would take the file past its share starts the next one.
    if (std::string why; file_bytes_ > 0 && file_bytes_ + bytes > file_cap_ && !start_file(&why)) return why;
    // A full disk fails the write that empties the buffer.
    bool ok = std::fprintf(file_, "%s %s%.*s\n", stamp, tag, static_cast<int>(line.size()), line.data()) >= 0;
    file_bytes_ += bytes;
    if (ok && level != LogLevel::Info) ok = std::fflush(file_) == 0;
    return ok && !std::ferror(file_) ? std::string() : std::strerror(errno);
}

void Log::put(LogLevel level, std::string_view line) {
    if (digest_on_) {
        // FNV-1a over the level and the text, with the line's end folded in.
        uint64_t h = digest_ ^ static_cast<uint64_t>(level);
        for (const char c : line) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
        digest_ = (h ^ 0x0Au) * 0x100000001B3ull;
    }
    const std::string failed = file_ ? file_line(level, line) : std::string();
    if (echo_ && level != LogLevel::Info)
        std::fprintf(stderr, "darkchess: %s%.*s\n", kTag[static_cast<int>(level)],
                     static_cast<int>(line.size()), line.data());
    if (keep_) lines_.push_back({level, std::string(line)});
    // Said after the line that met it.
    if (!failed.empty()) cannot_write(failed);
}

}  // namespace plat
