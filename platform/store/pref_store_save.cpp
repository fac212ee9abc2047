// The store's keys kept in its file: read at the open, the pending ones written at every flush, and
// whatever could not be saved named at exit. The file's own life is StoreFile's (store_file.h).
#include <sqlite3.h>

#include <algorithm>
#include <chrono>

#include "platform/store/pref_store.h"
#include "platform/store/store_file.h"

namespace plat {

// "N changed keys: a, b, ...": the player's progress (the keys declared KeyUse::Progress: the score,
// the level, the games counted, ...) first, then the others, each group by name; the first kNamed.
std::string PrefStore::named_keys(std::vector<uint32_t> keys) {
    constexpr size_t kNamed = 40;
    std::vector<std::pair<bool, std::string>> names;
    names.reserve(keys.size());
    for (const uint32_t i : keys) names.emplace_back(Key(i).use() != KeyUse::Progress, Key(i).name());
    std::sort(names.begin(), names.end());
    std::string out = std::to_string(names.size()) + " changed keys: ";
    for (size_t n = 0; n < names.size() && n < kNamed; ++n) out += (n ? ", " : "") + names[n].second;
    if (names.size() > kNamed) out += ", and " + std::to_string(names.size() - kNamed) + " more";
    return out;
}

bool PrefStore::open(const std::filesystem::path& path, Log& log) {
    close();
    return file_->open(path, log, [this](StoreFile& f) { return load(f); });
}

bool PrefStore::retry_open() {
    return file_->retry_open([this](StoreFile& f) { return load(f); });
}

void PrefStore::forgo() {
    file_->forgo();
}

bool PrefStore::persistent() const {
    return file_->is_open();
}

bool PrefStore::refuses_writes() const {
    return file_->refuses_writes();
}

const std::filesystem::path& PrefStore::path() const {
    return file_->path();
}

bool PrefStore::locked() const {
    return file_->locked();
}

sqlite3* PrefStore::db() const {
    return file_->db();
}

void PrefStore::on_database_change(std::function<void(sqlite3* db)> fn) {
    file_->on_database_change(std::move(fn));
}

void PrefStore::take(Key k, bool text, int64_t ival, std::string_view sval) {
    Slot& s = slot(k);
    if (text) {
        s.kind = Kind::Text;
        put_int(k.index(), s, 0);
        texts_[k.index()] = std::string(sval);
    } else {
        const KeyRange r = k.range();
        s.kind = Kind::Int;
        put_int(k.index(), s, static_cast<int>(std::clamp<int64_t>(ival, r.lo, r.hi)));
    }
}

int PrefStore::load(StoreFile& file) {
    int64_t rows = 0;
    int rc = file.count(rows);
    if (rc != SQLITE_OK) return rc;
    const uint32_t known = Key::interned();
    uint32_t read = 0;
    if (rows > kMostKeys) {
        std::vector<std::string_view> names;
        names.reserve(known);
        for (uint32_t i = 0; i < known; ++i) names.push_back(Key(i).name());
        rc = file.rows_of(names, [&](size_t i, const StoreFile::Row& r) {
            take(Key(static_cast<uint32_t>(i)), r.text, r.ival, r.sval);
            ++read;
        });
        if (rc == SQLITE_DONE)
            file.report(true, file.path().string() + " holds " + std::to_string(rows) +
                                  " keys, more than the " + std::to_string(kMostKeys) +
                                  " a store of this game can hold: only the game's own keys are read (" +
                                  std::to_string(read) + " found); the others are left in the file, unread");
        return rc;
    }
    // New names are interned up to kMostKeys, should the file grow while it is read.
    uint32_t fresh = 0;
    return file.rows([&](const StoreFile::Row& r) {
        const Key k = Key::stored(r.key, fresh < kMostKeys);
        if (!k.valid()) return;
        if (k.index() >= known) ++fresh;
        take(k, r.text, r.ival, r.sval);
    });
}

template <class Write>
bool PrefStore::write_pending(Write&& write) {
    std::vector<StoreFile::Row> rows;
    rows.reserve(dirty_count_);
    if (written_.size() < slots_.size()) written_.resize(slots_.size());
    for (const uint32_t i : pending_slots()) {
        written_[i] = true;
        const Slot& s = slots_[i];
        StoreFile::Row r{Key(i).name()};
        r.text = s.kind == Kind::Text;
        if (r.text)
            r.sval = texts_[i];
        else
            r.ival = s.i;
        rows.push_back(r);
    }
    if (!write(std::span<const StoreFile::Row>(rows))) return false;
    clear_pending();
    return true;
}

void PrefStore::path_lost() {
    // What the run wrote is not at the path: it is named with what changes from now on.
    note_unsaved();
    clear_pending();
    if (unsaved_.size() < written_.size()) unsaved_.resize(written_.size());
    for (size_t i = 0; i < written_.size(); ++i)
        if (written_[i]) unsaved_[i] = true;
}

bool PrefStore::flush() {
    if (dirty_count_ == 0) return true;
    if (!file_->is_open()) {
        // In memory only: nothing to write. A store that could not be read keeps its own values:
        // what changed is only noted, and named by finish().
        if (file_->takes_no_writes()) note_unsaved();
        clear_pending();
        return true;
    }
    const auto now = std::chrono::steady_clock::now();
    if (file_->failing() && now < retry_at_) return false;
    retry_at_ = now + kRetry;
    if (!file_->follow()) {
        path_lost();
        return true;
    }
    return write_pending([&](std::span<const StoreFile::Row> rows) { return file_->write(rows); });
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

bool PrefStore::finish() {
    bool saved = true;
    if (!file_->follow()) path_lost();
    if (file_->is_open() && dirty_count_ != 0) {
        // The last chance: a lock may go within a short wait.
        file_->wait_for_locks(static_cast<int>(kExitWait.count()));
        saved = write_pending([&](std::span<const StoreFile::Row> rows) { return file_->put(rows); });
        file_->wait_for_locks(0);
        if (!saved) {
            file_->report(true, "not saved to " + path().string() + " (" + file_->last_error() +
                                    "): " + named_keys({pending_slots().begin(), pending_slots().end()}));
            clear_pending();
        }
    }
    if (file_->takes_no_writes()) {
        // Never written over: another program held it when the run would have read it; or the
        // path lost the file the run wrote to.
        note_unsaved();
        clear_pending();
        std::vector<uint32_t> keys;
        for (uint32_t i = 0; i < unsaved_.size(); ++i)
            if (unsaved_[i]) keys.push_back(i);
        unsaved_.clear();
        if (!keys.empty()) {
            const std::string why =
                file_->lost()     ? " (" + file_->last_error() + ")"
                : file_->locked() ? " (another program held it locked all along: " + file_->last_error() + ")"
                                  : " (played on without it while another program held it locked)";
            file_->report(true, "not saved to " + path().string() + why + ": " + named_keys(std::move(keys)));
            saved = false;
        }
    }
    return saved;
}

bool PrefStore::close() {
    const bool saved = finish();
    file_->close();
    unsaved_.clear();
    written_.clear();
    clear_pending();
    return saved;
}

}  // namespace plat
