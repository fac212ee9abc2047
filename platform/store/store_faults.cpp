// What the store does when its file fails: a file moved aside, a link left as it is, a lock waited
// for or played on without, pending keys kept and retried, and the keys that were not saved named.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include "platform/services/files.h"
#include "platform/services/log.h"
#include "platform/store/pref_store.h"
#include "platform/store/sqlite_calls.h"

namespace plat {

using sqlite_calls::is_busy;
using sqlite_calls::reason;
using sqlite_calls::wait_for_locks;

// "N changed keys: a, b, ...": the keys that hold a range (the counters, the score, the level: the
// player's progress) first, each group by name, and the first kNamed of them.
std::string PrefStore::named_keys(std::vector<uint32_t> keys) {
    constexpr size_t kNamed = 40;
    // The player's progress first, then the rest by name.
    std::vector<std::pair<bool, std::string>> names;
    names.reserve(keys.size());
    for (const uint32_t i : keys) names.emplace_back(Key(i).use() != KeyUse::Progress, Key(i).name());
    std::sort(names.begin(), names.end());
    std::string out = std::to_string(names.size()) + " changed keys: ";
    for (size_t n = 0; n < names.size() && n < kNamed; ++n) out += (n ? ", " : "") + names[n].second;
    if (names.size() > kNamed) out += ", and " + std::to_string(names.size() - kNamed) + " more";
    return out;
}

void PrefStore::report(bool error, const std::string& line) {
    if (log_) log_->write(error ? LogLevel::Error : LogLevel::Info, "store: " + line);
}

bool PrefStore::open(const std::filesystem::path& path, Log& log) {
    close();
    log_ = &log;
    path_ = path;
    wal_path_ = path.string() + "-wal";
    locked_ = forgone_ = failing_ = refused_ = lost_ = wal_apart_ = false;
    unsaved_.clear();
    written_.clear();
    // The data directory and each one made on the way are the player's alone, as the host makes them.
    std::string why;
    if (const std::filesystem::path dir = path.parent_path();
        !dir.empty() && !files::make_dirs(dir, 0700, why)) {
        report(true, "cannot create the data directory " + dir.string() + ": " + why +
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

std::string PrefStore::odd_file() const {
    // SQLite would follow a link, and create its journal beside the link's target; it would open a
    // FIFO and wait for a writer (its hot-journal check reads the journal) before any frame.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::path f = path_;
        f += suffix;
        if (const std::string kind = files::odd_kind(f); !kind.empty()) return f.string() + " is " + kind;
    }
    return {};
}

bool PrefStore::connect(int wait_ms) {
    const std::string p = path_.string();
    if (const std::string odd = odd_file(); !odd.empty()) {
        locked_ = false;
        report(true, "cannot open " + p + ": " + odd +
                         ", left as it is; playing on in memory, nothing of this run is kept");
        return false;
    }
    std::error_code ec;
    std::string why;
    Opened o = open_db(wait_ms, why);
    if (o == Opened::Unusable) {
        // Not a store we can read: keep the file for inspection, its journals with it, and start
        // afresh.
        std::string aside_why;
        const std::filesystem::path aside = move_aside(
            "corrupt", true, [](const char*) { return true; }, aside_why);
        if (aside.empty()) {
            locked_ = false;
            report(true, p + " is unreadable (" + why + ") and cannot be moved aside: " + aside_why +
                             "; playing on in memory, nothing of this run is kept");
            return false;
        }
        report(true, p + " is unreadable (" + why + "); moved it to " + aside.string() +
                         " and started a fresh store");
        o = open_db(wait_ms, why);
    }
    if (o == Opened::Failed && std::filesystem::is_regular_file(path_, ec)) {
        // Unwritable where it lies (a read-only or full disk): the progress is still read.
        std::string ro_why;
        if (open_db(wait_ms, ro_why, true) == Opened::Ok && attach(Opened::Ok, ro_why)) {
            failing_ = refused_ = true;
            last_error_ = why;
            report(true, "cannot write " + p + ": " + why +
                             "; its progress is read, this run's changes are not kept");
            return true;
        }
    }
    if (!attach(o, why)) return false;
    if (sqlite3_db_readonly(db_, "main") == 1) {
        failing_ = refused_ = true;
        last_error_ = "the file is read-only";
        report(true, "cannot write " + p + ": the file is read-only; this run's changes are not kept");
    }
    return true;
}

bool PrefStore::attach(Opened o, std::string why) {
    const std::string p = path_.string();
    int rc = SQLITE_OK;
    if (o == Opened::Ok) {
        int64_t rows = 0;
        uint32_t read = 0;
        rc = load_all(rows, read);
        if (rc == SQLITE_DONE && rows > kMostKeys)
            report(true, p + " holds " + std::to_string(rows) + " keys, more than the " +
                             std::to_string(kMostKeys) +
                             " a store of this game can hold: only the game's own keys are read (" +
                             std::to_string(read) + " found); the others are left in the file, unread");
        if (rc == SQLITE_DONE) {
            wait_for_locks(db_, 0);  // a frame never waits for the store
            note_file();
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

bool PrefStore::flush() {
    if (dirty_count_ == 0) return true;
    if (!db_) {
        // In memory only: nothing to write. A store that could not be read keeps its own values:
        // what changed is only noted, and named by finish().
        if (locked_ || forgone_ || lost_) note_unsaved();
        clear_pending();
        return true;
    }
    const auto now = std::chrono::steady_clock::now();
    if (failing_ && now < retry_at_) return false;
    retry_at_ = now + kRetry;
    if (!at_path()) {
        follow_path();
        if (!db_) return flush();
    } else if (!wal_at_path()) {
        follow_wal();
    }
    const std::string p = path_.string();
    const size_t waiting = dirty_count_;
    const int rc = write_pending();
    if (rc == SQLITE_OK && wal_apart_)
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        if (failing_) report(false, p + " written again (" + std::to_string(waiting) + " keys were waiting)");
        failing_ = refused_ = false;
    } else if (!failing_) {
        failing_ = true;
        report(true, (is_busy(rc) ? p + " is locked by another program (" + last_error_ + ")"
                                  : "cannot write " + p + ": " + last_error_) +
                         "; the changes are kept in memory and written when it can be");
    }
    if (rc != SQLITE_OK) refused_ = !is_busy(rc);
    return rc == SQLITE_OK;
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
    if (db_ && !at_path())
        follow_path();
    else if (db_ && !wal_at_path())
        follow_wal();
    if (db_ && dirty_count_ != 0) {
        // The last chance: a lock may go within a short wait.
        wait_for_locks(db_, static_cast<int>(kExitWait.count()));
        saved = write_pending() == SQLITE_OK;
        wait_for_locks(db_, 0);
        if (!saved) {
            report(true, "not saved to " + path_.string() + " (" + last_error_ +
                             "): " + named_keys({pending_slots().begin(), pending_slots().end()}));
            clear_pending();
        }
    }
    if (locked_ || forgone_ || lost_) {
        // Never written over: another program held it when the run would have read it; or the
        // path lost the file the run wrote to.
        note_unsaved();
        clear_pending();
        std::vector<uint32_t> keys;
        for (uint32_t i = 0; i < unsaved_.size(); ++i)
            if (unsaved_[i]) keys.push_back(i);
        unsaved_.clear();
        if (!keys.empty()) {
            report(true, "not saved to " + path_.string() +
                             (lost_     ? " (" + last_error_ + ")"
                              : locked_ ? " (another program held it locked all along: " + last_error_ + ")"
                                        : " (played on without it while another program held it locked)") +
                             ": " + named_keys(std::move(keys)));
            saved = false;
        }
    }
    return saved;
}

bool PrefStore::close() {
    const bool saved = finish();
    if (db_) close_db(false);
    for (const char* suffix : {"", "-wal", "-shm"}) sqlite_files::unwatch(full_ + suffix);
    locked_ = forgone_ = failing_ = refused_ = lost_ = wal_apart_ = false;
    unsaved_.clear();
    written_.clear();
    clear_pending();
    file_ = wal_ = shm_ = {};
    return saved;
}

}  // namespace plat
