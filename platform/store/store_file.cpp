// The store's file opened and checked, read, written and closed.
#include "platform/store/store_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/services/log.h"
#include "platform/store/sqlite_calls.h"
#include "platform/store/sqlite_files.h"

namespace plat {

using data_files::DataFile;
using sqlite_calls::exec;
using sqlite_calls::first_row;
using sqlite_calls::is_busy;
using sqlite_calls::is_unusable;
using sqlite_calls::reason;
using sqlite_calls::uri_path;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL,"  // 1 integer, 2 text
    "  ival INTEGER NOT NULL DEFAULT 0,"
    "  sval TEXT NOT NULL DEFAULT '')";

// The files a connection opens by name, and the store notes: the database, its WAL and the WAL's
// shared memory.
constexpr DataFile kOpened[] = {DataFile::Store, DataFile::StoreWal, DataFile::StoreShm};

// At start a moment's wait lets another program's brief write finish.
constexpr int kOpenWaitMs = 1000;

// The journal's bounds: SQLite's own default lets the -wal grow to some 4 MB (a checkpoint every
// 1000 pages) beside a store of a few dozen KB, more than a nearly full disk may hold. A checkpoint
// every 64 pages, and the -wal cut back to 256 KiB once it has been emptied, keep it within a
// quarter of a MiB.
constexpr int kCheckpointPages = 64;
constexpr int kJournalBytes = 256 * 1024;

// Up to this size a store is checked whole at the start (SQLite's integrity check, its indexes
// against their tables): a store of the game's own, 65536 keys at most, takes some 4 MiB and is
// checked in tens of milliseconds. A larger file, none of the game's making, gets the quick check,
// which leaves the indexes out, in a third of the time.
constexpr int64_t kWholeCheckBytes = 8 << 20;

// One row's kind and value from columns `col` .. `col` + 2 of `st`, under the name `key`.
StoreFile::Row row_at(sqlite3_stmt* st, int col, std::string_view key) {
    StoreFile::Row r{key};
    r.text = sqlite3_column_int(st, col) == 2;
    if (r.text) {
        const unsigned char* t = sqlite3_column_text(st, col + 2);
        r.sval = t ? reinterpret_cast<const char*>(t) : "";
    } else {
        r.ival = sqlite3_column_int64(st, col + 1);
    }
    return r;
}

// Why a file SQLite cannot write is so: on a read-only file system, the system's word for it (SQLite's
// own reason is that of its last try, the shared memory file it then looked for: "No such file or
// directory"); a file of the player's in a directory the player cannot write (another user's), where
// SQLite cannot make its journals, "Permission denied" (SQLite says "attempt to write a readonly
// database"); else `sqlite_why`.
std::string why_unwritable(const std::filesystem::path& path, const std::string& sqlite_why) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == EROFS) return std::strerror(EROFS);
        return sqlite_why;
    }
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
    if (::faccessat(AT_FDCWD, dir.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        return std::strerror(EACCES);
    return sqlite_why;
}

}  // namespace

int StoreFile::check_db(sqlite3* db, std::string& first, bool* whole) {
    std::string pages, page_size;
    int rc = first_row(db, "PRAGMA page_count", &pages);
    if (rc == SQLITE_ROW) rc = first_row(db, "PRAGMA page_size", &page_size);
    if (rc != SQLITE_ROW) return rc;
    const bool all = std::stoll(pages) * std::stoll(page_size) <= kWholeCheckBytes;
    if (whole) *whole = all;
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, all ? "PRAGMA integrity_check" : "PRAGMA quick_check", -1, &st, nullptr);
    // Its faults come a row each, and a row may hold many, a line each under "*** in database main
    // ***": said on one line, the first fault and how many more it found.
    std::string fault;
    size_t faults = 0;
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    for (int step = rc, rows = 0; step == SQLITE_ROW; step = sqlite3_step(st)) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        const std::string row = t ? reinterpret_cast<const char*>(t) : "";
        if (rows++ == 0) first = row;
        for (size_t at = 0; at <= row.size();) {
            const size_t end = std::min(row.find('\n', at), row.size());
            if (const std::string line = row.substr(at, end - at); !line.empty() && !line.starts_with("*** "))
                if (faults++ == 0) fault = line;
            at = end + 1;
        }
    }
    sqlite3_finalize(st);
    if (faults > 1)
        first = fault + "; and " + std::to_string(faults - 1) + " more";
    else if (faults == 1)
        first = fault;
    return rc;
}

