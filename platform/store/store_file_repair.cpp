// The repair of a store that cannot be read: the file set aside with its journals under a second
// name, a fresh store made beside it with what of it still reads whole (the carry), and the fresh
// store put at the path, so that the path names the unreadable file or the whole fresh store at
// every moment; a start that was stopped on the way is finished by the next.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "platform/services/game_services.h"
#include "platform/services/log.h"
#include "platform/store/sqlite_calls.h"
#include "platform/store/sqlite_files.h"
#include "platform/store/store_file.h"

namespace plat {

using data_files::DataFile;
using sqlite_calls::exec;
using sqlite_calls::first_row;
using sqlite_calls::reason;
using sqlite_calls::uri_path;

namespace {

// The columns of this store's `prefs`, as a copy names them.
constexpr const char* kPrefsColumns = "key, kind, ival, sval";

// How a table of an unreadable store is read for the carry: whole, where it and its indexes pass
// SQLite's check of that table; or through the table alone where that check fails (an index broken):
// its indexes left out, every row read in the table's own order, which must rise throughout.
enum class Through : uint8_t { Checked, TableAlone };

// Copies every row of `table` of `from` into the same table of `to` (made from `from`'s own
// definition when `to` lacks it): `columns`, or all of them; read `through`. One savepoint: the table
// is copied whole or not at all. The rows copied, or -1.
int64_t copy_table(sqlite3* from, sqlite3* to, const std::string& table, const char* columns = nullptr,
                   Through through = Through::Checked) {
    const bool alone = through == Through::TableAlone;
    std::string check = "ok";
    char* sql = sqlite3_mprintf("PRAGMA integrity_check(\"%w\")", table.c_str());
    const int checked = alone ? SQLITE_ROW : first_row(from, sql, &check);
    sqlite3_free(sql);
    if (checked != SQLITE_ROW || check != "ok" || !exec(to, "SAVEPOINT carry")) return -1;
    const auto give_up = [&] {
        exec(to, "ROLLBACK TO carry");
        exec(to, "RELEASE carry");
        return int64_t{-1};
    };
    sql = sqlite3_mprintf("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = %Q", table.c_str());
    const bool there = first_row(to, sql) == SQLITE_ROW;
    sqlite3_free(sql);
    if (!there) {
        std::string create;
        sql = sqlite3_mprintf("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = %Q",
                              table.c_str());
        const int rc = first_row(from, sql, &create);
        sqlite3_free(sql);
        if (rc != SQLITE_ROW || !exec(to, create.c_str())) return give_up();
    }
    // Read alone, the row's place in the table comes first, and is not copied.
    const int first = alone ? 1 : 0;
    sqlite3_stmt* rows = nullptr;
    sql = sqlite3_mprintf(alone ? "SELECT _rowid_, %s FROM \"%w\" NOT INDEXED" : "SELECT %s FROM \"%w\"",
                          columns ? columns : "*", table.c_str());
    int rc = sqlite3_prepare_v2(from, sql, -1, &rows, nullptr);
    sqlite3_free(sql);
    sqlite3_stmt* put = nullptr;
    if (rc == SQLITE_OK) {
        std::string names, marks;
        for (int c = first; c < sqlite3_column_count(rows); ++c) {
            char* name = sqlite3_mprintf("\"%w\"", sqlite3_column_name(rows, c));
            names += (c > first ? ", " : "") + std::string(name);
            marks += c > first ? ", ?" : "?";
            sqlite3_free(name);
        }
        sql = sqlite3_mprintf("INSERT OR REPLACE INTO \"%w\"(%s) VALUES(%s)", table.c_str(), names.c_str(),
                              marks.c_str());
        rc = sqlite3_prepare_v2(to, sql, -1, &put, nullptr);
        sqlite3_free(sql);
    }
    int64_t n = 0, last = 0;
    while (rc == SQLITE_OK && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
        if (alone) {
            const int64_t at = sqlite3_column_int64(rows, 0);
            if (n > 0 && at <= last) rc = SQLITE_CORRUPT;
            last = at;
        }
        for (int c = first; c < sqlite3_column_count(rows); ++c)
            sqlite3_bind_value(put, c - first + 1, sqlite3_column_value(rows, c));
        if (rc == SQLITE_ROW) rc = sqlite3_step(put) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
        sqlite3_reset(put);
        ++n;
    }
    sqlite3_finalize(rows);
    sqlite3_finalize(put);
    if (rc != SQLITE_DONE || !exec(to, "RELEASE carry")) return give_up();
    return n;
}

// Makes what was renamed in `dir` last reach the disk.
void sync_dir(const std::filesystem::path& dir) {
    const int fd = files::open_nofollow(dir.empty() ? "." : dir, O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path StoreFile::move_unusable(const std::string& why) {
    // Not a store we can read: kept for inspection, its journals with it, and a fresh one started.
    std::string aside_why;
    const std::filesystem::path aside = move_aside(
        DataFile::StoreCorrupt, true, [](DataFile) { return true; }, aside_why, {}, true);
    if (aside.empty()) {
        locked_ = false;
        report(true, path_.string() + " is unreadable (" + why + ") and cannot be moved aside: " + aside_why +
                         "; playing on in memory, nothing of this run is kept");
    }
    return aside;
}

std::filesystem::path StoreFile::set_aside_before() const {
    struct stat st {};
    if (::lstat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink < 2) return {};
    const files::FileId id = files::id_of(st);
    for (const Kept& k : kept(DataFile::StoreCorrupt))
        if (k.holds(DataFile::Store) && files::regular_file_id(k.name.base(path_)) == id)
            return k.name.base(path_);
    return {};
}

bool StoreFile::write_fresh(const std::filesystem::path& fresh, const std::filesystem::path& aside,
                            files::FileId& id, std::string& carried, std::string& why) {
    // Its journal is kept in memory, so that a crash leaves nothing of it beside it.
    const int fd = sqlite_files::write_new(fresh, id, why, [&](std::string& why_not) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE, sqlite_files::vfs());
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF", nullptr, nullptr,
                              nullptr);
        if (rc == SQLITE_OK) rc = make_table(db);
        if (rc == SQLITE_OK) carried = carry_from(db, aside);
        why_not = "cannot write " + fresh.string() + ": " + reason(db, rc);
        sqlite3_close(db);
        return rc == SQLITE_OK;
    });
    if (fd < 0) return false;
    // Whole on the disk before it takes the path.
    const bool synced = ::fsync(fd) == 0;
    if (!synced) why = "cannot write " + fresh.string() + ": " + files::why(errno);
    ::close(fd);
    if (!synced) files::remove_if_still(fresh, id);
    return synced;
}

bool StoreFile::start_fresh(const std::filesystem::path& aside, const std::string& what) {
    std::string why, carried;
    const auto cannot = [&] {
        locked_ = false;
        report(true, what + "; moved it to " + aside.string() + ", but cannot start a fresh store: " + why +
                         "; playing on in memory, nothing of this run is kept");
        return false;
    };
    if (move_aside(
            DataFile::StoreCorrupt, false, [](DataFile) { return true; }, why, aside.string()) != aside)
        return cannot();
    const std::filesystem::path fresh = data_files::beside(path_, DataFile::StoreCopy);
    files::FileId id;
    if (!write_fresh(fresh, aside, id, carried, why)) return cannot();
    // Onto the path only while it still names the unreadable file (or, where the file system has no
    // links, nothing).
    const files::FileId at_path = files::regular_file_id(path_);
    if (!(at_path.known() ? at_path == files::regular_file_id(aside) : files::vacant(path_)))
        why = "another file was put at " + path_.string() + " meanwhile";
    else if (::rename(fresh.c_str(), path_.c_str()) != 0)
        why = "cannot put " + fresh.string() + " in its place: " + files::why(errno);
    else
        why.clear();
    if (!why.empty()) {
        files::remove_if_still(fresh, id);
        return cannot();
    }
    sync_dir(path_.parent_path());
    report(true, what + "; moved it to " + aside.string() + " and started a fresh store" +
                     (carried.empty() ? std::string() : ", with what of it still reads whole: " + carried));
    return true;
}

std::string StoreFile::carry_from(sqlite3* db, const std::filesystem::path& aside) {
    // Read as it was set aside, with its own -wal, and changed in nothing but the -shm a read makes
    // where none was kept with it (SQLite's index of the -wal, made anew from the -wal), taken back.
    const std::filesystem::path shm = data_files::beside(aside, DataFile::StoreShm);
    const bool shm_kept = !files::vacant(shm);
    sqlite3* from = nullptr;
    const std::string uri = "file:" + uri_path(aside.string()) + "?mode=ro";
    std::string carried;
    Shape shape = Shape::Missing;
    if (sqlite3_open_v2(uri.c_str(), &from, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, sqlite_files::vfs()) ==
            SQLITE_OK &&
        (sqlite3_db_config(from, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), prefs_shape(from, shape)) ==
            SQLITE_OK &&
        shape == Shape::Ours) {
        // Each table whole or not at all: read through the table alone where only its index is broken.
        const auto carry = [&](const std::string& table, const char* columns, bool& alone) {
            const int64_t rows = copy_table(from, db, table, columns);
            alone = rows < 0;
            return alone ? copy_table(from, db, table, columns, Through::TableAlone) : rows;
        };
        const std::string index_broken = " (its index is broken, and made anew)";
        bool alone = false;
        if (const int64_t keys = carry("prefs", kPrefsColumns, alone); keys >= 0)
            carried = "its " + std::to_string(keys) + " keys" +
                      (alone ? ", read through their table" + index_broken : std::string());
        // A table it does not hold fails its check, and is not copied.
        for (const std::string_view table : kLeaderboardTables)
            if (carry(std::string(table), nullptr, alone) >= 0)
                carried += (carried.empty() ? "its table " : ", and its table ") + std::string(table) +
                           (alone ? ", read through it" + index_broken : std::string());
    }
    sqlite3_close(from);
    if (!shm_kept) files::remove_if_still(shm, files::regular_file_id(shm));
    return carried;
}

}  // namespace plat
