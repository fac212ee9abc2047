// The start's repair of an unreadable store under a kill at each of its steps: a child starts on the
// store, traced, and is killed just before its n-th call that changes a file, for every n until it
// ends by itself. After every kill the next start holds the player's games at the path. So on a file
// system that refuses hard links (FAT), and on one that refuses a rename that never replaces too
// (exFAT through FUSE): the child's calls are refused as such a file system refuses them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/log.h"
#include "platform/store/pref_store.h"

#include "tests/platform/store_fixture.h"
#include "tests/platform/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using namespace store_fixture;
using testing_support::TempDir;

// The calls that change a file, a name or what reaches the disk; an open only where it creates.
const std::vector<uint32_t>& changing_calls() {
    static const std::vector<uint32_t> calls = {
        SYS_write,     SYS_pwrite64,  SYS_writev,   SYS_pwritev, SYS_pwritev2,  SYS_renameat,
        SYS_renameat2, SYS_linkat,    SYS_unlinkat, SYS_fsync,   SYS_fdatasync, SYS_ftruncate,
        SYS_truncate,  SYS_fallocate, SYS_fchmod,   SYS_openat,
#ifdef SYS_rename
        SYS_rename,    SYS_link,      SYS_unlink,   SYS_open,
#endif
    };
    return calls;
}

bool creates(uint64_t nr, const uint64_t* args) {
#ifdef SYS_open
    if (nr == SYS_open) return (args[1] & O_CREAT) != 0;
#endif
    return nr != SYS_openat || (args[2] & O_CREAT) != 0;
}

// What the file system refuses: nothing; hard links (FAT, a USB stick: link(2) fails with EPERM); or
// hard links and a rename that never replaces (exFAT through FUSE: renameat2 with flags, EINVAL).
enum class Refuses { Nothing, Links, LinksAndNoReplace };

// In the child, for good: the calls `refuses` names fail as that file system fails them, and, where
// `trace`, every other call of changing_calls() stops for the tracer first (seccomp's
// SECCOMP_RET_TRACE); the others run untraced.
bool filter_calls(Refuses refuses, bool trace) {
    const sock_filter load_nr = BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr));
    std::vector<sock_filter> code = {load_nr};
    const auto fail = [&](uint32_t nr, int err) {
        code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr, 0, 1));
        code.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<uint32_t>(err)));
    };
    if (refuses != Refuses::Nothing) {
        fail(SYS_linkat, EPERM);
#ifdef SYS_link
        fail(SYS_link, EPERM);
#endif
    }
    if (refuses == Refuses::LinksAndNoReplace) {
        // renameat2's flags, the low half of its fifth argument: refused unless 0.
        const uint32_t flags = offsetof(seccomp_data, args) + 4 * sizeof(uint64_t) +
                               (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 4 : 0);
        code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat2, 0, 4));
        code.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, flags));
        code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 1, 0));
        code.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL));
        code.push_back(load_nr);
    }
    const std::vector<uint32_t>& calls = changing_calls();
    const auto n = static_cast<unsigned char>(trace ? calls.size() : 0);
    for (unsigned char i = 0; i < n; ++i)
        code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, calls[i], static_cast<unsigned char>(n - i), 0));
    code.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    code.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE));
    const sock_fprog prog{static_cast<unsigned short>(code.size()), code.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog) == 0;
}

enum class Ran { Killed, Ended, Untraced };

// Runs `run` in a child that the test traces, on a file system that refuses `refuses`, killed
// (SIGKILL, so the call never runs) just before its `nth` call that changes a file: Killed; Ended
// when it made fewer and ended by itself; Untraced where it cannot be traced here.
Ran killed_before(int nth, Refuses refuses, const std::function<void()>& run) {
    const pid_t pid = fork();
    if (pid < 0) return Ran::Untraced;
    if (pid == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(3);
        raise(SIGSTOP);
        if (!filter_calls(refuses, true)) _exit(3);
        run();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFSTOPPED(status)) return Ran::Untraced;
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESECCOMP | PTRACE_O_EXITKILL);
    int seen = 0, signal = 0;
    for (;;) {
        ptrace(PTRACE_CONT, pid, nullptr, signal);
        signal = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status))
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ran::Ended : Ran::Untraced;
        if (status >> 8 != (SIGTRAP | (PTRACE_EVENT_SECCOMP << 8))) {
            signal = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0 ||
            info.op != PTRACE_SYSCALL_INFO_SECCOMP) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return Ran::Untraced;
        }
        if (creates(info.seccomp.nr, info.seccomp.args) && ++seen == nth) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return Ran::Killed;
        }
    }
}

std::string said(const plat::Log& log) {
    std::string out;
    for (const auto& l : log.lines()) out += l.text + "\n";
    return out;
}

// The next start, on the same file system: whether the store opened, its games and points, and
// what it said.
struct Next {
    bool open = false;
    int64_t games = 0, points = 0;
    std::string words;
};

Next next_start(const fs::path& db, Refuses refuses) {
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        if (!filter_calls(refuses, false)) _exit(3);
        plat::Log log;
        std::string told;
        {
            plat::PrefStore s;
            const bool open = s.open(db, log);
            told = std::to_string(open) + " " + std::to_string(s.get_int("RC_H_manyToplay")) + " " +
                   std::to_string(s.get_int("Player_SC")) + "\n";
        }
        told += said(log);
        (void)!write(out[1], told.data(), told.size());
        _exit(0);
    }
    close(out[1]);
    std::string told;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) told.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    Next next;
    std::istringstream in(told);
    int open = 0;
    in >> open >> next.games >> next.points;
    next.open = open == 1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::getline(in, next.words);
    next.words.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return next;
}

