// The data directory's names, as a player's files and an older version's carry them: the table that
// every maker reads, pinned here name by name (a renamed file would leave the player's store
// behind), and the names files are set aside under, made and read by one type.
#include "platform/services/data_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/store/aside_name.h"

namespace {

namespace data_files = plat::data_files;
using data_files::DataFile;
using plat::AsideName;

// Pins the data directory's file names as literals and checks names of files set aside in both
// directions. The first test compares a table of enum values with the strings they must give. The
// second parses file names against a store path, compares the fields, and builds the path again
// from the parsed value. Each test has its own table and shares no state with the other.
TEST(DataFiles, TheTableNamesEachFileAsTheDataDirectoryHoldsIt) {
    const struct {
        DataFile file;
        const char* name;
    } cases[] = {
        {DataFile::Store, "darkchess.db"},
        {DataFile::StoreWal, "darkchess.db-wal"},
        {DataFile::StoreShm, "darkchess.db-shm"},
        {DataFile::StoreJournal, "darkchess.db-journal"},
        {DataFile::StoreCopy, "darkchess.db.new"},
        {DataFile::StoreWalId, "darkchess.db.wal-id"},
        {DataFile::StoreCorrupt, "darkchess.db.corrupt-"},
        {DataFile::StoreReplaced, "darkchess.db.replaced-"},
        {DataFile::Lock, "darkchess.lock"},
        {DataFile::Log, "darkchess.log"},
        {DataFile::LogBefore, "darkchess.log.1"},
        {DataFile::LogCut, "darkchess.log.cut"},
        {DataFile::Place, "window-place"},
        {DataFile::PlaceNew, "window-place.new"},
        {DataFile::Settings, "settings.ini"},
    };
    // With kCount as the last enumerator, a file added to the enum without a row here stops the
    // build instead of going untested.
    static_assert(std::size(cases) == static_cast<size_t>(DataFile::kCount), "a row a file");
    for (const auto& c : cases) EXPECT_EQ(data_files::name(c.file), c.name);
    // The suffix goes on the path that is passed in, so a store at /d/x.db gets /d/x.db-wal and
    // not the table's darkchess.db-wal.
    EXPECT_EQ(data_files::beside("/d/x.db", DataFile::StoreWal), "/d/x.db-wal") << "a store at another path";
}

// After the tag come the seconds, then an optional number, then an optional journal suffix. With
// no number n reads as 1, and with no suffix journal reads as Store: "1767000000-12-shm" gives 12
// and StoreShm. An explicit "-1" is refused, since one value would then have two spellings and
// path() can give back only one.
TEST(DataFiles, ANameSetAsideIsReadAsItWasMade) {
    const std::string store = "/d/darkchess.db";
    const struct {
        const char* file;
        std::optional<AsideName> read;
    } cases[] = {
        {"darkchess.db.replaced-1767000000",
         AsideName{DataFile::StoreReplaced, 1767000000, 1, DataFile::Store}},
        {"darkchess.db.replaced-1767000000-2",
         AsideName{DataFile::StoreReplaced, 1767000000, 2, DataFile::Store}},
        {"darkchess.db.replaced-1767000000-wal",
         AsideName{DataFile::StoreReplaced, 1767000000, 1, DataFile::StoreWal}},
        {"darkchess.db.replaced-1767000000-12-shm",
         AsideName{DataFile::StoreReplaced, 1767000000, 12, DataFile::StoreShm}},
        // Not names the game makes: left to whoever made them.
        {"darkchess.db.replaced-notes.txt", std::nullopt},
        {"darkchess.db.replaced-", std::nullopt},
        {"darkchess.db.replaced-1767000000-1", std::nullopt},
        {"darkchess.db.replaced-1767000000-wal.bak", std::nullopt},
        {"darkchess.db.replaced-1767000000-2-", std::nullopt},
        {"darkchess.db.replaced- 1767000000", std::nullopt},
        {"darkchess.db.replaced-01767000000-wal", std::nullopt},  // a leading zero
        {"darkchess.db.replaced-1767000000-02", std::nullopt},
        {"darkchess.db.replaced-+1767000000", std::nullopt},
        {"other.db.replaced-1767000000", std::nullopt},
        {"darkchess.db.corrupt-1767000000", std::nullopt},  // another tag
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::optional<AsideName> read = AsideName::parse(store, DataFile::StoreReplaced, c.file);
        // A mismatch leaves the test here, so past the next line both optionals hold a value and
        // may be dereferenced.
        ASSERT_EQ(read.has_value(), c.read.has_value());
        if (!read) continue;
        EXPECT_EQ(read->seconds, c.read->seconds);
        EXPECT_EQ(read->n, c.read->n);
        EXPECT_EQ(read->journal, c.read->journal);
        // parse() got the bare file name, so the directory has to come from the store path. A
        // number of 1 must be left out again.
        EXPECT_EQ(read->path(store), "/d/" + std::string(c.file)) << "made as it is read";
    }
}

}  // namespace
