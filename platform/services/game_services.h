#pragma once
// Game-services stand-in: a local sign-in, score reports kept as an online board keeps one
// player's (the best score per board, with when it was reached) in the store's SQLite database,
// and a leaderboard screen (drawn by the window backend). Callbacks run synchronously.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace plat {

class Log;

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

    void set_database(sqlite3* db, Log* log);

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
    sqlite3* db_ = nullptr;
    Log* log_ = nullptr;
    std::string app_id_;
    bool debug_log_ = false;
    bool activated_ = false;
    int activations_ = 0;
    bool signed_in_ = false;
    bool next_sign_in_ = true;
    bool screen_shown_ = false;
    std::vector<Report> reports_;
};

}  // namespace plat
