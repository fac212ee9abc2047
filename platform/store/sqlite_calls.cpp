/*
 * Runs short SQL statements on a connection the caller owns, and sorts and words the result codes
 * they leave. Codes are returned unmasked, so extended ones reach is_busy, is_unusable and reason,
 * which look at the low byte where they compare.
 */
#include "platform/store/sqlite_calls.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/services/stop.h"
#include "platform/store/sqlite_files.h"

namespace plat::sqlite_calls {

// '%' is escaped too, or a file named "a%3F" would be decoded to "a?"; it becomes "a%253F".
std::string uri_path(const std::string& path) {
    std::string out;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// With no row, `text` is left as it was; a NULL column gives "". The text is copied before the
// finalize, which frees SQLite's buffer.
int first_row(sqlite3* db, const char* sql, std::string* text) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW && text) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            *text = t ? reinterpret_cast<const char*>(t) : "";
        }
    }
    sqlite3_finalize(st);
    return rc;
}

bool is_busy(int rc) {
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY.
    rc &= 0xff;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

bool is_unusable(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// Call it on the failing thread before any other SQLite call: the read error is per thread, and
// the connection's message is overwritten.
std::string reason(sqlite3* db, int rc) {
    // SQLite says a read that failed with an I/O error as a malformed file: the disk failed.
    if (const int e = sqlite_files::read_error(); e != 0 && (rc & 0xff) == SQLITE_CORRUPT)
        return std::string(sqlite3_errstr(SQLITE_IOERR)) + " (" + std::strerror(e) + ")";
    std::string m = db ? sqlite3_errmsg(db) : "";
    if (m.empty() || m == "not an error") m = sqlite3_errstr(rc);
    if (const int e = db ? sqlite3_system_errno(db) : 0; e != 0)
        m += " (" + (e == sqlite_files::kRefused ? sqlite_files::refusal() : std::strerror(e)) + ")";
    return m;
}

std::string journal_mode(sqlite3* db, const char* mode) {
    std::string now;
    first_row(db, (std::string("PRAGMA journal_mode=") + mode).c_str(), &now);
    return now;
}

void wait_for_locks(sqlite3* db, int ms) {
    if (ms <= 0) {
        sqlite3_busy_handler(db, nullptr, nullptr);
        return;
    }
    constexpr int kStepMs = 10;
    sqlite3_busy_handler(
        db,
        [](void* limit, int tries) {
            // `tries` starts at 0: a limit of 50 sleeps five times, then 0 makes SQLite give up
            // with SQLITE_BUSY.
            if (tries * kStepMs >= static_cast<int>(reinterpret_cast<intptr_t>(limit)) || stop_requested())
                return 0;
            sqlite3_sleep(kStepMs);
            return 1;
        },
        reinterpret_cast<void*>(static_cast<intptr_t>(ms)));
}

}  // namespace plat::sqlite_calls
