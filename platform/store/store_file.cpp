// The store's SQLite file: opening and checking it, reading every row, writing the pending keys.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/services/stop.h"
#include "platform/store/pref_store.h"
#include "platform/store/sqlite_calls.h"
#include "platform/store/sqlite_files.h"

namespace plat {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL,"  // 1 integer, 2 text
    "  ival INTEGER NOT NULL DEFAULT 0,"
    "  sval TEXT NOT NULL DEFAULT '')";

// A path as an SQLite URI's file name.
std::string uri_path(const std::string& path) {
    std::string out;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

// Runs `sql` to its first row; the result code of the prepare or of that step, and column 0.
int first_row(sqlite3* db, const char* sql, std::string* text = nullptr) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW && text) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            *text = t ? reinterpret_cast<const char*>(t) : "";
        }
    }
    sqlite3_finalize(st);
    return rc;
}

enum class Shape : uint8_t { Missing, Ours, Foreign };

// Whether the `prefs` table is this store's: the four columns, `key` the primary key, and no
// other column that an insert of those four would leave without a value.
int prefs_shape(sqlite3* db, Shape& shape) {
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
}  // namespace

namespace sqlite_calls {

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool is_busy(int rc) {
    rc &= 0xff;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

std::string reason(sqlite3* db, int rc) {
    std::string m = db ? sqlite3_errmsg(db) : "";
    if (m.empty() || m == "not an error") m = sqlite3_errstr(rc);
    if (const int e = db ? sqlite3_system_errno(db) : 0; e != 0)
        m += " (" + (e == sqlite_files::kRefused ? sqlite_files::refusal() : std::strerror(e)) + ")";
    return m;
}

std::string journal_mode(sqlite3* db, const char* mode) {
    std::string now;
    first_row(db, (std::string("PRAGMA journal_mode=") + mode).c_str(), &now);
    return now;
}

void wait_for_locks(sqlite3* db, int ms) {
    if (ms <= 0) {
        sqlite3_busy_handler(db, nullptr, nullptr);
        return;
    }
    constexpr int kStepMs = 10;
    sqlite3_busy_handler(
        db,
        [](void* limit, int tries) {
            if (tries * kStepMs >= static_cast<int>(reinterpret_cast<intptr_t>(limit)) || stop_requested())
                return 0;
            sqlite3_sleep(kStepMs);
            return 1;
        },
        reinterpret_cast<void*>(static_cast<intptr_t>(ms)));
}

}  // namespace sqlite_calls

using sqlite_calls::exec;
using sqlite_calls::is_busy;
using sqlite_calls::reason;
using sqlite_calls::wait_for_locks;

PrefStore::Opened PrefStore::open_db(int wait_ms, std::string& why, bool read_only) {
    sqlite3* db = nullptr;
    const char* vfs = sqlite_files::vfs();
    // The files this connection opens are noted (note_file()).
    full_ = sqlite_files::full_name(path_);
    for (const char* suffix : {"", "-wal", "-shm"}) sqlite_files::watch(full_ + suffix);
    // Read-only, a medium that cannot be written is read without the WAL's shared memory file.
    const std::string uri = "file:" + uri_path(path_.string()) + "?mode=ro&immutable=1";
    int rc = read_only ? sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfs)
                       : sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
    if (rc != SQLITE_OK) {
        why = reason(db, rc);
        sqlite3_close(db);
        return Opened::Failed;
    }
    wait_for_locks(db, wait_ms);
    auto give_up = [&](Opened o, int code) {
        why = reason(db, code);
        sqlite3_close(db);
        return o;
    };
    std::string check;
    rc = first_row(db, "PRAGMA quick_check", &check);
    if (is_busy(rc)) return give_up(Opened::Busy, rc);
    if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT) return give_up(Opened::Unusable, rc);
    if (rc != SQLITE_ROW) return give_up(Opened::Failed, rc);
    if (check != "ok") {
        sqlite3_close(db);
        why = "integrity check: " + check;
        return Opened::Unusable;
    }
    Shape shape = Shape::Missing;
    rc = prefs_shape(db, shape);
    if (is_busy(rc)) return give_up(Opened::Busy, rc);
    if (rc != SQLITE_OK) return give_up(Opened::Failed, rc);
    if (shape == Shape::Foreign) {
        sqlite3_close(db);
        why = "a database of another program: its table \"prefs\" is not this game's";
        return Opened::Unusable;
    }
    if (shape == Shape::Missing && read_only) return give_up(Opened::Failed, SQLITE_READONLY);
    if (shape == Shape::Missing) {
        rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
        if (is_busy(rc)) return give_up(Opened::Busy, rc);
        if (rc != SQLITE_OK) return give_up(Opened::Failed, rc);
    }
    if (!read_only) {
        // Kept as it is when another connection or a read-only file does not allow the change.
        exec(db, "PRAGMA journal_mode=WAL");
        exec(db, "PRAGMA synchronous=NORMAL");
        // A read opens the WAL, so that the files of the connection are known from now on.
        first_row(db, "SELECT count(*) FROM prefs");
    }
    db_ = db;
    return Opened::Ok;
}

