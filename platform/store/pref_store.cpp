#include "platform/store/pref_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include "platform/services/files.h"
#include "platform/services/log.h"

namespace plat {

// ---- key interning (process-wide) ----

namespace {

struct KeyInfo {
    std::string name;
    KeyRange range;
    int mirror = -1;
};

// Names are read without the lock: a key's entry is written once, under the lock, before its handle
// is handed out, and entries never move (chunks of a fixed top-level table, never freed before exit).
constexpr uint32_t kChunkKeys = 1024;
constexpr uint32_t kChunks = 4096;

struct KeyTable {
    std::mutex mu;
    std::array<std::atomic<KeyInfo*>, kChunks> chunks{};
    uint32_t size = 0;
    int mirrors = 0;
    std::array<uint32_t, Key::kMirrors> mirrored{};  // the key of each mirror position
    std::unordered_map<std::string, uint32_t> index;

    ~KeyTable() {
        for (auto& c : chunks) delete[] c.load();
    }
    // With the lock held for a new entry; any thread for an interned index.
    KeyInfo& at(uint32_t i) { return chunks[i / kChunkKeys].load(std::memory_order_acquire)[i % kChunkKeys]; }
};

KeyTable& key_table() {
    static KeyTable t;
    return t;
}

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL,"  // 1 integer, 2 text
    "  ival INTEGER NOT NULL DEFAULT 0,"
    "  sval TEXT NOT NULL DEFAULT '')";

// With the table's lock held. `found` tells whether the name was interned before.
uint32_t intern(KeyTable& t, std::string_view name, bool* found = nullptr) {
    auto it = t.index.find(std::string(name));
    if (found) *found = it != t.index.end();
    if (it != t.index.end()) return it->second;
    const uint32_t i = t.size;
    if (i / kChunkKeys >= kChunks) throw std::length_error("PrefStore: too many keys");
    if (i % kChunkKeys == 0)
        t.chunks[i / kChunkKeys].store(new KeyInfo[kChunkKeys], std::memory_order_release);
    t.at(i).name = std::string(name);
    t.index.emplace(std::string(name), i);
    t.size = i + 1;
    return i;
}

}  // namespace

Key Key::of(std::string_view name) {
    KeyTable& t = key_table();
    std::lock_guard lock(t.mu);
    return Key(intern(t, name));
}

Key Key::of(std::string_view name, KeyRange range) {
    KeyTable& t = key_table();
    std::lock_guard lock(t.mu);
    const uint32_t i = intern(t, name);
    t.at(i).range = range;
    return Key(i);
}

Key Key::mirrored(std::string_view name) {
    KeyTable& t = key_table();
    std::lock_guard lock(t.mu);
    bool found = false;
    const uint32_t i = intern(t, name, &found);
    KeyInfo& info = t.at(i);
    if (info.mirror >= 0) return Key(i);
    // A store may already hold the key unmirrored.
    if (found)
        throw std::logic_error("PrefStore: key \"" + std::string(name) +
                               "\" is mirrored after its first use");
    if (t.mirrors >= kMirrors) throw std::length_error("PrefStore: more than kMirrors mirrored keys");
    t.mirrored[static_cast<size_t>(t.mirrors)] = i;
    info.mirror = t.mirrors++;
    return Key(i);
}

KeyRange Key::range() const {
    if (!valid()) return {};
    KeyTable& t = key_table();
    std::lock_guard lock(t.mu);
    return idx_ < t.size ? t.at(idx_).range : KeyRange{};
}

int Key::mirror() const {
    return valid() ? key_table().at(idx_).mirror : -1;
}

Key Key::find(std::string_view name) {
    KeyTable& t = key_table();
    std::lock_guard lock(t.mu);
    auto it = t.index.find(std::string(name));
    return it == t.index.end() ? Key() : Key(it->second);
}

const std::string& Key::name() const {
    static const std::string kNone;
    return valid() ? key_table().at(idx_).name : kNone;
}

void PrefStore::grow(uint32_t index) {
    KeyTable& t = key_table();
    std::lock_guard lock(t.mu);
    // Every interned key gets its slot now, so a key interned later never finds one made without
    // its mirror position.
    const size_t from = slots_.size();
    slots_.resize(std::max<size_t>(index + 1, t.size));
    changed_.resize((slots_.size() + 63) / 64);
    dirty_.resize(slots_.size());
    for (int m = 0; m < t.mirrors; ++m) {
        const uint32_t i = t.mirrored[static_cast<size_t>(m)];
        if (i < from || i >= slots_.size()) continue;
        slots_[i].mirror = static_cast<uint8_t>(m + 1);
    }
}

// ---- values ----

void PrefStore::set_int_beyond(Key k, int v) {
    if (k.valid()) assign(k, slot(k), v);
}

void PrefStore::clear_pending() {
    for (uint32_t i : pending_slots()) slots_[i].dirty = false;
    dirty_count_ = 0;
}

PrefStore::PrefStore() {
    static std::atomic<uint64_t> stores{0};
    mirror_changes_ = stores.fetch_add(1) << 32;
}
PrefStore::~PrefStore() {
    close();
}

std::vector<PrefStore::KeyRun> PrefStore::runs_of(std::span<const Key> keys) {
    std::vector<uint32_t> sorted;
    for (const Key k : keys)
        if (k.valid()) sorted.push_back(k.index());
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::vector<KeyRun> runs;
    for (const uint32_t i : sorted) {
        if (!runs.empty() && runs.back().first + runs.back().count == i)
            ++runs.back().count;
        else
            runs.push_back({i, 1});
    }
    return runs;
}

void PrefStore::set_ints(std::span<const KeyRun> runs, int v) {
    // After a pass over the same block with the same value, a slot that has not changed since holds
    // that value: only the changed ones are visited, in the index order a whole pass takes.
    const bool again = v == block_value_ && std::ranges::equal(runs, block_);
    for (const KeyRun& r : runs) {
        if (r.count == 0) continue;
        if (r.first + r.count > slots_.size()) grow(r.first + r.count - 1);
        for (uint32_t i = r.first, end = r.first + r.count; i < end;) {
            const uint32_t bit = i % 64, n = std::min(64 - bit, end - i);
            const uint64_t mask = (n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1) << bit;
            uint64_t& word = changed_[i / 64];
            const auto write = [&](uint32_t j) {
                if (Slot& s = slots_[j]; s.i != v || s.kind != Kind::Int) assign(Key(j), s, v);
            };
            if (again)
                for (uint64_t w = word & mask; w != 0; w &= w - 1)
                    write(i - bit + static_cast<uint32_t>(std::countr_zero(w)));
            else
                for (uint32_t j = i; j < i + n; ++j) write(j);
            word &= ~mask;
            i += n;
        }
    }
    if (!again) {
        block_.assign(runs.begin(), runs.end());
        block_value_ = v;
    }
#ifndef NDEBUG
    for (const KeyRun& r : runs)
        for (uint32_t i = r.first; i < r.first + r.count; ++i)
            assert(slots_[i].kind == Kind::Int && slots_[i].i == v);
#endif
}

std::string PrefStore::get_string(Key k) const {
    if (k.index() >= slots_.size() || slots_[k.index()].kind != Kind::Text) return {};
    auto it = texts_.find(k.index());
    return it == texts_.end() ? std::string() : it->second;
}

void PrefStore::set_string(Key k, std::string_view v) {
    if (!k.valid()) return;
    Slot& s = slot(k);
    if (s.kind == Kind::Text) {
        auto it = texts_.find(k.index());
        if (it != texts_.end() && it->second == v) return;
    }
    s.kind = Kind::Text;
    put_int(k.index(), s, 0);
    texts_[k.index()] = std::string(v);
    mark_dirty(k, s);
}

// ---- persistence ----

namespace {

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool is_busy(int rc) {
    rc &= 0xff;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

// What SQLite said about the last call, never the empty "not an error", with the system's word.
std::string reason(sqlite3* db, int rc) {
    std::string m = db ? sqlite3_errmsg(db) : "";
    if (m.empty() || m == "not an error") m = sqlite3_errstr(rc);
    if (const int e = db ? sqlite3_system_errno(db) : 0; e != 0)
        m += std::string(" (") + std::strerror(e) + ")";
    return m;
}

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

// "N changed keys: a, b, ...": the keys that hold a range (the counters, the score, the level: the
// player's progress) first, each group by name, and the first kNamed of them.
std::string PrefStore::named_keys(std::vector<uint32_t> keys) {
    constexpr size_t kNamed = 40;
    const auto ranged = [](uint32_t i) {
        const KeyRange r = Key(i).range();
        return r.lo != INT_MIN || r.hi != INT_MAX;
    };
    std::vector<std::pair<bool, std::string>> names;
    names.reserve(keys.size());
    for (const uint32_t i : keys) names.emplace_back(!ranged(i), Key(i).name());
    std::sort(names.begin(), names.end());
    std::string out = std::to_string(names.size()) + " changed keys: ";
    for (size_t n = 0; n < names.size() && n < kNamed; ++n) out += (n ? ", " : "") + names[n].second;
    if (names.size() > kNamed) out += ", and " + std::to_string(names.size() - kNamed) + " more";
    return out;
}

void PrefStore::report(bool error, const std::string& line) {
    if (log_) log_->write(error ? LogLevel::Error : LogLevel::Info, "store: " + line);
}

PrefStore::Opened PrefStore::open_db(int wait_ms, std::string& why, bool read_only) {
    sqlite3* db = nullptr;
    // Read-only, a medium that cannot be written is read without the WAL's shared memory file.
    const std::string uri = "file:" + uri_path(path_.string()) + "?mode=ro&immutable=1";
    int rc = read_only
                 ? sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                 : sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = reason(db, rc);
        sqlite3_close(db);
        return Opened::Failed;
    }
    sqlite3_busy_timeout(db, wait_ms);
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
    }
    db_ = db;
    return Opened::Ok;
}

bool PrefStore::open(const std::filesystem::path& path, Log& log) {
    close();
    log_ = &log;
    path_ = path;
    locked_ = forgone_ = failing_ = false;
    unsaved_.clear();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        report(true, "cannot create the data directory " + path.parent_path().string() + ": " + ec.message() +
                         "; playing on in memory, nothing of this run is kept");
        return false;
    }
    return connect(kOpenWaitMs);
}

