#pragma once
// The names of the data directory's files, written once. The code that makes a file takes its name
// from here, and so does the start's tightening of what an older version left readable. Of the
// tests, tests/platform/data_files_test.cpp pins every name as a player's data directory holds it
// (a renamed file would leave the player's store behind); those that go over every file take the
// names from here; the others spell the one file they stand for, as the player sees it.
// A file named after another (the store's journals, the log's run before) is that file's name and
// a part: a store or a log at another path (a test's) gets its side files by the same parts.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace plat::data_files {

enum class DataFile : uint8_t {
    Store,
    StoreWal,
    StoreShm,
    StoreJournal,
    StoreCopy,
    StoreWalId,
    StoreCorrupt,
    StoreReplaced,
    Lock,
    Log,
    LogBefore,
    LogCut,
    Place,
    PlaceNew,
    Settings,
    kCount
};

struct Entry {
    DataFile file;
    // The whole name; for a file named after another (`of`), what follows that file's name.
    std::string_view part;
    DataFile of = DataFile::kCount;
    // The start of the names a file is set aside under ("<name><time>[-<n>][<journal part>]").
    bool aside = false;
    // The game makes it (or SQLite does, for the store): the player's alone, tightened at the start.
    // The others it only reads.
    bool made = true;
};

using enum DataFile;

// The store's journals are SQLite's own names: it makes them, and no entry here can rename them.
inline constexpr std::array<Entry, static_cast<size_t>(DataFile::kCount)> kEntries = {{
    {Store, "darkchess.db"},
    {StoreWal, "-wal", Store},
    {StoreShm, "-shm", Store},
    {StoreJournal, "-journal", Store},
    {StoreCopy, ".new", Store},
    {StoreWalId, ".wal-id", Store},
    {StoreCorrupt, ".corrupt-", Store, true},
    {StoreReplaced, ".replaced-", Store, true},
    {Lock, "darkchess.lock"},
    {Log, "darkchess.log"},
    {LogBefore, ".1", Log},
    {LogCut, ".cut", Log},
    {Place, "window-place"},
    {PlaceNew, ".new", Place},
    {Settings, "settings.ini", DataFile::kCount, false, false},
}};

constexpr bool in_order() {
    for (size_t i = 0; i < kEntries.size(); ++i)
        if (static_cast<size_t>(kEntries[i].file) != i) return false;
    return true;
}
static_assert(in_order(), "kEntries holds one entry a DataFile, in its order");

constexpr const Entry& entry(DataFile f) {
    return kEntries[static_cast<size_t>(f)];
}

// What follows the name of the file `f` is named after ("-wal"); its whole name for one named alone.
constexpr std::string_view part(DataFile f) {
    return entry(f).part;
}

// The whole name in the data directory ("darkchess.db-wal"; "darkchess.db.replaced-" for an aside).
std::string name(DataFile f);

// The file `f` beside `base`, the file it is named after ("x.db" -> "x.db-wal").
std::filesystem::path beside(const std::filesystem::path& base, DataFile f);

// Makes the data directory `dir` and every missing directory above it, the player's alone (0700, as
// the XDG base-directory rule asks). False with `said`, the sentence that says why not and how the
// run goes on ("cannot create the data directory DIR: why; playing on in memory, ...").
bool make_dir(const std::filesystem::path& dir, std::string& said);

// The store's journals, as SQLite names them after the store.
inline constexpr std::array<DataFile, 3> kJournals = {StoreWal, StoreShm, StoreJournal};

}  // namespace plat::data_files
