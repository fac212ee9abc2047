// The repair of a store that cannot be read: the file set aside with its journals under a second
// name, a fresh store made beside it with what of it still reads whole (the carry), and the fresh
// store put at the path, so that the path names the unreadable file or the whole fresh store at
// every moment; a start that was stopped on the way is finished by the next.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace

bool StoreFile::repair(const std::string& why) {
    const std::string what = path_.string() + " is unreadable (" + why + ")";
    const auto cannot = [&](const std::string& words) {
        locked_ = false;
        report(true, what + words + "; playing on in memory, nothing of this run is kept");
        return false;
    };
    // The fresh store first, from the file where it lies with its journals: where the file system has
    // no links, the file leaves the path before the fresh store takes it, and a start stopped between
    // the two finds the fresh store whole (repair_before).
    const std::filesystem::path fresh = data_files::beside(path_, DataFile::StoreCopy);
    files::NewFile made;
    std::string carried, why_not;
    if (!write_fresh(fresh, path_, made, carried, why_not))
        return cannot(" and no fresh store can be made beside it: " + why_not + "; it is left as it is");
    // Kept for inspection, its journals with it.
    const std::filesystem::path aside = move_aside(
        DataFile::StoreCorrupt, true, [](DataFile) { return true; }, why_not, {}, true);
    if (aside.empty()) {
        files::discard(made);
        return cannot(" and cannot be moved aside: " + why_not);
    }
    return put_fresh(aside, made, what, carried);
}

StoreFile::Unfinished StoreFile::repair_before() const {
    struct stat st {};
    const bool there = ::lstat(path_.c_str(), &st) == 0;
    if (!there && errno != ENOENT) return {};
    if (there) {
        // The file has its second name, and still its name at the path.
        if (!S_ISREG(st.st_mode) || st.st_nlink < 2) return {};
        const files::FileId id = files::id_of(st);
        for (const Kept& k : kept(DataFile::StoreCorrupt))
            if (k.holds(DataFile::Store) && files::regular_file_id(k.name.base(path_)) == id)
                return {k.name.base(path_)};
        return {};
    }
    // Without links: the file renamed aside, the path naming nothing, and the fresh store, made before
    // the file got its name (a store written anew under the run that was stopped at that name is
    // later), whole at its own name.
    const std::filesystem::path fresh = data_files::beside(path_, DataFile::StoreCopy);
    const long long made = files::named_at(fresh);
    if (made == 0 || !files::regular_file_id(fresh).known()) return {};
    const std::vector<Kept> corrupt = kept(DataFile::StoreCorrupt);
    if (corrupt.empty() || !corrupt.front().holds(DataFile::Store) ||
        made > corrupt.front().kept_at() + 1'000'000'000)
        return {};
    const Reading r = reading(uri_path(fresh.string()), false);
    if (r.reads != Reads::Whole || !r.prefs) return {};
    return {corrupt.front().name.base(path_), true};
}

bool StoreFile::finish_repair(const Unfinished& u, const std::string& what) {
    const std::filesystem::path fresh = data_files::beside(path_, DataFile::StoreCopy);
    if (u.fresh_made) {
        // Made and flushed by the start that was stopped.
        files::NewFile made{.name = fresh, .id = files::regular_file_id(fresh)};
        return put_fresh(u.aside, made, what, held_in(fresh));
    }
    // Made anew from the file set aside, with the journals still at the path.
    std::string why, carried;
    files::NewFile made;
    if (!journals_follow(u.aside, why) || !write_fresh(fresh, u.aside, made, carried, why)) {
        return no_fresh_store(u.aside, what, why);
    }
    return put_fresh(u.aside, made, what, carried);
}

bool StoreFile::put_fresh(const std::filesystem::path& aside, files::NewFile& made, const std::string& what,
                          const std::string& carried) {
    std::string why;
    // Onto the path only while it still names the unreadable file (or nothing: where the file system
    // has no links, or the file was removed meanwhile), no journal of that file left at the path to be
    // read as the fresh store's.
    if (journals_follow(aside, why)) {
        const files::FileId file = files::regular_file_id(aside);
        const bool named = file.known() && files::regular_file_id(path_) == file;
        const files::Replaced r =
            files::put_in_place(made, path_, named ? files::Rename::Checked : files::Rename::NoReplace, file);
        if (r.ok()) {
            report(true,
                   what + "; moved it to " + aside.string() + " and started a fresh store" +
                       (carried.empty() ? std::string() : ", with what of it still reads whole: " + carried));
            return true;
        }
        why = r.failed == files::Replaced::Failed::Rename
                  ? "cannot put " + made.name.string() + " in its place: " + r.why
                  : r.why;
        // Another file at the path: the fresh store is not put there later either.
        if (r.failed == files::Replaced::Failed::Taken && !files::vacant(path_)) files::discard(made);
    }
    // Where the path names nothing, the fresh store stays whole at its own name for the next start.
    if (made.fd >= 0) ::close(made.fd);
    made.fd = -1;
    return no_fresh_store(aside, what, why);
}

bool StoreFile::no_fresh_store(const std::filesystem::path& aside, const std::string& what,
                               const std::string& why) {
    locked_ = false;
    report(true, what + "; moved it to " + aside.string() + ", but cannot start a fresh store: " + why +
                     "; playing on in memory, nothing of this run is kept");
    return false;
}

bool StoreFile::journals_follow(const std::filesystem::path& aside, std::string& why) const {
    return move_aside(
               DataFile::StoreCorrupt, false, [](DataFile) { return true; }, why, aside.string()) == aside;
}

bool StoreFile::write_fresh(const std::filesystem::path& fresh, const std::filesystem::path& file,
                            files::NewFile& made, std::string& carried, std::string& why) {
    // Its journal is kept in memory, so that a crash leaves nothing of it beside it.
    return sqlite_files::write_new(fresh, made, why, [&](std::string& why_not) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE, sqlite_files::vfs());
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF", nullptr, nullptr,
                              nullptr);
        if (rc == SQLITE_OK) rc = make_table(db);
        if (rc == SQLITE_OK) carried = carry_from(db, file);
        why_not = "cannot write " + fresh.string() + ": " + reason(db, rc);
        sqlite3_close(db);
        return rc == SQLITE_OK;
    });
}

std::string StoreFile::carry_from(sqlite3* db, const std::filesystem::path& file) {
    // Read as it stands, with its own -wal, and changed in nothing but the -shm a read makes where
    // none stood beside it (SQLite's index of the -wal, made anew from the -wal), taken back.
    const std::filesystem::path shm = data_files::beside(file, DataFile::StoreShm);
    const bool shm_kept = !files::vacant(shm);
    sqlite3* from = nullptr;
    const std::string uri = "file:" + uri_path(file.string()) + "?mode=ro";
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

std::string StoreFile::held_in(const std::filesystem::path& fresh) {
    sqlite3* db = nullptr;
    const std::string uri = "file:" + uri_path(fresh.string()) + "?mode=ro&immutable=1";
    std::string held, keys;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, sqlite_files::vfs()) ==
            SQLITE_OK &&
        first_row(db, "SELECT count(*) FROM prefs", &keys) == SQLITE_ROW && keys != "0")
        held = "its " + keys + " keys";
    for (const std::string_view table : kLeaderboardTables) {
        char* sql = sqlite3_mprintf("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = %Q",
                                    std::string(table).c_str());
        if (first_row(db, sql) == SQLITE_ROW)
            held += (held.empty() ? "its table " : ", and its table ") + std::string(table);
        sqlite3_free(sql);
    }
    sqlite3_close(db);
    return held;
}

}  // namespace plat
