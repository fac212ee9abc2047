#pragma once
// The SQLite calls the store's file and its fault handling share.

#include <string>

struct sqlite3;

namespace plat::sqlite_calls {

// Runs `sql`, its rows unread; true on SQLITE_OK.
bool exec(sqlite3* db, const char* sql);
// Whether `rc` says another connection holds a lock.
bool is_busy(int rc);
// What SQLite said about the last call, never the empty "not an error", with the system's word (or
// why the open rule refused a file).
std::string reason(sqlite3* db, int rc);
// Sets the journal mode ("wal", "delete"); the mode the database is in afterwards.
std::string journal_mode(sqlite3* db, const char* mode);
// Lets `db` wait at most `ms` for another connection's lock (0: never), and not at all once the
// process is asked to stop.
void wait_for_locks(sqlite3* db, int ms);

}  // namespace plat::sqlite_calls
