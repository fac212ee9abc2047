#pragma once
// PrefStore: integers and texts under string keys, kept in memory and persisted to SQLite.
//
// A Key is a handle: the index of an interned key name, shared by every store of the process.
// Game code interns its keys once at start and then reads and writes through handles (an array
// access); any other name still works through the string API. A missing key reads 0 or "".
// A key may declare the range its integer can hold: a value read from the database is clamped
// into it, so no hand-edited file can feed the game a number its arithmetic cannot take.
// A mirrored key's integer is also kept in every store's mirror array (mirrored()), updated by
// every write and load, so a reader of many such keys reads one array.

#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace plat {

class Log;
class StoreFile;

// The integers a key can hold, both ends included. A load holds a stored integer to them; with
// `held`, so does every write (a counter the game adds to, which a load may have held at its top).
struct KeyRange {
    int lo = INT_MIN;
    int hi = INT_MAX;
    bool held = false;
};

// What a key holds for the player: part of the game in play (the board, a turn's counters), or the
// player's progress (the score, the level, games and wins), which a report of the keys that could
// not be saved names first.
enum class KeyUse : uint8_t { Play, Progress };

class Key {
public:
    constexpr Key() = default;
    // Interns `name` (thread-safe); the same name always gives the same handle.
    static Key of(std::string_view name);
    // Interns `name` and declares the range its stored integer is read into.
    static Key of(std::string_view name, KeyRange range, KeyUse use = KeyUse::Play);
    // Interns `name` as a mirrored key, at its first interning (a name interned before is refused
    // with std::logic_error, as a store may hold it unmirrored); at most kMirrors of them. Its
    // changes move PrefStore::mirror_changes().
    static Key mirrored(std::string_view name);
    // An existing handle for `name`, or an invalid one (valid() false) when never interned.
    static Key find(std::string_view name);

    static constexpr int kMirrors = 128;

    constexpr uint32_t index() const { return idx_; }
    constexpr bool valid() const { return idx_ != kInvalid; }
    // The interned name; it lives as long as the process (no lock is taken).
    const std::string& name() const;
    KeyRange range() const;
    KeyUse use() const;
    // The key's position in the mirror array, -1 when it is not mirrored.
    int mirror() const;
    friend constexpr bool operator==(Key a, Key b) { return a.idx_ == b.idx_; }

private:
    friend class PrefStore;
    // A stored row's key: the existing handle for `name`, else (when `may_intern` and the table has
    // room) a new one, else an invalid one. Never throws: no file can end a start.
    static Key stored(std::string_view name, bool may_intern);
    // How many names are interned: their handles are 0 .. interned() - 1.
    static uint32_t interned();
    static constexpr uint32_t kInvalid = UINT32_MAX;
    // The distinct ranges declared `held`, by id (1 ..): an id in a store's slot holds its writes.
    // Each entry is written once, under the table's lock, before any slot takes its id.
    inline static std::array<KeyRange, 256> ranges_{};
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
    int get_int(Key k) const { return k.index() < slots_.size() ? slots_[k.index()].i : 0; }
    void set_int(Key k, int v) {
        // An invalid key's index is beyond every store's slots.
        if (k.index() >= slots_.size()) return set_int_beyond(k, v);
        assign(k, slots_[k.index()], v);
    }
    // A block of keys (reset together) as runs of handles interned one after another (Key::index()
    // first .. first + count - 1); set_ints writes one value into every key of a block, slot by slot,
    // as set_int would key by key in index order. Called again with the same block and value, it
    // visits only the slots changed since.
    struct KeyRun {
        uint32_t first, count;
        friend bool operator==(const KeyRun&, const KeyRun&) = default;
    };
    static std::vector<KeyRun> runs_of(std::span<const Key> keys);
    void set_ints(std::span<const KeyRun> runs, int v);
    std::string get_string(Key k) const;
    void set_string(Key k, std::string_view v);
    bool has(Key k) const { return k.index() < slots_.size() && slots_[k.index()].kind != Kind::None; }
    bool is_text(Key k) const { return k.index() < slots_.size() && slots_[k.index()].kind == Kind::Text; }

