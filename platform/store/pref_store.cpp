// The store's keys and values: the process-wide table of interned key names, and each store's slots
// and mirror. Their keeping in the store's file is pref_store_save.cpp.
#include "platform/store/pref_store.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <mutex>
#include <stdexcept>

#include "platform/store/store_file.h"

namespace plat {

// ---- key interning (process-wide) ----

namespace {

struct KeyInfo {
    std::string name;
    // Atomics: a range or use may be declared again while other threads read it.
    std::atomic<int> lo{INT_MIN}, hi{INT_MAX};
    std::atomic<bool> held{false};
    std::atomic<KeyUse> use{KeyUse::Play};
    int mirror = -1;
    uint8_t range_id = 0;  // its range's place in Key::ranges_, 0 for none (listed in KeyTable::ranged)
};

// Names, ranges and uses are read without the lock: a key's entry is written, under the lock, before
// its handle is handed out, and entries never move (chunks of a fixed top-level table, never freed
// before exit).
constexpr uint32_t kChunkKeys = 1024;
constexpr uint32_t kChunks = 4096;

struct KeyTable {
    std::mutex mu;
    std::array<std::atomic<KeyInfo*>, kChunks> chunks{};
    uint32_t size = 0;
    int mirrors = 0;
    std::array<uint32_t, Key::kMirrors> mirrored{};  // the key of each mirror position
    std::vector<uint32_t> ranged;                    // the keys that hold a range id
    uint8_t range_ids = 0;                           // the ids handed out, 1 .. range_ids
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

Key Key::of(std::string_view name, KeyRange range, KeyUse use) {
    KeyTable& t = key_table();
    std::lock_guard lock(t.mu);
    const uint32_t i = intern(t, name);
    KeyInfo& info = t.at(i);
    if (range.held) {
        // The game declares a handful of ranges; beyond 255 a range is held at load only.
        uint8_t id = 1;
        while (id <= t.range_ids && (ranges_[id].lo != range.lo || ranges_[id].hi != range.hi)) ++id;
        if (id > t.range_ids && t.range_ids < UINT8_MAX) ranges_[id = ++t.range_ids] = range;
        if (id <= t.range_ids) {
            if (info.range_id == 0) t.ranged.push_back(i);
            info.range_id = id;
        }
    } else {
        info.range_id = 0;
    }
    info.lo.store(range.lo, std::memory_order_relaxed);
    info.hi.store(range.hi, std::memory_order_relaxed);
    info.held.store(range.held, std::memory_order_relaxed);
    info.use.store(use, std::memory_order_relaxed);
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
    const KeyInfo& info = key_table().at(idx_);
    return {info.lo.load(std::memory_order_relaxed), info.hi.load(std::memory_order_relaxed),
            info.held.load(std::memory_order_relaxed)};
}

KeyUse Key::use() const {
    return valid() ? key_table().at(idx_).use.load(std::memory_order_relaxed) : KeyUse::Play;
}

int Key::mirror() const {
    return valid() ? key_table().at(idx_).mirror : -1;
}

Key Key::stored(std::string_view name, bool may_intern) {
    KeyTable& t = key_table();
    std::lock_guard lock(t.mu);
    if (const auto it = t.index.find(std::string(name)); it != t.index.end()) return Key(it->second);
    if (!may_intern || t.size / kChunkKeys >= kChunks) return Key();
    return Key(intern(t, name));
}

uint32_t Key::interned() {
    KeyTable& t = key_table();
    std::lock_guard lock(t.mu);
    return t.size;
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
    for (const uint32_t i : t.ranged)
        if (i >= from && i < slots_.size()) slots_[i].range = t.at(i).range_id;
    for (int m = 0; m < t.mirrors; ++m) {
        const uint32_t i = t.mirrored[static_cast<size_t>(m)];
        if (i < from || i >= slots_.size()) continue;
        slots_[i].mirror = static_cast<uint8_t>(m + 1);
    }
}

// ---- values ----

int PrefStore::held(Key k, int v) {
    const KeyRange r = k.range();
    return std::clamp(v, r.lo, r.hi);
}

void PrefStore::set_int_beyond(Key k, int v) {
    if (k.valid()) assign(k, slot(k), v);
}

void PrefStore::clear_pending() {
    for (uint32_t i : pending_slots()) slots_[i].dirty = false;
    dirty_count_ = 0;
}

PrefStore::PrefStore() : file_(std::make_unique<StoreFile>()) {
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
            assert(slots_[i].kind == Kind::Int && (slots_[i].i == v || slots_[i].range != 0));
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
}  // namespace plat
