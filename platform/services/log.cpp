#include "platform/services/log.h"

#include <chrono>
#include <ctime>

namespace plat {

Log::~Log() {
    if (file_) std::fclose(file_);
}

bool Log::open_file(const std::filesystem::path& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

void Log::write(LogLevel level, std::string_view line) {
    ++count_;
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
        std::fprintf(file_, "%s %s%.*s\n", stamp, tag, static_cast<int>(line.size()), line.data());
        std::fflush(file_);
    }
    if (echo_ && level != LogLevel::Info)
        std::fprintf(stderr, "darkchess: %s%.*s\n", tag, static_cast<int>(line.size()), line.data());
    if (keep_) lines_.push_back({level, std::string(line)});
}

}  // namespace plat
