// The store's path no longer naming its open file or its open WAL: moved, removed or replaced
// under the run (a backup or sync tool). The open database still holds everything, so it is copied
// anew to the path; where that cannot be, the run plays on in memory and names what it changed.
// Whoever else may write in the data directory chooses neither where the copy goes nor what the
// path names afterwards: the copy goes into a file the store made and holds, and is linked at the
// path only while nothing stands there.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/services/log.h"
#include "platform/store/sqlite_calls.h"
#include "platform/store/sqlite_files.h"
#include "platform/store/store_file.h"

namespace plat {

using data_files::beside;
using data_files::DataFile;
using data_files::kJournals;
using files::FileId;
using files::regular_file_id;
using files::vacant;
using sqlite_calls::journal_mode;
using sqlite_calls::reason;

namespace {

// "a, b": the journals kept beside `aside`.
std::string journals_beside(const std::filesystem::path& aside) {
    std::string out;
    for (const DataFile j : kJournals)
        if (regular_file_id(beside(aside, j)).known())
            out += (out.empty() ? "" : ", ") + beside(aside, j).string();
    return out;
}

}  // namespace

bool StoreFile::pair_may_follow(const std::string& kept, std::chrono::steady_clock::time_point at) {
    return !kept.empty() && within_pair_wait(std::chrono::steady_clock::now() - at);
}

bool StoreFile::awaiting_pair() const {
    return pair_may_follow(kept_wal_, kept_wal_at_) || pair_may_follow(kept_store_, kept_store_at_);
}

bool StoreFile::at_path() const {
    return !file_.known() || regular_file_id(path_) == file_;
}

bool StoreFile::wal_at_path() const {
    return !wal_.known() || regular_file_id(wal_path_) == wal_;
}

bool StoreFile::ours(DataFile f) const {
    // A rollback journal is the store's only during a write.
    const FileId own = f == DataFile::StoreWal ? wal_ : f == DataFile::StoreShm ? shm_ : FileId{};
    return own.known() && regular_file_id(beside(path_, f)) == own;
}

bool StoreFile::follow() {
    if (!db_) return true;
    if (!at_path()) {
        follow_path();
        return db_ != nullptr;
    }
    if (!wal_at_path()) follow_wal();
    return true;
}

StoreFile::Stands StoreFile::what_stands() const {
    const std::string kind = files::odd_kind(path_);
    if (!kind.empty()) return {kind + " stands there now"};
    if (regular_file_id(path_).known()) return {"another file stands there now", true};
    return {"it was moved or removed"};
}

void StoreFile::follow_path() {
    const Stands stands = what_stands();
    if (const Odd odd = odd_file())
        return lose_path(stands.now, odd.at == DataFile::Store ? "it cannot be written anew there"
                                                               : "it cannot be written anew: " + odd.words);
    FileId copy;
    std::filesystem::path aside;
    std::string why;
    const int fd = place_copy(stands.replaced, copy, aside, why);
    if (fd < 0) return lose_path(stands.now, why);
    close_moved();
    files::remove_if_still(beside(path_, DataFile::StoreCopy), copy);
    why = open_copy(copy);
    ::close(fd);
    if (!why.empty()) return lose_path(stands.now, "cannot open the copy written anew: " + why);
    std::string kept;
    if (!aside.empty()) {
        kept = stands.replaced
                   ? "; the other file is kept as " + aside.string() +
                         (journals_beside(aside).empty() ? "" : ", " + journals_beside(aside))
                   : "; the files beside it that were not this run's are kept as " + journals_beside(aside);
    }
    if (log_)
        log_->warn("store: " + path_.string() + " is no longer the file this run opened (" + stands.now +
                   "); wrote the store anew there, with this run's progress" + kept);
    if (!aside.empty()) prune_kept(aside);
    if (on_database_change_) on_database_change_(db_);
}

int StoreFile::place_copy(bool replaced, FileId& copy, std::filesystem::path& aside, std::string& why) {
    const std::filesystem::path fresh = beside(path_, DataFile::StoreCopy);
    // What stood there may hold what another machine played: kept, not written over, with the
    // journals that are not this run's (its own -wal may hold its progress). The run's own WAL stays
    // with the run's file.
    const auto foreign = [&](DataFile j) { return !ours(j); };
    const bool journals = std::any_of(kJournals.begin(), kJournals.end(), [&](DataFile j) {
        return regular_file_id(beside(path_, j)).known() && foreign(j);
    });
    // A copy whose name another took over meanwhile (refused by the open rule, or gone before it is
    // linked) is made again, a few times.
    for (int tries = 0; tries < 3; ++tries) {
        files::NewFile made;
        if (!write_copy(fresh, made, why)) {
            if (sqlite3_system_errno(db_) == sqlite_files::kRefused) continue;
            return -1;
        }
        copy = made.id;
        if ((replaced || journals) && aside.empty()) {
            // A -wal kept aside just before is this replacement's, as a sync tool drops it in first.
            const bool pair = replaced && pair_may_follow(kept_wal_, kept_wal_at_);
            aside =
                move_aside(DataFile::StoreReplaced, replaced, foreign, why, pair ? kept_wal_ : std::string());
            kept_wal_.clear();
            if (aside.empty()) {
                why =
                    "cannot move " + std::string(replaced ? "it" : "the files beside it") + " aside: " + why;
                files::discard(made);
                return -1;
            }
            // A -wal that comes after it within kPairWait is its own.
            if (replaced && !regular_file_id(beside(aside, DataFile::StoreWal)).known()) {
                kept_store_ = aside.string();
                kept_store_at_ = std::chrono::steady_clock::now();
            }
        }
        // Linked from the held file onto the vacant path, so a file put there meanwhile is never
        // replaced.
        if (files::link_open(made.fd, path_) == 0) return made.fd;
        const int err = errno;
        files::discard(made);
        why = err == EEXIST ? "another file was put there while the store was written anew"
              : err == ENOENT
                  ? "the copy's name " + fresh.string() + " was taken over while it was written"
                  : "cannot put the copy " + fresh.string() + " in its place: " + std::strerror(err);
        if (err != ENOENT) return -1;
    }
    return -1;
}

bool StoreFile::write_copy(const std::filesystem::path& fresh, files::NewFile& made, std::string& why) {
    return sqlite_files::write_new(fresh, made, why, [&](std::string& why_not) {
        sqlite3_stmt* q = nullptr;
        int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?", -1, &q, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(q, 1, fresh.c_str(), -1, SQLITE_TRANSIENT);
            rc = sqlite3_step(q);
        }
        why_not = "cannot write a copy to " + fresh.string() + ": " + reason(db_, rc);
        sqlite3_finalize(q);
        return rc == SQLITE_DONE;
    });
}