// The store's files as they stand in `dir`, by name.
std::map<std::string, std::string> files_in(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& f : fs::directory_iterator(dir)) out[f.path().filename().string()] = slurp(f.path());
    return out;
}

// A store the start finds unreadable, whose progress is carried: its bests' index broken (300
// bests), its stored games in its own -wal alone (11, the database says 7); or its keys' own index
// broken (606 keys, 7 games, no bests).
struct Malformed {
    const char* name;
    std::function<void(const fs::path& db)> make;
    int64_t games;
    size_t keys;
    int64_t bests;  // -1: none
};

void bests_broken_games_in_its_wal(const fs::path& db) {
    seed_malformed_bests(db);
    // Left as a kill leaves it: the -wal and its -shm beside the file, the -wal not emptied into it.
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    exec_ok(h, "PRAGMA wal_autocheckpoint=0");
    exec_ok(h, "UPDATE prefs SET ival = 11 WHERE key = 'RC_H_manyToplay'");
    const std::map<std::string, std::string> open = files_in(db.parent_path());
    sqlite3_close(h);
    for (const auto& [name, bytes] : open) std::ofstream(db.parent_path() / name, std::ios::binary) << bytes;
    ASSERT_TRUE(fs::exists(db.string() + "-wal"));
}

// A kill at any step of the start on an unreadable store (the child starts, counts a game and
// flushes it): the next start holds the player's games at the path, as many as were stored or one
// more, every key and best carried, and sets nothing of the player's aside as another's. A start
// after one that was stopped before the fresh store took the path says where the file went. Alike
// where the file system refuses hard links, or a rename that never replaces as well.
TEST(StoreRepair, AKillAtAnyStepOfTheRepairLosesNoGame) {
    const Malformed cases[] = {
        {"its bests' index broken, its games in its -wal", bests_broken_games_in_its_wal, 11, kPlayer.size(),
         300},
        {"its keys' index broken", [](const fs::path& db) { seed_malformed_store(db); }, 7,
         kPlayer.size() + 600, -1},
    };
    const struct {
        const char* name;
        Refuses refuses;
    } systems[] = {
        {"links", Refuses::Nothing},
        {"no links (FAT)", Refuses::Links},
        {"no links, no rename that never replaces (exFAT through FUSE)", Refuses::LinksAndNoReplace},
    };
    for (const auto& system : systems)
        for (const Malformed& c : cases) {
            SCOPED_TRACE(std::string(system.name) + ": " + c.name);
            std::map<std::string, std::string> before;
            {
                TempDir seed;
                c.make(seed.path() / "darkchess.db");
                before = files_in(seed.path());
            }
            // In memory where the system has a directory for it: the calls killed are the same, and a
            // sync there costs nothing.
            std::error_code ec;
            const fs::path memory =
                access("/dev/shm", W_OK | X_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path(ec);
            int kills = 0;
            int64_t counted = c.games;
            for (int nth = 1;; ++nth) {
                SCOPED_TRACE("killed before the call " + std::to_string(nth));
                TempDir dir(memory);
                const fs::path db = dir.path() / "darkchess.db";
                for (const auto& [name, bytes] : before)
                    std::ofstream(dir.path() / name, std::ios::binary) << bytes;
                const Ran ran = killed_before(nth, system.refuses, [&] {
                    plat::Log log;
                    plat::PrefStore s;
                    if (!s.open(db, log)) _exit(5);
                    s.set_int("RC_H_manyToplay", s.get_int("RC_H_manyToplay") + 1);
                    s.flush();
                });
                if (ran == Ran::Untraced) GTEST_SKIP() << "the child cannot be traced here";
                const Next next = next_start(db, system.refuses);
                const std::string& words = next.words;
                ASSERT_TRUE(next.open) << words;
                // The child's game, once its flush was committed, is replayed from its -wal at every
                // later kill.
                EXPECT_TRUE(next.games == counted || next.games == c.games + 1) << next.games << "\n"
                                                                                << words;
                if (ran == Ran::Ended) {
                    EXPECT_EQ(next.games, c.games + 1);
                }
                counted = std::max(counted, next.games);
                EXPECT_EQ(next.points, 5000);
                if (words.find("store:") != std::string::npos) {
                    EXPECT_NE(words.find("moved it to " + db.string() + ".corrupt-"), std::string::npos)
                        << words;
                }
                EXPECT_EQ(read_store(db).size(), kPlayer.size());
                sqlite3* h = nullptr;
                ASSERT_EQ(sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
                sqlite3_stmt* st = nullptr;
                ASSERT_EQ(sqlite3_prepare_v2(h, "SELECT count(*) FROM prefs", -1, &st, nullptr), SQLITE_OK);
                ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
                EXPECT_EQ(static_cast<size_t>(sqlite3_column_int64(st, 0)), c.keys);
                sqlite3_finalize(st);
                sqlite3_close(h);
                EXPECT_EQ(bests_in(db), c.bests);
                // The unreadable file kept once, nothing of the player's taken for another's, and no
                // fresh store left half made.
                int kept = 0;
                for (const auto& f : fs::directory_iterator(dir.path())) {
                    const std::string name = f.path().filename().string();
                    EXPECT_FALSE(name.starts_with("darkchess.db.replaced-")) << name << "\n" << words;
                    EXPECT_NE(name, "darkchess.db.new") << words;
                    kept += name.starts_with("darkchess.db.corrupt-") && !name.ends_with("-wal") &&
                            !name.ends_with("-shm") && !name.ends_with("-journal");
                }
                EXPECT_EQ(kept, 1) << words;
                if (ran == Ran::Ended) {
                    EXPECT_GT(kills, 10) << "the start's steps were each killed before";
                    break;
                }
                ++kills;
            }
        }
}

}  // namespace
