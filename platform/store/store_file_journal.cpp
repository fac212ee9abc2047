// A -wal found beside the store at the start that is not its own. SQLite replays whatever -wal stands
// beside a database when it opens it, and empties it into the file at the close: another store's
// (a sync tool's copy that came after the run had ended) would leave both unreadable. So a -wal that
// leaves the store unreadable, where the store alone reads whole, is set aside before SQLite opens
// the store for writing, with the store it belongs to where one kept aside reads whole with it.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "platform/services/log.h"
#include "platform/store/sqlite_calls.h"
#include "platform/store/sqlite_files.h"
#include "platform/store/store_file.h"

namespace plat {

using data_files::beside;
using data_files::DataFile;
using files::regular_file_id;
using sqlite_calls::first_row;
using sqlite_calls::is_unusable;
using sqlite_calls::uri_path;

namespace {

// Reads every row of every table of the open `db`, every column; SQLite's code of the last step.
int read_everything(sqlite3* db) {
    std::vector<std::string> tables;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (const unsigned char* t = sqlite3_column_text(st, 0))
            tables.emplace_back(reinterpret_cast<const char*>(t));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return rc;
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

}  // namespace

StoreFile::Reads StoreFile::reads(const std::string& db_path, bool with_wal) {
    // Read-only, and no journal emptied into the file at the close: the look changes nothing. Without
    // the -wal, the file alone is read as it stands (immutable: its journals are not looked at).
    sqlite3* db = nullptr;
    const std::string uri = "file:" + db_path + (with_wal ? "?mode=ro" : "?mode=ro&immutable=1");
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, sqlite_files::vfs());
    Reads r = Reads::Otherwise;
    if (rc == SQLITE_OK) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        std::string check;
        // The whole check: a -wal of another store can leave every page well formed and the table
        // apart from its index.
        rc = first_row(db, "PRAGMA integrity_check", &check);
        if (rc == SQLITE_ROW && check != "ok") rc = SQLITE_CORRUPT;
        if (rc == SQLITE_ROW) rc = read_everything(db);
        r = rc == SQLITE_DONE ? Reads::Whole : is_unusable(rc) ? Reads::Unreadable : Reads::Otherwise;
    }
    sqlite3_close(db);
    return r;
}

void StoreFile::set_aside_foreign_wal() {
    struct stat st {};
    if (::lstat(wal_path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0 ||
        !regular_file_id(path_).known())
        return;
    const std::string uri_db = uri_path(path_.string());
    if (reads(uri_db, true) != Reads::Unreadable || reads(uri_db, false) != Reads::Whole) return;
    // Not this store's: kept aside with its shared memory, and tried beside each store kept as
    // replaced that has no -wal of its own, the newest first.
    std::string why;
    const auto wal_and_shm = [](DataFile j) { return j != DataFile::StoreJournal; };
    const std::filesystem::path aside = move_aside(DataFile::StoreReplaced, false, wal_and_shm, why);
    if (aside.empty()) {
        report(true, wal_path_ + " is not this store's journal (" + path_.string() +
                         " cannot be read with it) and cannot be moved aside: " + why +
                         "; playing on in memory, nothing of this run is kept");
        return;
    }
    const std::filesystem::path kept = beside(aside, DataFile::StoreWal);
    const std::filesystem::path owner = owner_of(kept);
    if (!owner.empty()) {
        // The stray -wal's shared memory is SQLite's index of it, made anew from the -wal.
        ::unlink(beside(aside, DataFile::StoreShm).c_str());
    }
    if (log_)
        log_->warn("store: " + wal_path_ + " is not this store's journal: " + path_.string() +
                   " cannot be read with it, and reads whole without it; it is kept as " +
                   (owner.empty() ? kept.string()
                                  : beside(owner, DataFile::StoreWal).string() + ", with " + owner.string() +
                                        ", the store it belongs to") +
                   ", and the store opens without it");
    if (owner.empty()) prune_kept(aside);
}

std::filesystem::path StoreFile::owner_of(const std::filesystem::path& wal) const {
    // Stores kept as replaced, by the time they got their names, the newest first.
    const std::string prefix =
        path_.filename().string() + std::string(data_files::part(DataFile::StoreReplaced));
    std::vector<std::pair<long long, std::filesystem::path>> stores;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 ||
            name.find_first_not_of("0123456789-", prefix.size()) != std::string::npos ||
            !regular_file_id(entry.path()).known())
            continue;
        stores.emplace_back(named_at(entry.path()), entry.path());
    }
    std::sort(stores.begin(), stores.end(), std::greater<>());
    if (stores.size() > static_cast<size_t>(kKeptReplaced)) stores.resize(kKeptReplaced);
    for (const auto& [changed, store] : stores) {
        const std::filesystem::path its_wal = beside(store, DataFile::StoreWal);
        const std::filesystem::path its_shm = beside(store, DataFile::StoreShm);
        if (!vacant(its_wal) || !vacant(its_shm)) continue;
        // Tried by a second name for the same file: where it does not fit, the name goes again.
        if (::link(wal.c_str(), its_wal.c_str()) != 0) continue;
        const bool fits = reads(uri_path(store.string()), true) == Reads::Whole;
        ::unlink(its_shm.c_str());
        if (fits) {
            ::unlink(wal.c_str());
            return store;
        }
        ::unlink(its_wal.c_str());
    }
    return {};
}

}  // namespace plat