void PrefStore::take(Key k, sqlite3_stmt* st, int col) {
    Slot& s = slot(k);
    if (sqlite3_column_int(st, col) == 2) {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col + 2));
        s.kind = Kind::Text;
        put_int(k.index(), s, 0);
        texts_[k.index()] = t ? t : "";
    } else {
        const KeyRange r = k.range();
        s.kind = Kind::Int;
        put_int(k.index(), s,
                static_cast<int>(std::clamp<int64_t>(sqlite3_column_int64(st, col + 1), r.lo, r.hi)));
    }
}

int PrefStore::load_all(int64_t& rows, uint32_t& read) {
    rows = 0;
    read = 0;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs", -1, &st, nullptr);
    if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) rows = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return rc;
    const uint32_t known = Key::interned();
    if (rows > kMostKeys) {
        // One look-up by the primary key for each interned key: the file's size costs nothing.
        rc = sqlite3_prepare_v2(db_, "SELECT kind, ival, sval FROM prefs WHERE key = ?", -1, &st, nullptr);
        if (rc != SQLITE_OK) return rc;
        for (uint32_t i = 0; i < known; ++i) {
            const std::string& name = Key(i).name();
            sqlite3_bind_text(st, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
            rc = sqlite3_step(st);
            if (rc == SQLITE_ROW) {
                take(Key(i), st, 0);
                ++read;
            } else if (rc != SQLITE_DONE) {
                break;
            }
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        return rc == SQLITE_ROW ? SQLITE_DONE : rc;
    }
    rc = sqlite3_prepare_v2(db_, "SELECT key, kind, ival, sval FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    // New names are interned up to kMostKeys, should the file grow while it is read.
    uint32_t fresh = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (!name) continue;
        const Key k = Key::stored(name, fresh < kMostKeys);
        if (!k.valid()) continue;
        if (k.index() >= known) ++fresh;
        take(k, st, 1);
        ++read;
    }
    sqlite3_finalize(st);
    return rc;
}

int PrefStore::write_pending() {
    sqlite3_stmt* put = nullptr;
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, kind, ival, sval) VALUES(?, ?, ?, ?)",
                                -1, &put, nullptr);
    if (written_.size() < slots_.size()) written_.resize(slots_.size());
    for (size_t n = 0; rc == SQLITE_OK && n < dirty_count_; ++n) {
        uint32_t i = dirty_[n];
        written_[i] = true;
        const Slot& s = slots_[i];
        sqlite3_bind_text(put, 1, Key(i).name().c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(put, 2, s.kind == Kind::Text ? 2 : 1);
        sqlite3_bind_int(put, 3, s.kind == Kind::Int ? s.i : 0);
        const std::string* text = s.kind == Kind::Text ? &texts_[i] : nullptr;
        sqlite3_bind_text(put, 4, text ? text->c_str() : "", -1, SQLITE_TRANSIENT);
        rc = sqlite3_step(put);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        last_error_ = reason(db_, rc);
        if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
        return rc;
    }
    clear_pending();
    return SQLITE_OK;
}

}  // namespace plat
