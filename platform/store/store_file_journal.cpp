// A -wal found beside the store at the start that is not its own. SQLite replays whatever -wal stands
// beside a database when it opens it, and empties it into the file at the close: another store's
// (a sync tool's copy that came after the run had ended) would leave both unreadable. So a -wal that
// leaves the store unreadable, where the store alone reads whole, is set aside before SQLite opens
// the store for writing, with the store it belongs to where one kept aside reads whole with it.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/services/game_services.h"
#include "platform/services/log.h"
#include "platform/store/sqlite_calls.h"
#include "platform/store/sqlite_files.h"
#include "platform/store/store_file.h"

namespace plat {

using data_files::beside;
using data_files::DataFile;
using files::FileId;
using files::regular_file_id;
using files::vacant;
using sqlite_calls::is_unusable;
using sqlite_calls::uri_path;

namespace {

// Names the tables of the open `db` in `tables`, and reads every row of each, every column, where
// `rows`; SQLite's code of the last step.
int read_tables(sqlite3* db, std::vector<std::string>& tables, bool rows) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (const unsigned char* t = sqlite3_column_text(st, 0))
            tables.emplace_back(reinterpret_cast<const char*>(t));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE || !rows) return rc;
    for (const std::string& table : tables) {
        char* sql = sqlite3_mprintf("SELECT * FROM \"%w\"", table.c_str());
        rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        sqlite3_free(sql);
        if (rc != SQLITE_OK) return rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c) sqlite3_column_bytes(st, c);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return rc;
    }
    return SQLITE_DONE;
}

// Whether the game makes a table of that name in its store.
bool the_games(std::string_view table) {
    return table == "prefs" || table.starts_with("sqlite_") ||
           std::find(kLeaderboardTables.begin(), kLeaderboardTables.end(), table) != kLeaderboardTables.end();
}

// The first of `with` that `alone` does not hold, or "".
std::string one_more(const std::vector<std::string>& with, const std::vector<std::string>& alone) {
    const auto it = std::find_if(with.begin(), with.end(), [&](const std::string& t) {
        return std::find(alone.begin(), alone.end(), t) == alone.end();
    });
    return it == with.end() ? std::string() : *it;
}

// Copies the regular file `from` into `to`, made for it (never over a file that stands there):
// true once the copy is whole on the disk.
bool copy_whole(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::string why;
    const int in = files::open_regular(from, O_RDONLY, why);
    if (in < 0) return false;
    const int out = files::open_nofollow(to, O_WRONLY | O_CREAT | O_EXCL);
    bool ok = out >= 0;
    char buf[1 << 16];
    ssize_t n = 0;
    while (ok && (n = ::read(in, buf, sizeof buf)) != 0)
        ok = n > 0 ? files::write_all(out, buf, static_cast<size_t>(n)) : errno == EINTR;
    ok = ok && ::fsync(out) == 0;
    ::close(in);
    if (out >= 0) ::close(out);
    if (!ok && out >= 0) ::unlink(to.c_str());
    return ok;
}

// What tells the -wal at `wal` from another file at its name: its inode and, where the file system
// keeps one, the time it was made (a file made later at the name may get a freed inode again). ""
// where no regular file of the player's own stands there.
std::string identity_of(const std::string& wal) {
    const FileId id = regular_file_id(wal);
    if (!id.known()) return {};
    struct statx sx {};
    long long born = 0;
    if (::statx(AT_FDCWD, wal.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &sx) == 0 &&
        sx.stx_ino == id.ino && (sx.stx_mask & STATX_BTIME) != 0)
        born = static_cast<long long>(sx.stx_btime.tv_sec) * 1'000'000'000 + sx.stx_btime.tv_nsec;
    return std::to_string(id.ino) + " " + std::to_string(born) + "\n";
}

}  // namespace