std::string StoreFile::open_copy(FileId copy) {
    // Opened under the same look as at the start, and only while the path is the copy.
    std::string odd = odd_file().words;
    for (const DataFile j : kJournals)
        if (odd.empty() && !vacant(beside(path_, j)))
            odd = beside(path_, j).string() + " was put there meanwhile";
    if (!odd.empty()) return odd;
    std::string why;
    sqlite_files::expect(full_, copy);
    const Opened o = open_db(0, why);
    sqlite_files::forget(full_);
    if (o != Opened::Ok) return why;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    note_file();
    mark_wal();
    wait_for_locks(0);
    return {};
}

void StoreFile::follow_wal() {
    // What the run wrote goes into the database at once: the WAL it wrote to has no name now, and
    // a crash would lose it.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    const std::string p = path_.string();
    std::string why, kept;
    const auto foreign = [&](DataFile j) { return regular_file_id(beside(path_, j)).known() && !ours(j); };
    if (std::any_of(kJournals.begin(), kJournals.end(), foreign)) {
        // Another file: the next start would read it as the store's journal (a fresh WAL would take
        // a -shm that is not its own, a rollback a -journal). It may be the -wal of a replacement
        // kept just before, or of one that a sync tool drops in next: kept under that one's name.
        const std::string into = pair_may_follow(kept_store_, kept_store_at_) ? kept_store_ : std::string();
        kept_store_.clear();
        const std::filesystem::path aside = move_aside(DataFile::StoreReplaced, false, foreign, why, into);
        if (!aside.empty()) {
            // Not with its store: a replacement that comes after it within kPairWait is its store.
            if (aside.string() != into) {
                kept_wal_ = aside.string();
                kept_wal_at_ = std::chrono::steady_clock::now();
            }
            kept = "; the files that stood there are kept as " + journals_beside(aside);
            prune_kept(aside);
        } else {
            why = "another file stands there now and cannot be moved aside: " + why;
        }
    }
    if (rc != SQLITE_OK) {
        why = "what the run wrote cannot be put into " + p + " yet: " + reason(db_, rc);
    } else if (const std::string kind = files::odd_kind(wal_path_); !kind.empty()) {
        why = kind + " stands there now, left as it is";
    } else if (vacant(wal_path_)) {
        if (why = fresh_wal(); why.empty()) {
            wal_apart_ = false;
            if (log_)
                log_->warn("store: " + wal_path_ + " is no longer the journal this run opened (" +
                           (kept.empty() ? "it was removed" : "another file stood there") +
                           "): what the run wrote is in " + p + ", and a fresh " + wal_path_ + " is started" +
                           kept);
            return;
        }
    }
    if (!wal_apart_)
        report(true, wal_path_ + " is no longer the journal this run opened (" + why +
                         "); this run's changes are " + "written into " + p + " at every write" + kept);
    wal_apart_ = true;
}

std::string StoreFile::fresh_wal() {
    // A fresh one is made by its name when the database leaves WAL mode and comes back, SQLite told
    // to remove no file by name meanwhile.
    int persist = 1;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    const bool fresh =
        journal_mode(db_, "delete") == "delete" && journal_mode(db_, "wal") == "wal" &&
        sqlite3_exec(db_, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::string why = fresh ? "" : "no fresh one can be started: " + reason(db_, sqlite3_errcode(db_));
    persist = 0;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    wal_ = sqlite_files::opened(full_name_of(DataFile::StoreWal));
    shm_ = sqlite_files::opened(full_name_of(DataFile::StoreShm));
    if (!why.empty()) return why;
    mark_wal();
    return wal_at_path() ? "" : "the fresh one is not at its name";
}

void StoreFile::close_moved() {
    // The moved file keeps what the run wrote to it: its journal is emptied into it first (SQLite
    // leaves the journal of a moved file as it is).
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    close_db(true);
}

void StoreFile::lose_path(const std::string& now, const std::string& why) {
    if (db_) close_moved();
    lost_ = true;
    failing_ = false;
    last_error_ = now + "; " + why;
    report(true, path_.string() + " is no longer the file this run opened (" + last_error_ +
                     "); playing on in memory, this run's changes are named at exit");
    if (on_database_change_) on_database_change_(nullptr);
}

}  // namespace plat
