// The start's repair of an unreadable store under a kill at each of its steps: a child starts on the
// store, traced, and is killed just before its n-th call that changes a file, for every n until it
// ends by itself. After every kill the next start holds the player's games at the path.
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
#include <map>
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

// In the child: every call of changing_calls() stops for the tracer first (seccomp's SECCOMP_RET_TRACE);
// the others run untraced.
bool stop_at_changing_calls() {
    const std::vector<uint32_t>& calls = changing_calls();
    const auto n = static_cast<unsigned char>(calls.size());
    std::vector<sock_filter> code = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (unsigned char i = 0; i < n; ++i)
        code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, calls[i], static_cast<unsigned char>(n - i), 0));
    code.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    code.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE));
    const sock_fprog prog{static_cast<unsigned short>(code.size()), code.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog) == 0;
}

enum class Ran { Killed, Ended, Untraced };

// Runs `run` in a child that the test traces, killed (SIGKILL, so the call never runs) just before
// its `nth` call that changes a file: Killed; Ended when it made fewer and ended by itself; Untraced
// where it cannot be traced here.
Ran killed_before(int nth, const std::function<void()>& run) {
    const pid_t pid = fork();
    if (pid < 0) return Ran::Untraced;
    if (pid == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(3);
        raise(SIGSTOP);
        if (!stop_at_changing_calls()) _exit(3);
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
// more, every key and best carried, and sets nothing of the player's aside as another's. A start after one
// that was stopped before the fresh store took the path says where the file went.
TEST(StoreRepair, AKillAtAnyStepOfTheRepairLosesNoGame) {
    const Malformed cases[] = {
        {"its bests' index broken, its games in its -wal", bests_broken_games_in_its_wal, 11, kPlayer.size(),
         300},
        {"its keys' index broken", [](const fs::path& db) { seed_malformed_store(db); }, 7,
         kPlayer.size() + 600, -1},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> before;
        {
            TempDir seed;
            c.make(seed.path() / "darkchess.db");
            before = files_in(seed.path());
        }
        // In memory where the system has a directory for it: the calls killed are the same, and a sync
        // there costs nothing.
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
            const Ran ran = killed_before(nth, [&] {
                plat::Log log;
                plat::PrefStore s;
                if (!s.open(db, log)) _exit(5);
                s.set_int("RC_H_manyToplay", s.get_int("RC_H_manyToplay") + 1);
                s.flush();
            });
            if (ran == Ran::Untraced) GTEST_SKIP() << "the child cannot be traced here";
            plat::Log log;
            {
                plat::PrefStore s;
                ASSERT_TRUE(s.open(db, log)) << said(log);
                // The child's game, once its flush was committed, is replayed from its -wal at every
                // later kill.
                const int64_t games = s.get_int("RC_H_manyToplay");
                EXPECT_TRUE(games == counted || games == c.games + 1) << games << "\n" << said(log);
                if (ran == Ran::Ended) EXPECT_EQ(games, c.games + 1);
                counted = std::max(counted, games);
                EXPECT_EQ(s.get_int("Player_SC"), 5000);
            }
            const std::string words = said(log);
            if (words.find("store:") != std::string::npos)
                EXPECT_NE(words.find("moved it to " + db.string() + ".corrupt-"), std::string::npos) << words;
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
            // The unreadable file kept once, and nothing of the player's taken for another's.
            int kept = 0;
            for (const auto& f : fs::directory_iterator(dir.path())) {
                const std::string name = f.path().filename().string();
                EXPECT_FALSE(name.starts_with("darkchess.db.replaced-")) << name << "\n" << words;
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