int StoreFile::prefs_shape(sqlite3* db, Shape& shape) {
    // Whether the `prefs` table is this store's: the four columns, `key` the primary key, and no
    // other column that an insert of those four would leave without a value.
    std::string type;
    int rc = first_row(db, "SELECT type FROM sqlite_master WHERE name = 'prefs'", &type);
    if (rc == SQLITE_DONE) {
        shape = Shape::Missing;
        return SQLITE_OK;
    }
    if (rc != SQLITE_ROW) return rc;
    shape = Shape::Foreign;
    if (type != "table") return SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    int ours = 0;
    bool other_required = false, key_pk = false;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* n = sqlite3_column_text(st, 1);
        const std::string_view name = n ? reinterpret_cast<const char*>(n) : "";
        const bool pk = sqlite3_column_int(st, 5) != 0;
        if (name == "key" || name == "kind" || name == "ival" || name == "sval") {
            ++ours;
            if (name == "key")
                key_pk = pk;
            else if (pk)
                other_required = true;
        } else if (pk || (sqlite3_column_int(st, 3) != 0 && sqlite3_column_type(st, 4) == SQLITE_NULL)) {
            other_required = true;
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return rc;
    if (ours == 4 && key_pk && !other_required) shape = Shape::Ours;
    return SQLITE_OK;
}

int StoreFile::made_by_others(sqlite3* db, std::vector<std::string>& made) {
    sqlite3_stmt* st = nullptr;
    int rc =
        sqlite3_prepare_v2(db,
                           "SELECT type || ' ' || name FROM sqlite_master WHERE type IN ('trigger', 'view')"
                           " OR (type = 'index' AND sql IS NOT NULL)",
                           -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (const unsigned char* t = sqlite3_column_text(st, 0))
            made.emplace_back(reinterpret_cast<const char*>(t));
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int StoreFile::others_in(sqlite3* db, bool& fresh, std::string& why) {
    fresh = false;
    Shape shape = Shape::Missing;
    int rc = prefs_shape(db, shape);
    if (rc != SQLITE_OK) return rc;
    if (shape == Shape::Foreign) {
        why = "a database of another program: its table \"prefs\" is not this game's";
        return SQLITE_OK;
    }
    if (shape == Shape::Missing) {
        // An empty file is a new store; one that holds anything but no `prefs` is another program's.
        std::string things;
        rc = first_row(
            db, "SELECT group_concat(name, ', ') FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'", &things);
        if (rc != SQLITE_ROW) return rc;
        fresh = things.empty();
        if (!fresh)
            why = "a database of another program: it holds " + things +
                  ", and no table \"prefs\" of this game's";
        return SQLITE_OK;
    }
    // A trigger would run on the game's writes (one of another program's may delete every key).
    std::vector<std::string> made;
    if ((rc = made_by_others(db, made)) != SQLITE_OK) return rc;
    std::string things;
    for (const std::string& m : made) things += (things.empty() ? "" : ", ") + m;
    if (!things.empty())
        why = "a database of another program: it holds " + things + ", which this game does not make";
    return SQLITE_OK;
}

int StoreFile::make_table(sqlite3* db) {
    return sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
}

StoreFile::~StoreFile() {
    close();
}

void StoreFile::report(bool error, const std::string& line) const {
    if (log_) log_->write(error ? LogLevel::Error : LogLevel::Info, "store: " + line);
}

bool StoreFile::open(const std::filesystem::path& path, Log& log, const Reader& reader) {
    close();
    log_ = &log;
    path_ = path;
    wal_path_ = data_files::beside(path, DataFile::StoreWal).string();
    // The data directory and each one made on the way are the player's alone, as the host makes them.
    std::string why;
    if (const std::filesystem::path dir = path.parent_path();
        !dir.empty() && !data_files::make_dir(dir, why)) {
        report(true, why);
        return false;
    }
    return connect(kOpenWaitMs, reader);
}

bool StoreFile::retry_open(const Reader& reader) {
    if (!locked_) return db_ != nullptr;
    return connect(0, reader);
}

void StoreFile::forgo() {
    if (!locked_) return;
    locked_ = false;
    forgone_ = true;
    report(true,
           "playing on without " + path_.string() +
               ", which another program holds locked: it is left as it is, and nothing of this run is kept");
}

void StoreFile::close() {
    if (db_) close_db(false);
    for (const DataFile f : kOpened) sqlite_files::unwatch(full_name_of(f));
    locked_ = forgone_ = failing_ = refused_ = lost_ = wal_apart_ = false;
    kept_wal_.clear();
    kept_store_.clear();
    file_ = wal_ = shm_ = {};
}

StoreFile::Opened StoreFile::open_db(int wait_ms, std::string& why, bool read_only, const Checked* checked) {
    sqlite3* db = nullptr;
    const char* vfs = sqlite_files::vfs();
    // The files this connection opens are noted (note_file()).
    full_ = sqlite_files::full_name(path_);
    for (const DataFile f : kOpened) sqlite_files::watch(full_name_of(f));
    // Read-only, a medium that cannot be written is read without the WAL's shared memory file.
    const std::string uri = "file:" + uri_path(path_.string()) + "?mode=ro&immutable=1";
    int rc = read_only ? sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfs)
                       : sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
    if (rc != SQLITE_OK) {
        why = reason(db, rc);
        sqlite3_close(db);
        return Opened::Failed;
    }
    // Until the file is read whole, a close empties no journal into it: a file that turns out
    // unreadable is set aside as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite_calls::wait_for_locks(db, wait_ms);
    auto give_up = [&](Opened o, int code) {
        why = reason(db, code);
        sqlite3_close(db);
        return o;
    };
    // The look at the start's -wal made the open's check of the same two files a moment ago.
    const bool as_checked = !read_only && checked && checked->known() &&
                            Checked::of(path_.string()) == checked->store &&
                            Checked::of(wal_path_) == checked->wal;
    std::string check = "ok";
    rc = as_checked ? SQLITE_ROW : check_db(db, check);
    if (is_busy(rc)) return give_up(Opened::Busy, rc);
    if (is_unusable(rc)) return give_up(Opened::Unusable, rc);
    if (rc != SQLITE_ROW) return give_up(Opened::Failed, rc);
    if (check != "ok") {
        sqlite3_close(db);
        why = "integrity check: " + check;
        return Opened::Unusable;
    }
    bool fresh = false;
    std::string others;
    rc = others_in(db, fresh, others);
    if (is_busy(rc)) return give_up(Opened::Busy, rc);
    if (rc != SQLITE_OK) return give_up(Opened::Failed, rc);
    if (!others.empty()) {
        sqlite3_close(db);
        why = others;
        return Opened::Unusable;
    }
    if (fresh && read_only) return give_up(Opened::Failed, SQLITE_READONLY);
    if (fresh) {
        rc = make_table(db);
        if (is_busy(rc)) return give_up(Opened::Busy, rc);
        if (rc != SQLITE_OK) return give_up(Opened::Failed, rc);
    }
    if (!read_only) {
        // Kept as it is when another connection or a read-only file does not allow the change.
        exec(db, "PRAGMA journal_mode=WAL");
        exec(db, "PRAGMA synchronous=NORMAL");
        exec(db, ("PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages)).c_str());
        exec(db, ("PRAGMA journal_size_limit=" + std::to_string(kJournalBytes)).c_str());
        // A read opens the WAL, so that the files of the connection are known from now on.
        first_row(db, "SELECT count(*) FROM prefs");
    }
    db_ = db;
    return Opened::Ok;
}

StoreFile::Opened StoreFile::read_into(Opened o, std::string& why, bool& read_failed, const Reader& reader) {
    read_failed = false;
    if (o != Opened::Ok) return o;
    const int rc = reader(*this);
    if (rc == SQLITE_DONE) {
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        wait_for_locks(0);  // a frame never waits for the store
        note_file();
        // Said where the lock was said: it ends the wait.
        if (locked_ && log_)
            log_->warn("store: " + path_.string() + " is free again: the progress is read from it");
        locked_ = false;
        return Opened::Ok;
    }
    why = reason(db_, rc);
    read_failed = true;
    sqlite3_close(db_);
    db_ = nullptr;
    return is_busy(rc) ? Opened::Busy : is_unusable(rc) ? Opened::Unusable : Opened::Failed;
}

void StoreFile::say_not_open(Opened o, bool read_failed, const std::string& why) {
    const std::string p = path_.string();
    last_error_ = why;
    if (o == Opened::Busy) {
        if (!locked_)
            report(true, p + " is locked by another program (" + why +
                             "): nothing is read from it or written to it until it is free");
        locked_ = true;
        return;
    }
    locked_ = false;
    report(true, (read_failed ? "cannot read " : "cannot open ") + p + ": " + why +
                     "; playing on in memory, nothing of this run is kept");
}

bool StoreFile::connect(int wait_ms, const Reader& reader) {
    const std::string p = path_.string();
    if (const Odd odd = odd_file()) {
        locked_ = false;
        report(true, "cannot open " + p + ": " + odd.words +
                         ", left as it is; playing on in memory, nothing of this run is kept");
        return false;
    }
    // A start that was stopped while it set an unreadable store aside is finished first, before
    // anything else takes the journals at the path for the store's.
    if (const Unfinished u = repair_before();
        !u.aside.empty() &&
        !finish_repair(u, p + " was being set aside as unreadable by a start that was stopped"))
        return false;
    keep_pair_of_path();
    const Checked checked = set_aside_foreign_wal();
    std::string why;
    bool read_failed = false;
    Opened o = read_into(open_db(wait_ms, why, false, &checked), why, read_failed, reader);
    if (o == Opened::Unusable) {
        if (!repair(why)) return false;
        o = read_into(open_db(wait_ms, why), why, read_failed, reader);
    }
    std::error_code ec;
    if (o == Opened::Failed && std::filesystem::is_regular_file(path_, ec)) {
        // Unwritable where it lies (a read-only or full disk): the progress is still read.
        std::string ro_why;
        bool ro_read_failed = false;
        if (read_into(open_db(wait_ms, ro_why, true), ro_why, ro_read_failed, reader) == Opened::Ok) {
            failing_ = refused_ = true;
            last_error_ = why_unwritable(path_, why);
            report(true, "cannot write " + p + ": " + last_error_ +
                             "; its progress is read, this run's changes are not kept");
            return true;
        }
    }
    if (o != Opened::Ok) {
        say_not_open(o, read_failed, why);
        return false;
    }
    mark_wal();
    if (sqlite3_db_readonly(db_, "main") == 1) {
        failing_ = refused_ = true;
        last_error_ = why_unwritable(path_, "the file is read-only");
        report(true, "cannot write " + p + ": " + last_error_ + "; this run's changes are not kept");
    }
    return true;
}

int StoreFile::count(int64_t& rows) {
    rows = 0;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs", -1, &st, nullptr);
    if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) rows = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return rc == SQLITE_ROW ? SQLITE_OK : rc;
}

int StoreFile::rows(const std::function<void(const Row&)>& fn) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, ival, sval FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (const unsigned char* name = sqlite3_column_text(st, 0))
            fn(row_at(st, 1, reinterpret_cast<const char*>(name)));
    sqlite3_finalize(st);
    return rc;
}

int StoreFile::rows_of(std::span<const std::string_view> names,
                       const std::function<void(size_t, const Row&)>& fn) {
    // One look-up by the primary key for each name: the file's size costs nothing.
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT kind, ival, sval FROM prefs WHERE key = ?", -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    for (size_t i = 0; i < names.size(); ++i) {
        sqlite3_bind_text(st, 1, names[i].data(), static_cast<int>(names[i].size()), SQLITE_STATIC);
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            fn(i, row_at(st, 0, names[i]));
        else if (rc != SQLITE_DONE)
            break;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return rc == SQLITE_ROW ? SQLITE_DONE : rc;
}

bool StoreFile::put(std::span<const Row> rows) {
    int rc = put_once(rows);
    if ((rc & 0xff) == SQLITE_FULL) {
        // The journal may hold what the disk lacks: emptied into the file and cut, the write is tried
        // once more.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        rc = put_once(rows);
    }
    if (rc == SQLITE_OK && awaiting_pair())
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    else if (rc == SQLITE_OK && wal_apart_)
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    last_rc_ = rc;
    return rc == SQLITE_OK;
}

int StoreFile::put_once(std::span<const Row> rows) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, kind, ival, sval) VALUES(?, ?, ?, ?)",
                                -1, &st, nullptr);
    for (size_t n = 0; rc == SQLITE_OK && n < rows.size(); ++n) {
        const Row& r = rows[n];
        sqlite3_bind_text(st, 1, r.key.data(), static_cast<int>(r.key.size()), SQLITE_STATIC);
        sqlite3_bind_int(st, 2, r.text ? 2 : 1);
        sqlite3_bind_int64(st, 3, r.text ? 0 : r.ival);
        sqlite3_bind_text(st, 4, r.text ? r.sval.data() : "", r.text ? static_cast<int>(r.sval.size()) : 0,
                          SQLITE_STATIC);
        rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // A file read as it stands, since it could not be written (a full disk, a read-only one), is
        // refused every write as "attempt to write a readonly database": the reason stays the one
        // that made it so.
        const bool read_as_it_stands = refused_ && sqlite3_db_readonly(db_, "main") == 1;
        if ((rc & 0xff) != SQLITE_READONLY)
            last_error_ = reason(db_, rc);
        else if (!read_as_it_stands || last_error_.empty())
            last_error_ = why_unwritable(path_, reason(db_, rc));
        if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
    }
    return rc;
}

