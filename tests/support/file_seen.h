#pragma once
// What a file is as another user left it, to see that the game changed none of it: its content,
// mode and owner.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

struct Seen {
    std::string content;
    unsigned mode = 0;
    uid_t uid = 0;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// What stands at `p` itself (no link followed); empty when nothing does.
inline Seen seen(const std::filesystem::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return {};
    std::ifstream in(p, std::ios::binary);
    return {std::string(std::istreambuf_iterator<char>(in), {}), st.st_mode & 07777u, st.st_uid};
}

}  // namespace testsupport
