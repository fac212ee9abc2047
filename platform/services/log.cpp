#include "platform/services/log.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <system_error>

namespace plat {

namespace {

constexpr size_t kFileBuffer = 64 * 1024;

std::filesystem::path previous(const std::filesystem::path& path) {
    std::filesystem::path p = path;
    p += ".1";
    return p;
}

// Keeps the last `cap` bytes of `file`, from a line's start; a file that cannot be cut goes.
void keep_tail(const std::filesystem::path& file, uint64_t cap) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size <= cap) return;
    std::filesystem::path cut = file;
    cut += ".cut";
    bool ok = false;
    {
        std::ifstream in(file, std::ios::binary);
        std::ofstream out(cut, std::ios::binary | std::ios::trunc);
        if (in && out) {
            in.seekg(static_cast<std::streamoff>(size - cap));
            std::string partial;
            std::getline(in, partial);
            out << in.rdbuf();
            ok = static_cast<bool>(out.flush());
        }
    }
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

bool Log::open_file(const std::filesystem::path& path, uint64_t max_bytes) {
    close_file();
    path_ = path;
    file_cap_ = max_bytes / 2;
    return start_file();
}

bool Log::start_file() {
    close_file();
    std::error_code ec;
    if (std::filesystem::exists(path_, ec)) {
        std::filesystem::rename(path_, previous(path_), ec);
        if (!ec) keep_tail(previous(path_), file_cap_);
    }
    file_bytes_ = 0;
    file_ = std::fopen(path_.c_str(), "w");
    if (file_) std::setvbuf(file_, nullptr, _IOFBF, kFileBuffer);
    return file_ != nullptr;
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
        if (file_bytes_ > 0 && file_bytes_ + bytes > file_cap_) start_file();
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