    // The integer of every mirrored key, at its Key::mirror() position (what get_int reads).
    const int* mirrored() const { return mirror_.data(); }
    // Counts the changes of mirrored integers, from a start no other store of the process shares:
    // what a reader derived from them is current while the count is unchanged.
    uint64_t mirror_changes() const { return mirror_changes_; }

    // By name (scripts, settings, persistence).
    int get_int(std::string_view name) const { return get_int(Key::find(name)); }
    void set_int(std::string_view name, int v) { set_int(Key::of(name), v); }
    std::string get_string(std::string_view name) const { return get_string(Key::find(name)); }
    void set_string(std::string_view name, std::string_view v) { set_string(Key::of(name), v); }

    // Persistence, in the store's file. open() loads every key of the database at `path` (created
    // when missing); what becomes of a file that cannot be read, another program's, a locked one or
    // one that is not a regular file of the player's own is StoreFile's contract (store_file.h). The
    // store always goes on in memory. Returns true when the database is open.
    //
    // A database that another program holds locked at open stays locked() until retry_open() reads
    // it, or forgo() gives it up for the run: what is in memory was not read from it, so meanwhile
    // the changed keys are only noted, and finish() names them.
    //
    // A file with more than kMostKeys keys is not one this game made (it writes a few thousand at
    // most): only the keys interned so far (the game's own) are read from it, said once; the others
    // are left in the file as they are.
    bool open(const std::filesystem::path& path, Log& log);
    bool persistent() const;
    // The open database does not take this run's writes: it is read-only, or its last write failed
    // for another reason than a lock another program holds (a full disk). Pending keys are still
    // retried; a write that succeeds ends it.
    bool refuses_writes() const;
    // The database's path, as open() was given it.
    const std::filesystem::path& path() const;
    bool locked() const;
    // Tries a locked() database again, without waiting: true once it is open and read (its values
    // replace those in memory, so the run must not have begun). Another failure ends locked() too,
    // said as open() says it.
    bool retry_open();
    // Plays on without the locked() database: it is left as it is; nothing of the run is written.
    void forgo();
    bool dirty() const { return dirty_count_ != 0; }
    // Writes the changed keys in one transaction, never waiting for a lock: when the store is busy
    // or cannot be written, the keys stay pending (said once in the log) and a later flush, at most
    // every kRetry, tries again. Returns true when nothing is left pending.
    //
    // A flush with keys to write, and finish(), first have the file follow its path and its -wal
    // (StoreFile::follow): where the path has lost the file for the run, it plays on in memory and
    // finish() names every key the run changed.
    bool flush();
    // The last flush: waits at most kExitWait for a lock (not at all once the process is asked to
    // stop) and names in the log the keys that could not be written; the database stays open for a
    // last write of the leaderboards. False when some were lost.
    bool finish();
    // finish(), then closes.
    bool close();
    // Told when the open database changes under the run: the new one when the store was written
    // anew at its path, nullptr when it plays on in memory (the leaderboard stand-in follows it).
    void on_database_change(std::function<void(sqlite3* db)> fn);
    // Names of the keys waiting to be written.
    std::vector<std::string> pending() const;

    static constexpr int64_t kMostKeys = 65536;
    static constexpr std::chrono::milliseconds kRetry{500};
    static constexpr std::chrono::milliseconds kExitWait{2000};

    // The open database, shared with the leaderboard stand-in (nullptr when in memory).
    sqlite3* db() const;

