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

void Log::close_file() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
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
    // is when there are none; a directory there cannot be replaced, which start_file says.
    std::error_code ec;
    const std::filesystem::path prev = previous(path_);
    const std::string before =
        std::filesystem::is_directory(std::filesystem::symlink_status(prev, ec)) ? "" : files::odd_kind(prev);
    const bool replaced =
        !before.empty() && std::filesystem::exists(std::filesystem::symlink_status(path_, ec));
    const bool ok = start_file(why);
    if (ok && !before.empty())
        warn(prev.string() +
             (replaced ? " was " + before + ": the lines before replaced it"
                       : " is " + before + ", left as it is") +
             ", never opened");
    return ok;
}

bool Log::start_file(std::string* why) {
    close_file();
    std::error_code ec;
    std::string lost;
    if (std::filesystem::exists(std::filesystem::symlink_status(path_, ec))) {
        // rename moves a link itself, never what it points to.
        std::filesystem::rename(path_, previous(path_), ec);
        if (ec)
            lost = ec.message();
        else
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
    if (file_) std::fflush(file_);
}

void Log::put(LogLevel level, std::string_view line) {
    if (digest_on_) {
        // FNV-1a over the level and the text, with the line's end folded in.
        uint64_t h = digest_ ^ static_cast<uint64_t>(level);
        for (const char c : line) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
        digest_ = (h ^ 0x0Au) * 0x100000001B3ull;
    }
    static constexpr const char* kTag[] = {"", "warning: ", "error: "};
    const char* tag = kTag[static_cast<int>(level)];
    if (file_) {
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        const uint64_t bytes =
            std::char_traits<char>::length(stamp) + 1 + std::char_traits<char>::length(tag) + line.size() + 1;
        // A line that would take the file past its share starts the next one.
        if (file_bytes_ > 0 && file_bytes_ + bytes > file_cap_) start_file(nullptr);
        if (file_) {
            std::fprintf(file_, "%s %s%.*s\n", stamp, tag, static_cast<int>(line.size()), line.data());
            file_bytes_ += bytes;
            if (level != LogLevel::Info) std::fflush(file_);
        }
    }
    if (echo_ && level != LogLevel::Info)
        std::fprintf(stderr, "darkchess: %s%.*s\n", tag, static_cast<int>(line.size()), line.data());
    if (keep_) lines_.push_back({level, std::string(line)});
}

}  // namespace plat
