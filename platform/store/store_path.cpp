// The store's path no longer naming its open file or its open WAL: moved, removed or replaced
// under the run (a backup or sync tool). The open database still holds everything, so it is copied
// anew to the path; where that cannot be, the run plays on in memory and names what it changed.
// Whoever else may write in the data directory chooses neither where the copy goes nor what the
// path names afterwards: the copy goes into a file the store made and holds, and is linked at the
// path only while nothing stands there.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <tuple>
#include <vector>

#include "platform/services/files.h"
#include "platform/services/log.h"
#include "platform/store/pref_store.h"
#include "platform/store/sqlite_calls.h"

namespace plat {

using files::FileId;
using files::regular_file_id;
using sqlite_calls::journal_mode;
using sqlite_calls::reason;
using sqlite_calls::wait_for_locks;

namespace {

constexpr const char* kSides[] = {"-wal", "-shm", "-journal"};

std::string with(const std::filesystem::path& p, const char* suffix) {
    return p.string() + suffix;
}

bool vacant(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// rename(2) that never replaces: EEXIST when `to` is taken.
int rename_noreplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without it (NFS): a new link is refused on a taken name as well.
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    return ::unlink(from.c_str());
}

// Removes `path` when it still names the file `id`.
void remove_if(const std::string& path, FileId id) {
    if (id.known() && regular_file_id(path) == id) ::unlink(path.c_str());
}

}  // namespace

void PrefStore::note_file() {
    file_ = sqlite_files::opened(full_);
    if (!file_.known()) file_ = regular_file_id(path_);
    wal_ = sqlite_files::opened(full_ + "-wal");
    shm_ = sqlite_files::opened(full_ + "-shm");
}

bool PrefStore::at_path() const {
    return !file_.known() || regular_file_id(path_) == file_;
}

bool PrefStore::wal_at_path() const {
    return !wal_.known() || regular_file_id(wal_path_) == wal_;
}

bool PrefStore::ours(const char* suffix) const {
    // A rollback journal is the store's only during a write.
    const FileId own = std::strcmp(suffix, "-wal") == 0   ? wal_
                       : std::strcmp(suffix, "-shm") == 0 ? shm_
                                                          : FileId{};
    return own.known() && regular_file_id(with(path_, suffix)) == own;
}

std::filesystem::path PrefStore::move_aside(const char* tag, bool with_file,
                                            const std::function<bool(const char*)>& take, std::string& why,
                                            const std::string& into) const {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string stem = path_.string() + "." + tag + "-" + std::to_string(stamp);
    // Past every number of this second taken already, so that a later file has a later name.
    const std::string stem_name = std::filesystem::path(stem).filename().string();
    int first = 1;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        const char* rest = name.c_str() + stem_name.size();
        if (name.rfind(stem_name, 0) != 0 || (*rest != '\0' && *rest != '-')) continue;
        int n = 1;
        if (std::sscanf(rest, "-%d", &n) != 1) n = 1;
        first = std::max(first, n + 1);
    }
    constexpr int kNames = 1000;
    for (int n = into.empty() ? first : 0; n <= first + kNames; n = n == 0 ? first : n + 1) {
        const std::string name = n == 0 ? into : n == 1 ? stem : stem + "-" + std::to_string(n);
        // Each name it moves a file to is free (`into` holds the side files it was kept for).
        const auto taken = [&](const char* s) {
            return !vacant(name + s) && (n != 0 || (regular_file_id(with(path_, s)).known() && take(s)));
        };
        if (!vacant(name) || std::any_of(std::begin(kSides), std::end(kSides), taken)) continue;
        if (with_file && rename_noreplace(path_.string(), name) != 0) {
            if (errno == EEXIST) continue;
            why = std::strerror(errno);
            return {};
        }
        for (const char* s : kSides)
            if (regular_file_id(with(path_, s)).known() && take(s))
                rename_noreplace(with(path_, s), name + s);
        return name;
    }
    why = "every name from " + stem + "-" + std::to_string(first) + " on is taken";
    return {};
}

int PrefStore::write_copy(const std::filesystem::path& fresh, FileId& id, std::string& why) {
    // Whatever had the name (a stale copy, a link, a FIFO) is removed; one put there again between
    // the removal and the open is removed again, a few times.
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 3; ++tries)
        if ((fd = files::create_fresh(fresh)) < 0 && errno != EEXIST) break;
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        why = "cannot write " + fresh.string() + ": " + files::why(errno);
        if (fd >= 0) ::close(fd);
        return -1;
    }
    id = files::id_of(st);
    // SQLite opens the copy by its name: only while the name is this file.
    const std::string full = sqlite_files::full_name(fresh);
    sqlite_files::expect(full, id);
    sqlite3_stmt* q = nullptr;
    int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?", -1, &q, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(q, 1, fresh.c_str(), -1, SQLITE_TRANSIENT);
        rc = sqlite3_step(q);
    }
    why = "cannot write a copy to " + fresh.string() + ": " + reason(db_, rc);
    sqlite3_finalize(q);
    sqlite_files::forget(full);
    if (rc == SQLITE_DONE) return fd;
    remove_if(fresh.string(), id);
    ::close(fd);
    return -1;
}

