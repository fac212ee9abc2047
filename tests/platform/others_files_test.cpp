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
#include "platform/services/data_files.h"
#include "tests/platform/store_fixture.h"
#include "tests/platform/temp_dir.h"
#include "tests/support/file_seen.h"

namespace {

namespace fs = std::filesystem;

namespace data_files = plat::data_files;
using data_files::DataFile;
using store_fixture::kPlayer;
using store_fixture::Outcome;
using store_fixture::play;
using store_fixture::seed_store;
using testing_support::TempDir;
using testsupport::Seen;
using testsupport::seen;

constexpr uid_t kNeighbour = 65534;

// `says` with the path of the case's file in the place of each "%p".
std::string with_path(std::string says, const fs::path& path) {
    for (size_t at; (at = says.find("%p")) != std::string::npos;) says.replace(at, 2, path.string());
    return says;
}

TEST(OthersFiles, AnotherUsersFileAtAGameNameIsLeftAsItIsAndSaid) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    const struct {
        DataFile file;
        const char* says;
        plat::Keeping keeping;
    } cases[] = {
        {DataFile::Store,
         "cannot open %p: %p is another user's file (uid 65534), left as it is; playing on in memory",
         plat::Keeping::NoStore},
        {DataFile::StoreWal, "%p is another user's file (uid 65534), left as it is", plat::Keeping::NoStore},
        {DataFile::StoreShm, "%p is another user's file (uid 65534), left as it is", plat::Keeping::NoStore},
        {DataFile::StoreJournal, "%p is another user's file (uid 65534), left as it is",
         plat::Keeping::NoStore},
        {DataFile::Lock,
         "cannot lock %p: it is another user's file (uid 65534); a second game on this data directory would "
         "not be turned away",
         plat::Keeping::Kept},
        {DataFile::Log, "cannot write the log file %p: it is another user's file (uid 65534), left as it is",
         plat::Keeping::Kept},
        {DataFile::LogBefore,
         "cannot keep the lines before as %p (it is another user's file (uid 65534), left as it is)",
         plat::Keeping::Kept},
        {DataFile::Settings, "settings: %p is another user's file (uid 65534); the defaults are kept",
         plat::Keeping::Kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(data_files::name(c.file));
        TempDir tmp;
        const fs::path dir = tmp.path() / "shared", theirs = dir / data_files::name(c.file);
        const fs::path store = dir / data_files::name(DataFile::Store);
        fs::create_directories(dir);
        ::chmod(dir.c_str(), 01777);
        seed_store(store, kPlayer);
        std::ofstream(dir / data_files::name(DataFile::Log)) << "the player's run before\n";
        if (c.file == DataFile::Store) {
            fs::remove(store);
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
        const std::string says = with_path(c.says, theirs);
        EXPECT_NE(r.err.find(says), std::string::npos) << says << " in:\n" << r.err;
        EXPECT_EQ(keeping, c.keeping);
        // What others can do in the directory comes first.
        const size_t shared =
            r.err.find("the data directory " + dir.string() + " can be written by every user");
        EXPECT_LT(shared, r.err.find(says)) << r.err;
    }
}

}  // namespace