bool PrefStore::retry_open() {
    if (!locked_) return db_ != nullptr;
    return connect(0);
}

void PrefStore::forgo() {
    if (!locked_) return;
    locked_ = false;
    forgone_ = true;
    report(true,
           "playing on without " + path_.string() +
               ", which another program holds locked: it is left as it is, and nothing of this run is kept");
}

bool PrefStore::connect(int wait_ms) {
    const std::string p = path_.string();
    // SQLite would follow a link, and create its journal beside the link's target.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::path f = path_;
        f += suffix;
        if (!files::is_link(f)) continue;
        locked_ = false;
        report(true,
               "cannot open " + p + ": " + f.string() +
                   " is a symbolic link, left as it is; playing on in memory, nothing of this run is kept");
        return false;
    }
    std::error_code ec;
    std::string why;
    Opened o = open_db(wait_ms, why);
    if (o == Opened::Unusable) {
        // Not a store we can read: keep the file for inspection and start afresh.
        auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
        std::filesystem::path aside = path_;
        aside += ".corrupt-" + std::to_string(stamp);
        std::filesystem::rename(path_, aside, ec);
        if (ec) {
            locked_ = false;
            report(true, p + " is unreadable (" + why + ") and cannot be moved aside: " + ec.message() +
                             "; playing on in memory, nothing of this run is kept");
            return false;
        }
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            std::filesystem::path side = path_;
            side += suffix;
            std::filesystem::path side_aside = aside;
            side_aside += suffix;
            if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, side_aside, ec);
        }
        report(true, p + " is unreadable (" + why + "); moved it to " + aside.string() +
                         " and started a fresh store");
        o = open_db(wait_ms, why);
    }
    if (o == Opened::Failed && std::filesystem::is_regular_file(path_, ec)) {
        // Unwritable where it lies (a read-only or full disk): the progress is still read.
        std::string ro_why;
        if (open_db(wait_ms, ro_why, true) == Opened::Ok && attach(Opened::Ok, ro_why)) {
            failing_ = true;
            last_error_ = why;
            report(true, "cannot write " + p + ": " + why +
                             "; its progress is read, this run's changes are not kept");
            return true;
        }
    }
    if (!attach(o, why)) return false;
    if (sqlite3_db_readonly(db_, "main") == 1) {
        failing_ = true;
        last_error_ = "the file is read-only";
        report(true, "cannot write " + p + ": the file is read-only; this run's changes are not kept");
    }
    return true;
}