void PrefStore::follow_path() {
    const std::string kind = files::odd_kind(path_);
    const bool replaced = kind.empty() && regular_file_id(path_).known();
    const std::string now = !kind.empty() ? kind + " stands there now"
                            : replaced    ? "another file stands there now"
                                          : "it was moved or removed";
    if (const std::string odd = odd_file(); !odd.empty())
        return lose_path(now, odd.rfind(path_.string() + " is ", 0) == 0
                                  ? "it cannot be written anew there"
                                  : "it cannot be written anew: " + odd);
    // A copy of the open database, whole: the leaderboards and rows the run did not read come too.
    const std::filesystem::path fresh = with(path_, ".new");
    FileId copy;
    std::string why;
    // What stood there may hold what another machine played: kept, not written over, with the side
    // files that are not this run's (its own -wal may hold its progress). The run's own WAL stays
    // with the run's file.
    const auto foreign = [&](const char* s) { return !ours(s); };
    const bool sides = std::any_of(std::begin(kSides), std::end(kSides), [&](const char* s) {
        return regular_file_id(with(path_, s)).known() && foreign(s);
    });
    std::filesystem::path aside;
    // The copy is linked from the held file onto the vacant path, so a file put there meanwhile is
    // never replaced. A copy whose name another took over meanwhile (refused by the open rule, or
    // gone before it is linked) is made again, a few times.
    int fd = -1;
    for (int tries = 0; tries < 3; ++tries) {
        fd = write_copy(fresh, copy, why);
        if (fd < 0 && sqlite3_system_errno(db_) == sqlite_files::kRefused) continue;
        if (fd < 0) break;
        if ((replaced || sides) && aside.empty()) {
            const bool pair =
                replaced && !kept_wal_.empty() && std::chrono::steady_clock::now() - kept_wal_at_ < kPairWait;
            aside = move_aside("replaced", replaced, foreign, why, pair ? kept_wal_ : std::string());
            kept_wal_.clear();
            if (aside.empty()) {
                why =
                    "cannot move " + std::string(replaced ? "it" : "the files beside it") + " aside: " + why;
                remove_if(fresh.string(), copy);
                ::close(fd);
                fd = -1;
                break;
            }
        }
        const std::string held = "/proc/self/fd/" + std::to_string(fd);
        if (::linkat(AT_FDCWD, held.c_str(), AT_FDCWD, path_.c_str(), AT_SYMLINK_FOLLOW) == 0) break;
        const int err = errno;
        remove_if(fresh.string(), copy);
        ::close(fd);
        fd = -1;
        why = err == EEXIST ? "another file was put there while the store was written anew"
              : err == ENOENT
                  ? "the copy's name " + fresh.string() + " was taken over while it was written"
                  : "cannot put the copy " + fresh.string() + " in its place: " + std::strerror(err);
        if (err != ENOENT) break;
    }
    if (fd < 0) return lose_path(now, why);
    close_moved();
    remove_if(fresh.string(), copy);
    // Opened under the same look as at the start, and only while the path is the copy.
    std::string odd = odd_file();
    for (const char* s : kSides)
        if (odd.empty() && !vacant(with(path_, s))) odd = with(path_, s) + " was put there meanwhile";
    sqlite_files::expect(full_, copy);
    const Opened o = odd.empty() ? open_db(0, why) : Opened::Failed;
    sqlite_files::forget(full_);
    ::close(fd);
    if (o != Opened::Ok)
        return lose_path(now, "cannot open the copy written anew: " + (odd.empty() ? why : odd));
    note_file();
    wait_for_locks(db_, 0);
    std::string kept;
    if (!aside.empty()) {
        const auto said = [&](const char* s) {
            return regular_file_id(with(aside, s)).known() ? ", " + with(aside, s) : "";
        };
        kept = replaced ? "; the other file is kept as " + aside.string() + said("-wal") + said("-shm") +
                              said("-journal")
                        : "; the files beside it that were not this run's are kept as " +
                              std::string(said("-wal") + said("-shm") + said("-journal")).substr(2);
    }
    if (log_)
        log_->warn("store: " + path_.string() + " is no longer the file this run opened (" + now +
                   "); wrote the store anew there, with this run's progress" + kept);
    if (!aside.empty()) prune_kept();
    if (on_database_change_) on_database_change_(db_);
}