StoreFile::Reading StoreFile::reading(const std::string& db_path, bool with_wal) {
    // Read-only, and no journal emptied into the file at the close: the look changes nothing. Without
    // the -wal, the file alone is read as it stands (immutable: its journals are not looked at).
    sqlite3* db = nullptr;
    const std::string uri = "file:" + db_path + (with_wal ? "?mode=ro" : "?mode=ro&immutable=1");
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, sqlite_files::vfs());
    Reading r;
    if (rc == SQLITE_OK) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // The open's own check: a store of the game's size whole (a -wal of another store can leave
        // every page well formed and the table apart from its index) and read to its last row; a larger
        // one, none of the game's making, the quick check alone, as the open then checks it.
        std::string check;
        bool whole = true;
        rc = check_db(db, check, &whole);
        if (rc == SQLITE_ROW && check != "ok") rc = SQLITE_CORRUPT;
        std::vector<std::string> tables;
        if (rc == SQLITE_ROW) rc = read_tables(db, tables, whole);
        Shape shape = Shape::Missing;
        if (rc == SQLITE_DONE && (rc = prefs_shape(db, shape)) == SQLITE_OK &&
            (rc = made_by_others(db, r.made)) == SQLITE_OK)
            rc = SQLITE_DONE;
        r.reads = rc == SQLITE_DONE ? Reads::Whole : is_unusable(rc) ? Reads::Unreadable : Reads::Otherwise;
        r.prefs = shape == Shape::Ours;
        for (std::string& t : tables)
            if (!the_games(t)) r.others.push_back(std::move(t));
    }
    sqlite3_close(db);
    return r;
}

bool StoreFile::fits(const std::filesystem::path& store, const std::filesystem::path& wal) {
    const std::filesystem::path its_wal = beside(store, DataFile::StoreWal);
    const std::filesystem::path its_shm = beside(store, DataFile::StoreShm);
    const bool there = wal == its_wal;
    if (!vacant(its_shm) || (!there && !vacant(its_wal))) return false;
    // Tried by a second name for the same file: where it does not fit, the name goes again.
    if (!there && ::link(wal.c_str(), its_wal.c_str()) != 0) return false;
    const bool whole = reading(uri_path(store.string()), true).reads == Reads::Whole;
    files::remove_if_still(its_shm, regular_file_id(its_shm));
    if (!there) ::unlink(its_wal.c_str());
    return whole;
}