    // Every key that holds a value, in index order: fn(Key, bool is_text, int, const std::string& text),
    // the text empty for an integer (the simulator's signature, tests, `print`).
    template <class Fn>
    void for_each(Fn&& fn) const {
        static const std::string kNoText;
        for (uint32_t i = 0; i < slots_.size(); ++i)
            if (const Slot& s = slots_[i]; s.kind == Kind::Int)
                fn(Key(i), false, s.i, kNoText);
            else if (s.kind == Kind::Text)
                fn(Key(i), true, 0, texts_.at(i));
    }

private:
    enum class Kind : uint8_t { None, Int, Text };
    struct Slot {
        int i = 0;  // 0 while the slot holds no integer (none, or a text)
        Kind kind = Kind::None;
        bool dirty = false;
        uint8_t mirror = 0;  // 1 + the key's mirror position, 0 when it has none
        uint8_t range = 0;   // Key::ranges_[range] holds its writes, 0 for none (as the key was at grow())
    };
    Slot& slot(Key k) {
        if (k.index() >= slots_.size()) grow(k.index());
        return slots_[k.index()];
    }
    // Slots for `index` and every key interned so far.
    void grow(uint32_t index);
    // set_int of a key without a slot yet (or an invalid one), out of line.
    void set_int_beyond(Key k, int v);
    // `v` held into k's range, out of line: the game's own writes lie within it.
    [[gnu::cold]] static int held(Key k, int v);
    void assign(Key k, Slot& s, int v) {
        if (s.kind == Kind::Int && s.i == v) return;
        // A slot's integer lies within its key's range: only a change is held to it.
        if (s.range != 0) {
            const KeyRange& r = Key::ranges_[s.range];
            if (v < r.lo || v > r.hi) [[unlikely]] {
                v = held(k, v);
                if (s.kind == Kind::Int && s.i == v) return;
            }
        }
        s.kind = Kind::Int;
        put_int(k.index(), s, v);
        mark_dirty(k, s);
    }
    // Every change of a slot's integer or kind comes through here.
    void put_int(uint32_t i, Slot& s, int v) {
        s.i = v;
        changed_[i / 64] |= uint64_t{1} << (i % 64);
        if (s.mirror != 0 && mirror_[s.mirror - 1u] != v) {
            mirror_[s.mirror - 1u] = v;
            ++mirror_changes_;
        }
    }
    void mark_dirty(Key k, Slot& s) {
        if (!s.dirty) {
            s.dirty = true;
            dirty_[dirty_count_++] = k.index();
        }
    }
    // Reads the open file's rows into the slots (clamped to their keys' ranges), or from a file of
    // more than kMostKeys rows only the interned keys' rows; SQLite's code of the last step
    // (StoreFile::Reader).
    int load(StoreFile& file);
    // A row's kind and value into k's slot.
    void take(Key k, bool text, int64_t ival, std::string_view sval);
    // Writes the pending keys through `write` (the file's write or put); true when written, the
    // pending list then empty.
    template <class Write>
    bool write_pending(Write&& write);
    // The path lost the file for the run: what the run wrote there, and what is pending, are unsaved.
    void path_lost();
    // "N changed keys: a, b, ...": the player's progress first (the keys declared KeyUse::Progress),
    // then the others, each group by name; a few only.
    static std::string named_keys(std::vector<uint32_t> keys);

    std::vector<Slot> slots_;
    // A bit a slot, set when the slot may have changed since the last set_ints over it.
    std::vector<uint64_t> changed_;
    // The block and value of the last set_ints.
    std::vector<KeyRun> block_;
    int block_value_ = 0;
    std::array<int, Key::kMirrors> mirror_{};
    uint64_t mirror_changes_;
    std::unordered_map<uint32_t, std::string> texts_;
    // The pending keys, in the order they were changed: the first dirty_count_ entries. A key is
    // pending at most once, so grow() gives the list room for every slot.
    std::vector<uint32_t> dirty_;
    uint32_t dirty_count_ = 0;
    std::span<const uint32_t> pending_slots() const { return {dirty_.data(), dirty_count_}; }
    void clear_pending();
    // The keys changed while the database could not be read (a bit a slot), named by finish().
    std::vector<bool> unsaved_;
    // Moves the pending keys into unsaved_.
    void note_unsaved();
    // The keys this run wrote to the database (a bit a slot): not saved when it is lost.
    std::vector<bool> written_;
    std::chrono::steady_clock::time_point retry_at_{};
    std::unique_ptr<StoreFile> file_;
};

}  // namespace plat
