#include "platform/services/game_services.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <iterator>
#include <string>

#include "platform/services/log.h"

namespace plat {

namespace {

constexpr const char* kWriteBest =
    "INSERT INTO leaderboard_best(board, score, at) VALUES(?, ?, ?)"
    " ON CONFLICT(board) DO UPDATE SET score = excluded.score, at = excluded.at"
    " WHERE excluded.score > leaderboard_best.score";
constexpr const char* kReadBest =
    "SELECT score, at FROM leaderboard_best WHERE board = ? ORDER BY score DESC, at LIMIT ?";

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool table_exists(sqlite3* db, const char* name) {
    sqlite3_stmt* st = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", -1, &st,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, name, -1, SQLITE_STATIC);
        found = sqlite3_step(st) == SQLITE_ROW;
    }
    sqlite3_finalize(st);
    return found;
}

// One row per board, as an online board keeps one entry per player: the best score and when it
// was first reached. A database of the earlier layout (a row per report) hands over its best row
// per board, the earliest one of equal scores.
// `why`: SQLite's word on the step that failed (the rollback after it says "not an error").
bool prepare_tables(sqlite3* db, std::string& why) {
    if (!exec(db, "SAVEPOINT leaderboards")) {
        why = sqlite3_errmsg(db);
        return false;
    }
    bool ok = exec(db,
                   "CREATE TABLE IF NOT EXISTS leaderboard_best ("
                   "  board TEXT PRIMARY KEY, score INTEGER NOT NULL, at INTEGER NOT NULL)");
    if (ok && table_exists(db, "leaderboard"))
        ok = exec(db,
                  "INSERT OR IGNORE INTO leaderboard_best(board, score, at)"
                  "  SELECT board, score, MIN(at) FROM leaderboard AS l"
                  "  WHERE score = (SELECT MAX(score) FROM leaderboard WHERE board = l.board)"
                  "  GROUP BY board") &&
             exec(db, "DROP TABLE leaderboard");
    if (ok && exec(db, "RELEASE leaderboards")) return true;
    why = sqlite3_errmsg(db);
    exec(db, "ROLLBACK TO leaderboards");
    exec(db, "RELEASE leaderboards");
    return false;
}

// Whether the bests can be read and written as the game keeps them: a leaderboard_best of another
// layout (a view, other columns, no one row per board) is left as it is. `why`: SQLite's word.
bool our_layout(sqlite3* db, std::string& why) {
    for (const char* sql : {kReadBest, kWriteBest}) {
        sqlite3_stmt* st = nullptr;
        const bool ok = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK;
        if (!ok) why = sqlite3_errmsg(db);
        sqlite3_finalize(st);
        if (!ok) return false;
    }
    return true;
}

}  // namespace

void GameServices::set_database(sqlite3* db, Log* log) {
    db_ = db;
    log_ = log;
    std::string why;
    const bool prepared = !db_ || prepare_tables(db_, why);
    if (db_ && (!prepared || !our_layout(db_, why))) {
        // Said once: the engine offers the store's database again while it stays unusable. The bests
        // wait in memory, shown, and are named at exit.
        if (log_ && !prepare_failed_)
            log_->error(prepared
                            ? "leaderboards: the table leaderboard_best of " +
                                  std::string(sqlite3_db_filename(db_, "main")) + " is not the game's (" +
                                  why + "): it is left as it is; this run's bests are kept in memory only"
                            : "leaderboards: cannot prepare the score table: " + why);
        prepare_failed_ = true;
        db_ = nullptr;
    }
    if (db_) write_waiting();
}

void GameServices::detach() {
    if (db_) write_waiting();
    if (log_)
        for (const auto& [board, e] : waiting_)
            log_->error("leaderboards: not saved: the best score " + std::to_string(e.score) + " of board " +
                        board);
    waiting_.clear();
    db_ = nullptr;
    log_ = nullptr;
}

void GameServices::database_lost() {
    for (const Report& r : reports_)
        keep_waiting(r.board, {r.score, static_cast<int64_t>(std::time(nullptr))});
    db_ = nullptr;
}

bool GameServices::write_best(const std::string& board, const Entry& e) {
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db_, kWriteBest, -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_text(st, 1, board.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, e.score);
        sqlite3_bind_int64(st, 3, e.time);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    return ok;
}

void GameServices::keep_waiting(const std::string& board, const Entry& e) {
    auto [it, fresh] = waiting_.try_emplace(board, e);
    if (!fresh && e.score > it->second.score) it->second = e;
}

void GameServices::write_waiting() {
    for (auto it = waiting_.begin(); it != waiting_.end();)
        it = write_best(it->first, it->second) ? waiting_.erase(it) : std::next(it);
}

void GameServices::authenticate(const std::function<void(bool)>& done) {
    signed_in_ = next_sign_in_;
    next_sign_in_ = true;
    if (done) done(signed_in_);
}

void GameServices::report_score(int64_t score, const std::string& board,
                                const std::function<void(bool)>& done) {
    reports_.push_back({board, score});
    bool ok = true;
    if (db_) {
        write_waiting();
        const Entry e{score, static_cast<int64_t>(std::time(nullptr))};
        ok = write_best(board, e);
        if (!ok) {
            if (log_)
                log_->error(std::string("leaderboards: cannot keep a score yet (") + sqlite3_errmsg(db_) +
                            "); it waits in memory and is written at the next chance");
            keep_waiting(board, e);
        }
    } else if (log_) {
        // A run with a database it could not use: the best waits, to be named at exit.
        keep_waiting(board, {score, static_cast<int64_t>(std::time(nullptr))});
    }
    if (done) done(ok);
}

std::vector<GameServices::Entry> GameServices::top_scores(const std::string& board, int limit) const {
    std::vector<Entry> out;
    if (db_) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, kReadBest, -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, board.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 2, limit);
            while (sqlite3_step(st) == SQLITE_ROW)
                out.push_back({sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1)});
        }
        sqlite3_finalize(st);
        // A best still waiting for the database is the board's best as the player sees it.
        if (const auto w = waiting_.find(board);
            w != waiting_.end() && limit > 0 && (out.empty() || w->second.score > out.front().score))
            out.assign(1, w->second);
        return out;
    }
    // This run's reports, the best one of the board.
    for (const Report& r : reports_)
        if (r.board == board && (out.empty() || r.score > out.front().score)) out.assign(1, {r.score, 0});
    if (static_cast<int>(out.size()) > limit) out.resize(std::max(0, limit));
    return out;
}

}  // namespace plat
