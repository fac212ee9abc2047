// The store's path no longer naming its open file: moved, removed or replaced under the run (a
// backup or sync tool). The open database still holds everything, so it is copied anew to the path;
// where that cannot be, the run plays on in memory and names what it changed.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <system_error>

#include "platform/services/files.h"
#include "platform/services/log.h"
#include "platform/store/pref_store.h"
#include "platform/store/sqlite_calls.h"

namespace plat {

using sqlite_calls::reason;
using sqlite_calls::wait_for_locks;

void PrefStore::note_file() {
    struct stat st {};
    const bool ok = ::lstat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    dev_ = ok ? static_cast<uint64_t>(st.st_dev) : 0;
    ino_ = ok ? static_cast<uint64_t>(st.st_ino) : 0;
}

bool PrefStore::at_path() const {
    if (ino_ == 0) return true;
    struct stat st {};
    return ::lstat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           static_cast<uint64_t>(st.st_dev) == dev_ && static_cast<uint64_t>(st.st_ino) == ino_;
}

std::filesystem::path PrefStore::aside_path(const char* tag) const {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::filesystem::path aside = path_;
    aside += "." + std::string(tag) + "-" + std::to_string(stamp);
    return aside;
}

void PrefStore::follow_path() {
    std::error_code ec;
    const std::string kind = files::odd_kind(path_);
    const bool replaced = kind.empty() && std::filesystem::exists(path_, ec);
    const std::string now = !kind.empty() ? kind + " stands there now"
                            : replaced    ? "another file stands there now"
                                          : "it was moved or removed";
    if (const std::string odd = odd_file(); !odd.empty())
        return lose_path(now, odd.rfind(path_.string() + " is ", 0) == 0
                                  ? "it cannot be written anew there"
                                  : "it cannot be written anew: " + odd);
    // A copy of the open database, whole: the leaderboards and rows the run did not read come too.
    std::filesystem::path fresh = path_;
    fresh += ".new";
    const int fd = files::create_fresh(fresh);
    if (fd < 0) return lose_path(now, "cannot write " + fresh.string() + ": " + files::why(errno));
    ::close(fd);
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, fresh.c_str(), -1, SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
    }
    const std::string copy_why = reason(db_, rc);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        std::filesystem::remove(fresh, ec);
        return lose_path(now, "cannot write a copy to " + fresh.string() + ": " + copy_why);
    }
    std::filesystem::path aside;
    if (replaced) {
        // What stood there may hold what another machine played: kept, not written over.
        aside = aside_path("replaced");
        std::filesystem::rename(path_, aside, ec);
        if (ec) {
            std::filesystem::remove(fresh, ec);
            return lose_path(now, "cannot move it aside: " + ec.message());
        }
    }
    close_moved();
    // Its journals are named after the path: the copy must not take them for its own (it holds all
    // they held).
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path side = path_;
        side += suffix;
        std::filesystem::remove(side, ec);
    }
    std::filesystem::rename(fresh, path_, ec);
    if (ec) return lose_path(now, "cannot put the copy " + fresh.string() + " in its place: " + ec.message());
    std::string why;
    if (open_db(0, why) != Opened::Ok) return lose_path(now, "cannot open the copy written anew: " + why);
    note_file();
    wait_for_locks(db_, 0);
    if (log_)
        log_->warn("store: " + path_.string() + " is no longer the file this run opened (" + now +
                   "); wrote the store anew there, with this run's progress" +
                   (replaced ? "; the other file is kept as " + aside.string() : std::string()));
    if (on_database_change_) on_database_change_(db_);
}

void PrefStore::close_moved() {
    // The moved file keeps what the run wrote to it: its journal is emptied into it first (SQLite
    // leaves the journal of a moved file as it is).
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

void PrefStore::lose_path(const std::string& now, const std::string& why) {
    if (db_) close_moved();
    lost_ = true;
    failing_ = false;
    last_error_ = now + "; " + why;
    // What the run wrote is not at the path: it is named with what changes from now on.
    note_unsaved();
    clear_pending();
    if (unsaved_.size() < written_.size()) unsaved_.resize(written_.size());
    for (size_t i = 0; i < written_.size(); ++i)
        if (written_[i]) unsaved_[i] = true;
    report(true, path_.string() + " is no longer the file this run opened (" + last_error_ +
                     "); playing on in memory, this run's changes are named at exit");
    if (on_database_change_) on_database_change_(nullptr);
}

}  // namespace plat