bool PrefStore::attach(Opened o, std::string why) {
    const std::string p = path_.string();
    int rc = SQLITE_OK;
    if (o == Opened::Ok) {
        rc = load_all();
        if (rc == SQLITE_DONE) {
            sqlite3_busy_timeout(db_, 0);  // a frame never waits for the store
            // Said where the lock was said: it ends the wait.
            if (locked_ && log_) log_->warn("store: " + p + " is free again: the progress is read from it");
            locked_ = false;
            return true;
        }
        why = reason(db_, rc);
        sqlite3_close(db_);
        db_ = nullptr;
        o = is_busy(rc) ? Opened::Busy : Opened::Failed;
    }
    last_error_ = why;
    if (o == Opened::Busy) {
        if (!locked_)
            report(true, p + " is locked by another program (" + why +
                             "): nothing is read from it or written to it until it is free");
        locked_ = true;
        return false;
    }
    locked_ = false;
    report(true, (rc != SQLITE_OK ? "cannot read " : "cannot open ") + p + ": " + why +
                     "; playing on in memory, nothing of this run is kept");
    return false;
}

int PrefStore::load_all() {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, ival, sval FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (!name) continue;
        Key k = Key::of(name);
        Slot& s = slot(k);
        if (sqlite3_column_int(st, 1) == 2) {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
            s.kind = Kind::Text;
            put_int(k.index(), s, 0);
            texts_[k.index()] = t ? t : "";
        } else {
            const KeyRange r = k.range();
            s.kind = Kind::Int;
            put_int(k.index(), s,
                    static_cast<int>(std::clamp<int64_t>(sqlite3_column_int64(st, 2), r.lo, r.hi)));
        }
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
    for (size_t n = 0; rc == SQLITE_OK && n < dirty_count_; ++n) {
        uint32_t i = dirty_[n];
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

bool PrefStore::flush() {
    if (dirty_count_ == 0) return true;
    if (!db_) {
        // In memory only: nothing to write. A store that could not be read keeps its own values:
        // what changed is only noted, and named at close().
        if (locked_ || forgone_) note_unsaved();
        clear_pending();
        return true;
    }
    const auto now = std::chrono::steady_clock::now();
    if (failing_ && now < retry_at_) return false;
    retry_at_ = now + kRetry;
    const std::string p = path_.string();
    const size_t waiting = dirty_count_;
    const int rc = write_pending();
    if (rc == SQLITE_OK) {
        if (failing_) report(false, p + " written again (" + std::to_string(waiting) + " keys were waiting)");
        failing_ = false;
        return true;
    }
    if (!failing_) {
        failing_ = true;
        report(true, (is_busy(rc) ? p + " is locked by another program (" + last_error_ + ")"
                                  : "cannot write " + p + ": " + last_error_) +
                         "; the changes are kept in memory and written when it can be");
    }
    return false;
}

void PrefStore::note_unsaved() {
    if (unsaved_.size() < slots_.size()) unsaved_.resize(slots_.size());
    for (const uint32_t i : pending_slots()) unsaved_[i] = true;
}

std::vector<std::string> PrefStore::pending() const {
    std::vector<std::string> names;
    names.reserve(dirty_count_);
    for (uint32_t i : pending_slots()) names.push_back(Key(i).name());
    std::sort(names.begin(), names.end());
    return names;
}

bool PrefStore::close() {
    bool saved = true;
    if (locked_ || forgone_) {
        // Never written over: another program held it when the run would have read it.
        note_unsaved();
        clear_pending();
        std::vector<uint32_t> keys;
        for (uint32_t i = 0; i < unsaved_.size(); ++i)
            if (unsaved_[i]) keys.push_back(i);
        if (!keys.empty()) {
            report(true, "not saved to " + path_.string() +
                             (locked_ ? " (another program held it locked all along: " + last_error_ + ")"
                                      : " (played on without it while another program held it locked)") +
                             ": " + named_keys(std::move(keys)));
            saved = false;
        }
    } else if (dirty_count_ != 0 && db_) {
        // The last chance: a lock may go within a short wait.
        sqlite3_busy_timeout(db_, static_cast<int>(kExitWait.count()));
        saved = write_pending() == SQLITE_OK;
        if (!saved)
            report(true, "not saved to " + path_.string() + " (" + last_error_ +
                             "): " + named_keys({pending_slots().begin(), pending_slots().end()}));
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    locked_ = forgone_ = failing_ = false;
    unsaved_.clear();
    clear_pending();
    return saved;
}

}  // namespace plat
