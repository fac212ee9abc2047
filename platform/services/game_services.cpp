#include "platform/services/game_services.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>

#include "platform/services/log.h"

namespace plat {

void GameServices::set_database(sqlite3* db, Log* log) {
    db_ = db;
    log_ = log;
    if (db_ && sqlite3_exec(db_,
                            "CREATE TABLE IF NOT EXISTS leaderboard ("
                            "  board TEXT NOT NULL, score INTEGER NOT NULL, at INTEGER NOT NULL)",
                            nullptr, nullptr, nullptr) != SQLITE_OK) {
        if (log_)
            log_->error(std::string("leaderboards: cannot prepare the score table: ") + sqlite3_errmsg(db_));
        db_ = nullptr;
    }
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
        sqlite3_stmt* st = nullptr;
        ok = sqlite3_prepare_v2(db_, "INSERT INTO leaderboard(board, score, at) VALUES(?, ?, ?)", -1, &st,
                                nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_bind_text(st, 1, board.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 2, score);
            sqlite3_bind_int64(st, 3, static_cast<int64_t>(std::time(nullptr)));
            ok = sqlite3_step(st) == SQLITE_DONE;
        }
        sqlite3_finalize(st);
        if (!ok && log_)
            log_->error(std::string("leaderboards: cannot keep a score: ") + sqlite3_errmsg(db_));
    }
    if (done) done(ok);
}

std::vector<GameServices::Entry> GameServices::top_scores(const std::string& board, int limit) const {
    std::vector<Entry> out;
    if (db_) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(
                db_, "SELECT score, at FROM leaderboard WHERE board = ? ORDER BY score DESC, at LIMIT ?", -1,
                &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, board.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 2, limit);
            while (sqlite3_step(st) == SQLITE_ROW)
                out.push_back({sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1)});
        }
        sqlite3_finalize(st);
        return out;
    }
    for (const Report& r : reports_)
        if (r.board == board) out.push_back({r.score, 0});
    std::stable_sort(out.begin(), out.end(),
                     [](const Entry& a, const Entry& b) { return a.score > b.score; });
    if (static_cast<int>(out.size()) > limit) out.resize(limit);
    return out;
}

}  // namespace plat
