#pragma once
// The SQLite calls the store's file and its fault handling share.

#include <string>

struct sqlite3;

namespace plat::sqlite_calls {

// Runs `sql`, its rows unread; true on SQLITE_OK.
bool exec(sqlite3* db, const char* sql);
// Whether `rc` says another connection holds a lock.
bool is_busy(int rc);
// What SQLite said about the last call, never the empty "not an error", with the system's word.
std::string reason(sqlite3* db, int rc);

}  // namespace plat::sqlite_calls
