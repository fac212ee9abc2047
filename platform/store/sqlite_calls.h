#pragma once
// The SQLite calls the store's file makes in several places.

#include <string>

struct sqlite3;

namespace plat::sqlite_calls {

// A path as an SQLite URI's file name ("file:" + uri_path(p) + "?mode=ro").
std::string uri_path(const std::string& path);
// Runs `sql`, its rows unread; true on SQLITE_OK.
bool exec(sqlite3* db, const char* sql);
// Runs `sql` to its first row: the result code of the prepare or of that step, and column 0 as text.
int first_row(sqlite3* db, const char* sql, std::string* text = nullptr);
// Whether `rc` says another connection holds a lock.
bool is_busy(int rc);
// Whether `rc` says the file is no database, or a malformed one.
bool is_unusable(int rc);
// What SQLite said about the last call, never the empty "not an error", with the system's word (or
// why the open rule refused a file).
std::string reason(sqlite3* db, int rc);
// Sets the journal mode ("wal", "delete"); the mode the database is in afterwards.
std::string journal_mode(sqlite3* db, const char* mode);
// Lets `db` wait at most `ms` for another connection's lock (0: never), and not at all once the
// process is asked to stop.
void wait_for_locks(sqlite3* db, int ms);

}  // namespace plat::sqlite_calls