StoreFile::Checked::Stands StoreFile::Checked::of(const std::string& path) {
    struct stat st {};
    Stands s;
    if (::lstat(path.c_str(), &st) != 0 || !files::odd_kind(st).empty()) return s;
    s.id = files::id_of(st);
    s.size = st.st_size;
    const auto ns = [](const timespec& t) {
        return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    s.modified_ns = ns(st.st_mtim);
    s.changed_ns = ns(st.st_ctim);
    return s;
}

StoreFile::Checked StoreFile::set_aside_foreign_wal() {
    struct stat st {};
    if (::lstat(wal_path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0 ||
        !regular_file_id(path_).known())
        return {};
    const std::string uri_db = uri_path(path_.string());
    // The two as the look finds them, where it finds them whole and the game's together.
    Checked whole{Checked::of(path_.string()), Checked::of(wal_path_)};
    // What the -wal makes of the store, where the store alone reads whole: unreadable, or another
    // program's database.
    std::string turns;
    const Reading with = reading(uri_db, true);
    const bool ours = with.reads == Reads::Whole && with.prefs && with.others.empty() && with.made.empty();
    // The -wal's change time as the look left it: SQLite run by root gives the -wal the store's owner
    // at every open (fchown), which sets it.
    const Checked::Stands wal_now = Checked::of(wal_path_);
    whole.wal.changed_ns = wal_now.changed_ns;
    if (!ours || Checked::of(path_.string()) != whole.store || wal_now != whole.wal) whole = {};
    if (with.reads != Reads::Otherwise && !ours) {
        if (const Reading alone = reading(uri_db, false); alone.reads == Reads::Whole) {
            if (with.reads == Reads::Unreadable)
                turns = path_.string() + " cannot be read with it";
            else if (alone.prefs && !with.prefs)
                turns = "with it " + path_.string() + " no longer holds this game's keys";
            else if (!one_more(with.others, alone.others).empty())
                turns = "with it " + path_.string() + " holds another program's tables";
            else if (const std::string made = one_more(with.made, alone.made); !made.empty())
                turns = "with it " + path_.string() + " holds another program's " + made;
        }
        if (!turns.empty()) turns += ", and reads whole without it";
    }
    const auto wal_and_shm = [](DataFile j) { return j != DataFile::StoreJournal; };
    std::string why;
    std::filesystem::path aside, owner;
    if (turns.empty()) {
        // It may still be the -wal of a store kept as replaced just before it came, which a sync tool
        // drops in after the store: that store's own where it reads whole with it. Not the one a run
        // of this data directory opened last (a crash while a backup tool's read kept it from being
        // emptied into the file): the store's own journal, whichever kept store it may happen to fit.
        if (wal_marked()) return whole;
        const long long named = files::named_at(wal_path_);
        owner = owner_of(wal_path_, named);
        if (owner.empty()) return whole;
        turns = "it came within " + std::to_string(std::chrono::seconds(kPairWait).count()) + " s after " +
                owner.string() + " was kept as replaced, and reads whole with it";
        aside = move_aside(DataFile::StoreReplaced, false, wal_and_shm, why, owner.string());
        if (aside != owner) owner.clear();  // taken meanwhile: kept under a name of its own
    } else {
        // Kept aside with its shared memory, and tried beside each store kept as replaced that has no
        // -wal of its own, the newest first.
        aside = move_aside(DataFile::StoreReplaced, false, wal_and_shm, why);
        owner = aside.empty() ? std::filesystem::path() : owner_of(beside(aside, DataFile::StoreWal));
        if (!owner.empty() && (::link(beside(aside, DataFile::StoreWal).c_str(),
                                      beside(owner, DataFile::StoreWal).c_str()) != 0 ||
                               ::unlink(beside(aside, DataFile::StoreWal).c_str()) != 0))
            owner.clear();
    }
    if (aside.empty()) {
        report(true, wal_path_ + " is not this store's journal (" + turns + ") and cannot be moved aside: " +
                         why + "; playing on in memory, nothing of this run is kept");
        return {};
    }
    // The stray -wal's shared memory is SQLite's index of it, made anew from the -wal.
    if (!owner.empty()) ::unlink(beside(aside, DataFile::StoreShm).c_str());
    if (log_)
        log_->warn("store: " + wal_path_ + " is not this store's journal: " + turns + "; it is kept as " +
                   (owner.empty() ? beside(aside, DataFile::StoreWal).string()
                                  : beside(owner, DataFile::StoreWal).string() + ", with " + owner.string() +
                                        ", the store it belongs to") +
                   ", and the store opens without it");
    if (owner.empty()) prune_kept(aside);
    return {};
}

std::filesystem::path StoreFile::owner_of(const std::filesystem::path& wal, long long named) const {
    // Stores kept as replaced without a -wal of their own, the newest first.
    std::vector<Kept> stores = kept(DataFile::StoreReplaced);
    std::erase_if(stores, [&](const Kept& k) {
        return !k.holds(DataFile::Store) || k.holds(DataFile::StoreWal) || k.holds(DataFile::StoreShm) ||
               (named != 0 && !within_pair_wait(std::chrono::nanoseconds(named - k.kept_at())));
    });
    if (stores.size() > static_cast<size_t>(kKeptReplaced)) stores.resize(kKeptReplaced);
    for (const Kept& k : stores)
        if (fits(k.name.base(path_), wal)) return k.name.base(path_);
    return {};
}

void StoreFile::mark_wal() const {
    if (!wal_.known() || regular_file_id(wal_path_) != wal_) return;
    const std::string id = identity_of(wal_path_);
    const int fd = files::create_fresh(beside(path_, DataFile::StoreWalId));
    if (fd < 0) return;
    files::write_all(fd, id.data(), id.size());
    ::close(fd);
}

bool StoreFile::wal_marked() const {
    std::string why;
    const int fd = files::open_regular(beside(path_, DataFile::StoreWalId), O_RDONLY, why);
    if (fd < 0) return false;
    char mark[64];
    const ssize_t n = ::read(fd, mark, sizeof mark);
    ::close(fd);
    const std::string id = identity_of(wal_path_);
    return n > 0 && !id.empty() && std::string_view(mark, static_cast<size_t>(n)) == id;
}

void StoreFile::unmark_gone_wal() const {
    if (wal_.known() && regular_file_id(wal_path_) == wal_) return;
    const std::filesystem::path mark = beside(path_, DataFile::StoreWalId);
    files::remove_if_still(mark, regular_file_id(mark));
}

void StoreFile::take_away_second_names() const {
    // The tries' second names: the store's and the -wal's and -shm's after it (a lone kept -wal's
    // try), and a kept store's -wal and -shm (owner_of's try of the -wal at the path). Only names that
    // are links of the store or of a -wal that stays, or that hold nothing else: an empty -wal, a -shm
    // (SQLite's index of a -wal) beside no -wal. A start without them looks at four names.
    const std::filesystem::path second = beside(path_, DataFile::StoreCopy);
    const std::filesystem::path second_wal = beside(second, DataFile::StoreWal);
    const std::filesystem::path second_shm = beside(second, DataFile::StoreShm);
    struct stat st {};
    const bool wal_linked = ::lstat(wal_path_.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1;
    if (!wal_linked && vacant(second) && vacant(second_wal) && vacant(second_shm)) return;
    std::string removed;
    const auto take = [&](const std::filesystem::path& p) {
        files::remove_if_still(p, regular_file_id(p));
        if (vacant(p)) removed += (removed.empty() ? "" : ", ") + p.string();
    };
    const FileId store = regular_file_id(path_), wal = regular_file_id(wal_path_);
    if (store.known() && regular_file_id(second) == store) take(second);
    std::vector<FileId> staying{wal};
    for (const Kept& k : kept(DataFile::StoreReplaced)) {
        const std::filesystem::path kept_wal = beside(k.name.base(path_), DataFile::StoreWal);
        const FileId id = k.holds(DataFile::StoreWal) ? regular_file_id(kept_wal) : FileId{};
        if (!id.known()) continue;
        if (id != wal) {
            staying.push_back(id);
            continue;
        }
        take(kept_wal);
        if (k.holds(DataFile::StoreShm)) take(beside(k.name.base(path_), DataFile::StoreShm));
    }
    if (const FileId id = regular_file_id(second_wal);
        id.known() && (std::find(staying.begin(), staying.end(), id) != staying.end() ||
                       (::lstat(second_wal.c_str(), &st) == 0 && st.st_size == 0)))
        take(second_wal);
    if (vacant(second_wal) && regular_file_id(second_shm).known()) take(second_shm);
    if (!removed.empty() && log_)
        log_->warn("store: removed " + removed +
                   ": second names of the store's files that a start stopped on the way left behind");
}

void StoreFile::keep_pair_of_path() {
    take_away_second_names();
    const long long named = files::named_at(path_);
    if (!regular_file_id(path_).known() || named == 0) return;
    // -wal files kept as replaced without their store, the newest first, that the store at the path
    // got its name within kPairWait after: a sync tool's two files come one after the other. A store
    // that came later, or one that was written since (a start after it), is not tried again.
    std::vector<Kept> wals = kept(DataFile::StoreReplaced);
    std::erase_if(wals, [&](const Kept& k) {
        return !k.holds(DataFile::StoreWal) || k.holds(DataFile::Store) ||
               !within_pair_wait(std::chrono::nanoseconds(named - k.kept_at()));
    });
    if (wals.empty()) return;
    // Tried first by a second name for the store, linked (so no copy is made of a store the -wal does
    // not fit), where nothing stands at it: the name of the copy written anew under a run. Where no
    // link can be made there, the copy alone tells.
    const std::filesystem::path second = beside(path_, DataFile::StoreCopy);
    const bool linked = vacant(second) && ::link(path_.c_str(), second.c_str()) == 0;
    const FileId link_id = linked ? regular_file_id(second) : FileId{};
    for (const Kept& k : wals) {
        const std::filesystem::path store = k.name.base(path_), wal = beside(store, DataFile::StoreWal);
        // Its shared memory, where one came with it, is SQLite's index of it, made anew from it.
        ::unlink(beside(store, DataFile::StoreShm).c_str());
        if (!vacant(store) || (linked && !fits(second, wal)) || !copy_whole(path_, store)) continue;
        if (!fits(store, wal)) {
            ::unlink(store.c_str());
            continue;
        }
        if (log_)
            log_->warn("store: " + path_.string() + " reads whole with " + wal.string() +
                       ", kept as replaced before it came: the run before ended before it could keep the two "
                       "together. A copy of it is kept as " +
                       store.string() + ", with " + wal.string() + "; " + path_.string() +
                       " opens as it stands");
        break;
    }
    if (linked) files::remove_if_still(second, link_id);
}

}  // namespace plat