bool StoreFile::write(std::span<const Row> rows) {
    const bool ok = put(rows);
    const std::string& p = path_.native();
    if (ok) {
        if (failing_)
            report(false, p + " written again (" + std::to_string(rows.size()) + " keys were waiting)");
        failing_ = refused_ = false;
        return true;
    }
    if (!failing_) {
        failing_ = true;
        report(true, (is_busy(last_rc_) ? p + " is locked by another program (" + last_error_ + ")"
                                        : "cannot write " + p + ": " + last_error_) +
                         "; the changes are kept in memory and written when it can be");
    }
    refused_ = !is_busy(last_rc_);
    return false;
}

void StoreFile::wait_for_locks(int ms) {
    sqlite_calls::wait_for_locks(db_, ms);
}

void StoreFile::note_file() {
    file_ = sqlite_files::opened(full_);
    if (!file_.known()) file_ = files::regular_file_id(path_);
    wal_ = sqlite_files::opened(full_name_of(DataFile::StoreWal));
    shm_ = sqlite_files::opened(full_name_of(DataFile::StoreShm));
}

std::string StoreFile::full_name_of(DataFile f) const {
    return f == DataFile::Store ? full_ : full_ + std::string(data_files::part(f));
}

void StoreFile::close_db(bool remove_own) {
    // SQLite removes the -wal and the -shm by name when it closes the last connection to the file:
    // whatever stands there by then. Only where both names are still this connection's files.
    const std::string shm = data_files::beside(path_, DataFile::StoreShm).string();
    const bool own = wal_at_path() && (!shm_.known() || files::regular_file_id(shm) == shm_);
    if (!own) {
        int persist = 1;
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    }
    sqlite3_close(db_);
    db_ = nullptr;
    if (remove_own || !own) {
        files::remove_if_still(wal_path_, wal_);
        files::remove_if_still(shm, shm_);
    }
    unmark_gone_wal();
    wal_ = shm_ = {};
}

}  // namespace plat
