#include "platform/store/pref_store.h"

#include <sqlite3.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <system_error>

#include "platform/services/log.h"

namespace plat {

// ---- key interning (process-wide) ----

namespace {

struct KeyTable {
    std::mutex mu;
    std::deque<std::string> names;
    std::unordered_map<std::string, uint32_t> index;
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

}  // namespace

Key Key::of(std::string_view name) {
    KeyTable& t = key_table();
    std::lock_guard lock(t.mu);
    auto it = t.index.find(std::string(name));
    if (it != t.index.end()) return Key(it->second);
    uint32_t i = static_cast<uint32_t>(t.names.size());
    t.names.emplace_back(name);
    t.index.emplace(t.names.back(), i);
    return Key(i);
}

Key Key::find(std::string_view name) {
    KeyTable& t = key_table();
    std::lock_guard lock(t.mu);
    auto it = t.index.find(std::string(name));
    return it == t.index.end() ? Key() : Key(it->second);
}

std::string Key::name() const {
    if (!valid()) return {};
    KeyTable& t = key_table();
    std::lock_guard lock(t.mu);
    return idx_ < t.names.size() ? t.names[idx_] : std::string();
}

// ---- values ----

PrefStore::PrefStore() = default;
PrefStore::~PrefStore() {
    close();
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
    s.i = 0;
    texts_[k.index()] = std::string(v);
    mark_dirty(k, s);
}

void PrefStore::for_each(const std::function<void(Key, bool, int, const std::string&)>& fn) const {
    static const std::string kEmpty;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (s.kind == Kind::None) continue;
        Key k(i);
        if (s.kind == Kind::Int)
            fn(k, false, s.i, kEmpty);
        else
            fn(k, true, 0, texts_.at(i));
    }
}

// ---- persistence ----

namespace {

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Opens `path` and checks that it is a readable store; on failure closes and returns nullptr.
sqlite3* open_checked(const std::filesystem::path& path, std::string& why) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
        ok = sqlite3_step(st) == SQLITE_ROW &&
             std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    }
    sqlite3_finalize(st);
    if (ok) ok = exec(db, kSchema);
    if (!ok) {
        why = sqlite3_errmsg(db);
        if (why.empty() || why == "not an error") why = "integrity check failed";
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

}  // namespace

bool PrefStore::open(const std::filesystem::path& path, Log& log) {
    close();
    log_ = &log;
    path_ = path;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        log.error("store: cannot create the data directory " + path.parent_path().string() + ": " +
                  ec.message() + "; keeping the store in memory only");
        return false;
    }
    std::string why;
    db_ = open_checked(path, why);
    if (!db_ && std::filesystem::exists(path, ec)) {
        // Not a store we can read: keep the file for inspection and start afresh.
        auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
        std::filesystem::path aside = path;
        aside += ".corrupt-" + std::to_string(stamp);
        std::filesystem::rename(path, aside, ec);
        if (ec) {
            log.error("store: " + path.string() + " is unreadable (" + why +
                      ") and cannot be moved aside: " + ec.message() + "; keeping the store in memory only");
            return false;
        }
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            std::filesystem::path side = path;
            side += suffix;
            std::filesystem::path side_aside = aside;
            side_aside += suffix;
            if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, side_aside, ec);
        }
        log.error("store: " + path.string() + " is unreadable (" + why + "); moved it to " + aside.string() +
                  " and started a fresh store");
        db_ = open_checked(path, why);
    }
    if (!db_) {
        log.error("store: cannot open " + path.string() + ": " + why + "; keeping the store in memory only");
        return false;
    }
    exec(db_, "PRAGMA journal_mode=WAL");
    exec(db_, "PRAGMA synchronous=NORMAL");
    if (!load_all()) {
        log.error("store: cannot read " + path.string() + ": " + sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    return true;
}

bool PrefStore::load_all() {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, ival, sval FROM prefs", -1, &st, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (!name) continue;
        Key k = Key::of(name);
        Slot& s = slot(k);
        if (sqlite3_column_int(st, 1) == 2) {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
            s.kind = Kind::Text;
            texts_[k.index()] = t ? t : "";
        } else {
            s.kind = Kind::Int;
            s.i = sqlite3_column_int(st, 2);
        }
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

bool PrefStore::flush() {
    if (!db_) {
        for (uint32_t i : dirty_) slots_[i].dirty = false;
        dirty_.clear();
        return true;
    }
    if (dirty_.empty()) return true;
    sqlite3_stmt* put = nullptr;
    bool ok =
        exec(db_, "BEGIN IMMEDIATE") &&
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, kind, ival, sval) VALUES(?, ?, ?, ?)", -1,
                           &put, nullptr) == SQLITE_OK;
    for (size_t n = 0; ok && n < dirty_.size(); ++n) {
        uint32_t i = dirty_[n];
        const Slot& s = slots_[i];
        std::string name = Key(i).name();
        sqlite3_bind_text(put, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(put, 2, s.kind == Kind::Text ? 2 : 1);
        sqlite3_bind_int(put, 3, s.kind == Kind::Int ? s.i : 0);
        const std::string* text = s.kind == Kind::Text ? &texts_[i] : nullptr;
        sqlite3_bind_text(put, 4, text ? text->c_str() : "", -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(put) == SQLITE_DONE;
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    if (ok) ok = exec(db_, "COMMIT");
    if (!ok) {
        if (log_)
            log_->error(std::string("store: writing ") + path_.string() + " failed: " + sqlite3_errmsg(db_));
        exec(db_, "ROLLBACK");
        return false;
    }
    for (uint32_t i : dirty_) slots_[i].dirty = false;
    dirty_.clear();
    return true;
}

void PrefStore::close() {
    if (!db_) return;
    flush();
    sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace plat
