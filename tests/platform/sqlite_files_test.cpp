// The open rule every file SQLite opens for the store is under: SQLite's random source passes it,
// and nothing else that the rule refused before does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/sqlite_files.h"
#include "tests/platform/temp_dir.h"
#include "tests/support/random_source.h"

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

// A FIFO at /dev/urandom (a broken chroot's, a container image's) is refused without waiting for a
// writer: SQLite seeds its generator from the time and the process id instead (12 bytes), and the
// store opens, takes the WAL and writes as ever, no error said. Run in a child of its own mount
// namespace; within 10 s, or the open waited.
TEST(SqliteFiles, AFifoAtTheRandomSourceIsRefusedWithoutWaiting) {
    testing_support::TempDir dir;
    const std::filesystem::path fifo = dir.path() / "urandom";
    if (!testsupport::random_source_can_be_replaced(fifo))
        GTEST_SKIP() << "cannot put a FIFO at /dev/urandom: a mount namespace needs root";
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(out[0]);
        std::string said;
        const auto say = [&](const std::string& what) { said += what + "\n"; };
        if (!testsupport::fifo_at_random_source(fifo)) _exit(1);
        sqlite3_vfs* unix_vfs = sqlite3_vfs_find("unix");
        const char* vfs = plat::sqlite_files::vfs();
        const auto open_call = reinterpret_cast<OpenCall>(unix_vfs->xGetSystemCall(unix_vfs, "open"));
        errno = 0;
        const int fd = open_call("/dev/urandom", O_RDONLY, 0);
        say("open " + std::to_string(fd) + (errno == plat::sqlite_files::kRefused ? " refused: " : " ") +
            plat::sqlite_files::refusal());
        std::array<char, 256> seed{};
        say("seeded with " + std::to_string(unix_vfs->xRandomness(unix_vfs, 256, seed.data())));
        sqlite3_randomness(0, nullptr);  // seeded anew at its next use: the WAL's salts below
        sqlite3* db = nullptr;
        const std::string db_path = (dir.path() / "s.db").string();
        int rc = sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
        for (const char* sql : {"PRAGMA journal_mode=WAL", "CREATE TABLE t(x)", "INSERT INTO t VALUES(1)"})
            if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        say("store " + std::string(rc == SQLITE_OK ? "written" : sqlite3_errmsg(db)));
        std::error_code ec;
        const auto wal = std::filesystem::file_size(dir.path() / "s.db-wal", ec);
        say(!ec && wal > 0 ? "-wal written" : "no -wal");
        sqlite3_close(db);
        _exit(::write(out[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 2);
    }
    ::close(out[1]);
    std::string said;
    pollfd p{out[0], POLLIN, 0};
    char buf[512];
    // Read to the end, which comes as the child ends (it closes the pipe on its way out, a moment
    // before it can be waited for): only a child still silent after 10 s is held.
    bool ended = false;
    for (ssize_t n = 1; n > 0 && ::poll(&p, 1, 10'000) == 1;) {
        n = ::read(out[0], buf, sizeof buf);
        if (n > 0) said.append(buf, static_cast<size_t>(n));
        ended = n == 0;
    }
    ::close(out[0]);
    int status = 0;
    if (ended) {
        waitpid(pid, &status, 0);
    } else {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "held for 10 s by the FIFO; said: " << said;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(said,
              "open -1 refused: /dev/urandom is not a character device\n"
              "seeded with 12\n"
              "store written\n"
              "-wal written\n");
}

}  // namespace
