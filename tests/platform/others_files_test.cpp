// A data directory that every user can write in (1777), where another user made a file at one of
// the game's names: the file is theirs to read, rewrite or lock, so the game never takes it for its
// own. It is left as it is (content, mode, owner), said with its path and owner, and the run goes on
// without it: the store in memory, the log or the guard against a second game left out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/host.h"
#include "tests/platform/store_fixture.h"
#include "tests/platform/temp_dir.h"
#include "tests/support/file_seen.h"

namespace {

namespace fs = std::filesystem;

using store_fixture::kPlayer;
using store_fixture::Outcome;
using store_fixture::play;
using store_fixture::seed_store;
using testing_support::TempDir;
using testsupport::Seen;
using testsupport::seen;

constexpr uid_t kNeighbour = 65534;

// `says` with the data directory in the place of each "%s".
std::string in_dir(std::string says, const fs::path& dir) {
    for (size_t at; (at = says.find("%s")) != std::string::npos;) says.replace(at, 2, dir.string());
    return says;
}

TEST(OthersFiles, AnotherUsersFileAtAGameNameIsLeftAsItIsAndSaid) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    const struct {
        const char* name;
        const char* says;
        plat::Keeping keeping;
    } cases[] = {
        {"darkchess.db",
         "cannot open %s/darkchess.db: %s/darkchess.db is another user's file (uid 65534), left as it is; "
         "playing on in memory",
         plat::Keeping::NoStore},
        {"darkchess.db-wal", "%s/darkchess.db-wal is another user's file (uid 65534), left as it is",
         plat::Keeping::NoStore},
        {"darkchess.db-shm", "%s/darkchess.db-shm is another user's file (uid 65534), left as it is",
         plat::Keeping::NoStore},
        {"darkchess.db-journal", "%s/darkchess.db-journal is another user's file (uid 65534), left as it is",
         plat::Keeping::NoStore},
        {"darkchess.lock",
         "cannot lock %s/darkchess.lock: it is another user's file (uid 65534); a second game on this data "
         "directory would not be turned away",
         plat::Keeping::Kept},
        {"darkchess.log",
         "cannot write the log file %s/darkchess.log: it is another user's file (uid 65534), left as it is",
         plat::Keeping::Kept},
        {"darkchess.log.1",
         "cannot keep the lines before as %s/darkchess.log.1 (it is another user's file (uid 65534), left as "
         "it is): %s/darkchess.log starts anew over them",
         plat::Keeping::Kept},
        {"settings.ini",
         "settings: %s/settings.ini is another user's file (uid 65534); the defaults are kept",
         plat::Keeping::Kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        const fs::path dir = tmp.path() / "shared", theirs = dir / c.name;
        fs::create_directories(dir);
        ::chmod(dir.c_str(), 01777);
        seed_store(dir / "darkchess.db", kPlayer);
        std::ofstream(dir / "darkchess.log") << "the player's run before\n";
        if (std::string(c.name) == "darkchess.db") {
            fs::remove(dir / "darkchess.db");
            seed_store(theirs, {{"Player_SC", 4321}});
        } else {
            std::ofstream(theirs) << "[ads]\ntheirs = 1\n";
        }
        ASSERT_EQ(::chown(theirs.c_str(), kNeighbour, kNeighbour), 0);
        ASSERT_EQ(::chmod(theirs.c_str(), 0666), 0);
        const Seen before = seen(theirs);

        plat::Keeping keeping = plat::Keeping::Kept;
        const Outcome r = play(
            dir, [&](plat::Engine& e) { keeping = plat::keeping_now(e); }, true);
        ASSERT_TRUE(r.installed) << r.err;
        EXPECT_EQ(seen(theirs), before) << "left as it is";
        const std::string says = in_dir(c.says, dir);
        EXPECT_NE(r.err.find(says), std::string::npos) << says << " in:\n" << r.err;
        EXPECT_EQ(keeping, c.keeping);
        // What others can do in the directory comes first.
        const size_t shared =
            r.err.find("the data directory " + dir.string() + " can be written by every user");
        EXPECT_LT(shared, r.err.find(says)) << r.err;
    }
}

}  // namespace
