// The open rule every file SQLite opens for the store is under: SQLite's random source passes it,
// and nothing else that the rule refused before does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/sqlite_files.h"
#include "tests/platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using OpenCall = int (*)(const char*, int, int);

// The "unix" VFS's generator is seeded from /dev/urandom, every byte asked for: were its open
// refused, SQLite would seed it from the time and the process id alone (12 bytes), and the WAL's
// salts and temporary names would follow from those.
TEST(SqliteFiles, TheRandomSourcePassesTheRule) {
    ASSERT_NE(plat::sqlite_files::vfs(), nullptr);
    sqlite3_vfs* unix_vfs = sqlite3_vfs_find("unix");
    ASSERT_NE(unix_vfs, nullptr);
    std::array<char, 256> a{}, b{};
    EXPECT_EQ(unix_vfs->xRandomness(unix_vfs, static_cast<int>(a.size()), a.data()), 256);
    EXPECT_EQ(unix_vfs->xRandomness(unix_vfs, static_cast<int>(b.size()), b.data()), 256);
    EXPECT_NE(a, b) << "read from the device";
}

// What the rule opens, called as SQLite calls it: the random source only at its own name and
// read-only; every other device, a link to the source, and another user's file are refused as
// before.
TEST(SqliteFiles, TheRuleOpensNoOtherDevice) {
    ASSERT_NE(plat::sqlite_files::vfs(), nullptr);
    sqlite3_vfs* unix_vfs = sqlite3_vfs_find("unix");
    const auto open_call = reinterpret_cast<OpenCall>(unix_vfs->xGetSystemCall(unix_vfs, "open"));
    ASSERT_NE(open_call, nullptr);
    testing_support::TempDir dir;
    const fs::path link = dir.path() / "random", own = dir.path() / "own.db",
                   theirs = dir.path() / "theirs.db";
    fs::create_symlink("/dev/urandom", link);
    std::ofstream(own) << "";
    std::ofstream(theirs) << "";
    const bool other_user = ::geteuid() == 0 && ::chown(theirs.c_str(), 65534, 65534) == 0;
    const struct {
        std::string path;
        int flags;
        bool opens;
        const char* refused;  // refusal(), where the rule itself refuses it
    } cases[] = {
        {"/dev/urandom", O_RDONLY, true, nullptr},
        {"/dev/zero", O_RDONLY, false, nullptr},  // taken for a directory SQLite syncs: ENOTDIR
        {link.string(), O_RDONLY, false, nullptr},
        {"/dev/urandom", O_RDWR | O_NOFOLLOW, false, "/dev/urandom is a character device"},
        {dir.path().string(), O_RDONLY, true, nullptr},
        {own.string(), O_RDWR | O_NOFOLLOW, true, nullptr},
        {theirs.string(), O_RDWR | O_NOFOLLOW, !other_user,
         other_user ? "theirs.db is another user's file (uid 65534)" : nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.flags));
        errno = 0;
        const int fd = open_call(c.path.c_str(), c.flags, 0);
        const int err = errno;
        EXPECT_EQ(fd >= 0, c.opens);
        if (fd >= 0) {
            EXPECT_GT(fd, STDERR_FILENO);
            ::close(fd);
        }
        if (c.refused) {
            EXPECT_EQ(err, plat::sqlite_files::kRefused);
            EXPECT_NE(plat::sqlite_files::refusal().find(c.refused), std::string::npos)
                << plat::sqlite_files::refusal();
        }
    }
}

}  // namespace
