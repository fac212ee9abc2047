#pragma once
// Game-services stand-in: a local sign-in, score reports kept as an online board keeps one
// player's (the best score per board, with when it was reached) in the store's SQLite database,
// and a leaderboard screen (drawn by the window backend). Callbacks run synchronously.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace plat {

class Log;

// The tables the bests are kept in, in the store's database beside its keys: the one of now, and the
// earlier layout's, which the game hands over and drops.
inline constexpr std::array<std::string_view, 2> kLeaderboardTables = {"leaderboard_best", "leaderboard"};

class GameServices {
public:
    struct Report {
        std::string board;
        int64_t score;
    };
    struct Entry {
        int64_t score;
        int64_t time;  // seconds since the epoch
    };

    // The database that keeps the bests (the store's); nullptr keeps them for this run only (with a
    // log: a run that could not use its database, whose bests are named at exit). Bests that could
    // not be written yet are written to a new database at once.
    void set_database(sqlite3* db, Log* log);
    bool has_database() const { return db_ != nullptr; }
    // The last chance to write the waiting bests (at exit): what still cannot be is named in the log.
    void detach();
    // The database went away under the run, not to come back: this run's bests, written to it, wait
    // with the others, to be named at exit.
    void database_lost();

    // Client set-up: configure, initialise, diagnostic log, activation (once per run).
    void initialize(const std::string& app_id) { app_id_ = app_id; }
    void set_debug_log(bool on) { debug_log_ = on; }
    void activate() {
        activated_ = true;
        ++activations_;
    }
    bool activated() const { return activated_; }
    int activations() const { return activations_; }
    const std::string& app_id() const { return app_id_; }

    void authenticate(const std::function<void(bool)>& done);
    bool signed_in() const { return signed_in_; }
    void script_sign_in(bool ok) { next_sign_in_ = ok; }

    void report_score(int64_t score, const std::string& board, const std::function<void(bool)>& done);
    const std::vector<Report>& reports() const { return reports_; }

    void show_leaderboard_ui() { screen_shown_ = true; }
    void close_leaderboard_ui() { screen_shown_ = false; }
    bool leaderboard_ui_shown() const { return screen_shown_; }
    // The kept scores of a board, best first: the one player's best (from the database, else from
    // this run's reports).
    std::vector<Entry> top_scores(const std::string& board, int limit) const;

private:
    bool write_best(const std::string& board, const Entry& e);
    void write_waiting();
    void keep_waiting(const std::string& board, const Entry& e);

    sqlite3* db_ = nullptr;
    Log* log_ = nullptr;
    std::string app_id_;
    bool debug_log_ = false;
    bool activated_ = false;
    int activations_ = 0;
    bool signed_in_ = false;
    bool next_sign_in_ = true;
    bool screen_shown_ = false;
    bool prepare_failed_ = false;
    std::vector<Report> reports_;
    // Bests the database did not take (it was locked, or failing), by board: written at the next
    // report, when a database is set, and at exit.
    std::map<std::string, Entry> waiting_;
};

}  // namespace plat
