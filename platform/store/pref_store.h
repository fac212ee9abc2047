#pragma once
// PrefStore: integers and texts under string keys, kept in memory and persisted to SQLite.
//
// A Key is a handle: the index of an interned key name, shared by every store of the process.
// Game code interns its keys once at start and then reads and writes through handles (an array
// access); any other name still works through the string API. A missing key reads 0 or "".

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace plat {

class Log;

class Key {
public:
    constexpr Key() = default;
    // Interns `name` (thread-safe); the same name always gives the same handle.
    static Key of(std::string_view name);
    // An existing handle for `name`, or an invalid one (valid() false) when never interned.
    static Key find(std::string_view name);

    constexpr uint32_t index() const { return idx_; }
    constexpr bool valid() const { return idx_ != kInvalid; }
    std::string name() const;
    friend constexpr bool operator==(Key a, Key b) { return a.idx_ == b.idx_; }

private:
    friend class PrefStore;
    static constexpr uint32_t kInvalid = UINT32_MAX;
    constexpr explicit Key(uint32_t i) : idx_(i) {}
    uint32_t idx_ = kInvalid;
};

class PrefStore {
public:
    PrefStore();
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Hot path: handles.
    int get_int(Key k) const {
        if (k.index() >= slots_.size()) return 0;
        const Slot& s = slots_[k.index()];
        return s.kind == Kind::Int ? s.i : 0;
    }
    void set_int(Key k, int v) {
        if (!k.valid()) return;
        Slot& s = slot(k);
        if (s.kind == Kind::Int && s.i == v) return;
        s.kind = Kind::Int;
        s.i = v;
        mark_dirty(k, s);
    }
    std::string get_string(Key k) const;
    void set_string(Key k, std::string_view v);
    bool has(Key k) const { return k.index() < slots_.size() && slots_[k.index()].kind != Kind::None; }
    bool is_text(Key k) const { return k.index() < slots_.size() && slots_[k.index()].kind == Kind::Text; }

    // By name (scripts, settings, persistence).
    int get_int(std::string_view name) const { return get_int(Key::find(name)); }
    void set_int(std::string_view name, int v) { set_int(Key::of(name), v); }
    std::string get_string(std::string_view name) const { return get_string(Key::find(name)); }
    void set_string(std::string_view name, std::string_view v) { set_string(Key::of(name), v); }

    // Persistence. open() loads every key of the database at `path` (created when missing). A file
    // that is not a readable store is moved aside and a fresh one started; both are logged. Returns
    // false (and keeps running in memory) when the database cannot be created at all.
    bool open(const std::filesystem::path& path, Log& log);
    bool persistent() const { return db_ != nullptr; }
    bool dirty() const { return !dirty_.empty(); }
    // Writes the changed keys in one transaction. Returns false (logged) when the write failed; the
    // keys then stay dirty and are written by the next flush.
    bool flush();
    void close();

    // The open database, shared with the leaderboard stand-in (nullptr when in memory).
    sqlite3* db() const { return db_; }

    // Every key that holds a value, in index order (tests, `print`).
    void for_each(const std::function<void(Key, bool is_text, int, const std::string&)>& fn) const;

private:
    enum class Kind : uint8_t { None, Int, Text };
    struct Slot {
        int i = 0;
        Kind kind = Kind::None;
        bool dirty = false;
    };
    Slot& slot(Key k) {
        if (k.index() >= slots_.size()) slots_.resize(k.index() + 64);
        return slots_[k.index()];
    }
    void mark_dirty(Key k, Slot& s) {
        if (!s.dirty) {
            s.dirty = true;
            dirty_.push_back(k.index());
        }
    }
    bool load_all();

    std::vector<Slot> slots_;
    std::unordered_map<uint32_t, std::string> texts_;
    std::vector<uint32_t> dirty_;
    sqlite3* db_ = nullptr;
    Log* log_ = nullptr;
    std::filesystem::path path_;
};

}  // namespace plat