void PrefStore::follow_wal() {
    // What the run wrote goes into the database at once: the WAL it wrote to has no name now, and
    // a crash would lose it.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    const std::string p = path_.string();
    std::string why, kept;
    const auto foreign = [&](const char* s) { return regular_file_id(with(path_, s)).known() && !ours(s); };
    if (std::any_of(std::begin(kSides), std::end(kSides), foreign)) {
        // Another file: the next start would read it as the store's journal (a fresh WAL would take
        // a -shm that is not its own, a rollback a -journal). It may be the -wal of a replacement
        // that a sync tool drops in next: kept under the name the replacement will be kept by.
        const std::filesystem::path aside = move_aside("replaced", false, foreign, why);
        if (!aside.empty()) {
            kept_wal_ = aside.string();
            kept_wal_at_ = std::chrono::steady_clock::now();
            for (const char* side : kSides)
                if (regular_file_id(with(aside, side)).known())
                    kept += (kept.empty() ? "" : ", ") + with(aside, side);
            kept = "; the files that stood there are kept as " + kept;
            prune_kept();
        } else {
            why = "another file stands there now and cannot be moved aside: " + why;
        }
    }
    if (rc != SQLITE_OK) {
        why = "what the run wrote cannot be put into " + p + " yet: " + reason(db_, rc);
    } else if (const std::string kind = files::odd_kind(wal_path_); !kind.empty()) {
        why = kind + " stands there now, left as it is";
    } else if (vacant(wal_path_)) {
        // A fresh one is made by its name when the database leaves WAL mode and comes back, SQLite
        // told to remove no file by name meanwhile.
        int persist = 1;
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
        const bool fresh =
            journal_mode(db_, "delete") == "delete" && journal_mode(db_, "wal") == "wal" &&
            sqlite3_exec(db_, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!fresh) why = "no fresh one can be started: " + reason(db_, sqlite3_errcode(db_));
        persist = 0;
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
        wal_ = sqlite_files::opened(full_ + "-wal");
        shm_ = sqlite_files::opened(full_ + "-shm");
        if (fresh && wal_at_path()) {
            wal_apart_ = false;
            if (log_)
                log_->warn("store: " + wal_path_ + " is no longer the journal this run opened (" +
                           (kept.empty() ? "it was removed" : "another file stood there") +
                           "): what the run wrote is in " + p + ", and a fresh " + wal_path_ + " is started" +
                           kept);
            return;
        }
        if (why.empty()) why = "the fresh one is not at its name";
    }
    if (!wal_apart_)
        report(true, wal_path_ + " is no longer the journal this run opened (" + why +
                         "); this run's changes are " + "written into " + p + " at every write" + kept);
    wal_apart_ = true;
}

void PrefStore::close_moved() {
    // The moved file keeps what the run wrote to it: its journal is emptied into it first (SQLite
    // leaves the journal of a moved file as it is).
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    close_db(true);
}

void PrefStore::close_db(bool remove_own) {
    // SQLite removes the -wal and the -shm by name when it closes the last connection to the file:
    // whatever stands there by then. Only where both names are still this connection's files.
    const bool own = wal_at_path() && (!shm_.known() || regular_file_id(with(path_, "-shm")) == shm_);
    if (!own) {
        int persist = 1;
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    }
    sqlite3_close(db_);
    db_ = nullptr;
    if (remove_own || !own) {
        remove_if(wal_path_, wal_);
        remove_if(with(path_, "-shm"), shm_);
    }
    wal_ = shm_ = {};
}

void PrefStore::prune_kept() {
    // "<name>.replaced-<seconds>[-<n>][<side suffix>]": the newest by seconds, then n, stay.
    const std::string prefix = path_.filename().string() + ".replaced-";
    using Kept = std::tuple<unsigned long long, unsigned long long, std::string>;
    std::vector<Kept> kept;
    std::vector<std::pair<std::string, std::filesystem::path>> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || !regular_file_id(entry.path()).known()) continue;
        unsigned long long seconds = 0, n = 1;
        int used = 0, more = 0;
        const char* rest = name.c_str() + prefix.size();
        if (std::sscanf(rest, "%llu%n", &seconds, &used) != 1) continue;
        if (rest[used] == '-' && std::sscanf(rest + used, "-%llu%n", &n, &more) == 1) used += more;
        const std::string side = rest + used;
        if (!side.empty() &&
            std::none_of(std::begin(kSides), std::end(kSides), [&](const char* s) { return side == s; }))
            continue;
        const std::string base = name.substr(0, name.size() - side.size());
        files.emplace_back(base, entry.path());
        if (std::none_of(kept.begin(), kept.end(), [&](const Kept& k) { return std::get<2>(k) == base; }))
            kept.emplace_back(seconds, n, base);
    }
    if (kept.size() <= static_cast<size_t>(kKeptReplaced)) return;
    std::sort(kept.begin(), kept.end(), std::greater<>());
    std::string removed;
    for (size_t i = kKeptReplaced; i < kept.size(); ++i) {
        const std::string& base = std::get<2>(kept[i]);
        for (const auto& [of, file] : files)
            if (of == base) ::unlink(file.c_str());
        removed += (removed.empty() ? "" : ", ") + (path_.parent_path() / base).string();
    }
    if (log_)
        log_->warn("store: removed the older files kept as replaced, " + removed +
                   " (with the files beside them): the newest " + std::to_string(kKeptReplaced) +
                   " are kept");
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
