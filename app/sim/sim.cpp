#include "app/sim/sim.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <new>
#include <ostream>
#include <string_view>
#include <system_error>
#include <thread>

#include "app/human/random_human.h"
#include "core/GP2_GM.h"
#include "core/board.h"
#include "core/board_ok.h"
#include "core/keys.h"
#include "core/strength.h"
#include "core/winner.h"
#include "platform/backends/headless/headless.h"
#include "platform/services/random.h"
#include "platform/services/stop.h"
#include "scenes/frontend_shared.h"
#include "scenes/scenes.h"

namespace sim {

namespace {

uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xBF58476D1CE4E5B9ull;
}

// h mixed with each byte of s in turn.
uint64_t mix_bytes(uint64_t h, std::string_view s) {
    for (const char c : s) h = mix(h, static_cast<unsigned char>(c));
    return h;
}

// The invariants of the game core, checked after every step of a game.
class Checker {
public:
    Checker(plat::Engine& e, GameResult& r) : e_(e), r_(r) {}

    void note(int ply, const std::string& what) { r_.violations.push_back({r_.game, ply, what}); }

    // After a step: the board's invariants (board_ok), and the captures the tallies count against
    // the pieces the board lost since the last step. Returns the reading it judged.
    dc::Census check_board(int ply) {
        const dc::Census c = dc::census(e_.store());
        for (const dc::BoardFault& f : dc::board_faults(c)) note(ply, f.what);
        // Outside the colours and kinds every table holds 0: whole tables compare as their entries do.
        if (have_last_ && c.on_board != last_)
            for (const dc::Side side : {dc::Black, dc::Red})
                for (int k = 1; k < dc::KIND_NB; ++k) {
                    // Pieces that left the board since the last step were captured.
                    const int gone = last_[side][k] - c.on_board[side][k];
                    if (gone > 0) seen_captured_[side][k] += gone;
                }
        if (have_last_ && seen_captured_ != c.tallied)
            for (const dc::Side side : {dc::Black, dc::Red})
                for (int k = 1; k < dc::KIND_NB; ++k)
                    if (const int captured = c.tallied[side][k]; seen_captured_[side][k] != captured)
                        note(ply, std::string(side == dc::Black ? "black" : "red") + " kind " +
                                      std::to_string(k) + ": tallies say " + std::to_string(captured) +
                                      " captured, the board lost " + std::to_string(seen_captured_[side][k]));
        last_ = c.on_board;
        have_last_ = true;
        return c;
    }

    // The tallies the checker counts from start from the state at the new game.
    void reset_captures() {
        for (auto& side : seen_captured_) side.fill(0);
        have_last_ = false;
    }

private:
    plat::Engine& e_;
    GameResult& r_;
    std::array<std::array<int, dc::KIND_NB>, 3> last_{};
    bool have_last_ = false;
    std::array<std::array<int, dc::KIND_NB>, 3> seen_captured_{};
};

// The ruling moved the persisted score by exactly its total line, once; the replay then starts
// exactly one new game (one entry fee, one game counted).
void check_score_and_replay(plat::Engine& e, Checker& check, const GameResult& r, int before) {
    // The stake: each game's entry fee, which a draw and a win that kept a live score give back.
    constexpr int kFee = dc::kFullSideValue;
    const int after = e.store().get_int(key::Player_SC);
    const std::string total_text(e.find_quiet("all_sc").text());
    const int total = total_text.size() > 1 ? std::atoi(total_text.c_str() + 1) : 0;
    int want = before;
    const dc::Winner winner{r.winner};
    if (winner == dc::Winner::Player)
        want = std::max(0, before + total + (e.store().get_int(key::P_live_SC) != 0 ? kFee : 0));
    if (winner == dc::Winner::Computer) want = std::max(0, before - (total - kFee));
    if (winner == dc::Winner::Draw) want = before + kFee;
    if (after != want)
        check.note(r.plies, "the score went from " + std::to_string(before) + " to " + std::to_string(after) +
                                " with the total line \"" + total_text + "\" (" + std::to_string(want) +
                                " expected)");
    plat::headless::advance_by_timers(e, 5.0);
    if (e.store().get_int(key::Player_SC) != after) check.note(r.plies, "the game was scored a second time");

    const int games = e.store().get_int(key::RC_H_manyToplay);
    if (!e.click("Re_Play")) {
        check.note(r.plies, "the result panel offers no replay");
        return;
    }
    plat::headless::advance_by_timers(e, game::transition_time(e) + 1.0);
    GP2_GM* fresh = e.find_behaviour<GP2_GM>();
    if (!fresh || fresh->GameOver || e.store().get_int(key::Step_OnNow) != 0)
        check.note(r.plies, "the replay started no new game");
    if (e.store().get_int(key::RC_H_manyToplay) != games + 1)
        check.note(r.plies, "the replay counted " +
                                std::to_string(e.store().get_int(key::RC_H_manyToplay) - games) + " games");
    if (e.store().get_int(key::Player_SC) != std::max(0, after - kFee))
        check.note(r.plies, "the replay took " + std::to_string(after - e.store().get_int(key::Player_SC)) +
                                " points of entry fee");
}

}  // namespace

uint64_t game_seed(uint64_t seed, int game) {
    return mix(mix(0x5EEDull, seed), static_cast<uint64_t>(game));
}

GameResult play_game(const Options& opt, int game) {
    GameResult r;
    r.game = game;
    r.level = opt.level > 0 ? opt.level : 1 + game % dc::kRankLevels;
    const uint64_t seed = game_seed(opt.seed, game);

    plat::Engine e;
    e.set_keep_events(opt.verbose);
    e.log().set_digest(opt.log_digest);
    plat::HostOptions host;
    host.seed = seed;
    game::install(e, host);
    plat::Generator taps = e.random().make_generator();  // the human's own
    e.store().set_int(key::P_LV_Now, r.level);
    e.store().set_int(key::ATT_POWER, dc::level_strength(r.level));
    e.store().set_int(key::Player_SC, 1000);  // enough for every entry fee
    if (!e.load_scene_now(game::game_scene(e))) {
        r.violations.push_back({game, 0, "the game scene does not load"});
        return r;
    }

    GP2_GM* gm = e.find_behaviour<GP2_GM>();
    if (!gm) {
        r.violations.push_back({game, 0, "the game scene has no game manager"});
        return r;
    }
    Checker check(e, r);
    check.reset_captures();
    check.check_board(0);
    const int score_before = e.store().get_int(key::Player_SC);  // the entry fee taken

    uint64_t sig = 0;
    int last_step = e.store().get_int(key::Step_OnNow);
    double last_action = e.time();
    bool computer_turn = !gm->PlayerStatus;
    int turn_start_step = last_step;

    auto after_step = [&] {
        const int step = e.store().get_int(key::Step_OnNow);
        if (step != last_step) {
            r.plies += step - last_step;
            last_step = step;
            last_action = e.time();
            const dc::Census board = check.check_board(r.plies);
            for (int n = 0; n < dc::kSquares; ++n)
                sig = mix(sig, static_cast<uint64_t>(board.code[n] * 2 + board.face[n]));
        }
        // A tap or a frame may have loaded another scene: the manager is looked up again.
        gm = e.find_behaviour<GP2_GM>();
        if (!gm) return;
        // One computer action per computer turn: Step_OnNow rises by at most one while it moves.
        const bool now_computer = !gm->PlayerStatus;
        if (computer_turn && step - turn_start_step > 1)
            check.note(r.plies, "the computer made " + std::to_string(step - turn_start_step) +
                                    " actions in one turn");
        if (now_computer != computer_turn) {
            computer_turn = now_computer;
            turn_start_step = step;
        }
    };

    human::RandomHuman human(e, human::pick_from(taps));

    bool surrendered = false;
    while (!gm->GameOver) {
        if (r.plies > opt.max_plies) {
            check.note(r.plies, "no end after " + std::to_string(opt.max_plies) + " plies");
            break;
        }
        if (e.time() - last_action > opt.stall_seconds) {
            check.note(r.plies, "no action for " + std::to_string(static_cast<int>(opt.stall_seconds)) +
                                    " s of game time (the turn did not pass)");
            break;
        }
        bool clicked = false;
        if (gm->PlayerStatus) {
            // Taps that can only select a piece without a target would go on for ever (the game
            // has no rule that passes the turn): the human surrenders, as a player would.
            const human::RandomHuman::Next next = human.next();
            if (next.stuck) {
                surrendered = human.surrender();
                if (!surrendered) check.note(r.plies, "the human has no move and cannot surrender");
                break;
            }
            if (next.square >= 0) {
                const int step_before = e.store().get_int(key::Step_OnNow);
                clicked = human.tap(next.square);
                after_step();
                if (!gm) break;
                // A selection lets the clock run on: should taps never act, the stall check ends it.
                if (e.store().get_int(key::Step_OnNow) == step_before) e.frame();
            }
        }
        if (!clicked) {
            if (!plat::headless::skip_to_next_due(e)) e.frame();
            after_step();
            if (!gm) break;
        }
    }
    // Let the ruling's own sequences finish.
    plat::headless::advance_by_timers(e, 1.0);
    if (gm) {
        const dc::Winner winner = dc::winner(e.store());
        r.winner = static_cast<int>(winner);
        const bool valid = surrendered ? winner == dc::Winner::Surrender
                                       : winner >= dc::Winner::Player && winner <= dc::Winner::Draw;
        if (!gm->GameOver || !valid)
            check.note(r.plies, std::string(surrendered ? "the surrender" : "the game") +
                                    " ended with \"Winner\" " + std::to_string(r.winner) +
                                    (gm->GameOver ? "" : " and no game over"));
        if (surrendered) {
            const int charged = e.store().get_int(key::Player_SC);
            plat::headless::advance_by_timers(e, 5.0);
            if (e.store().get_int(key::Player_SC) != charged)
                check.note(r.plies, "the surrender was scored again");
        } else if (gm->GameOver) {
            check_score_and_replay(e, check, r, score_before);
        }
    }
    r.virtual_seconds = e.time();
    // The store as the game left it: score, level, counters, bookkeeping and the last blackboard.
    // Each integer lies within its key's range: what the game writes, a load keeps as it was.
    e.store().for_each([&](plat::Key k, bool is_text, int v, const std::string& text) {
        sig = mix_bytes(sig, k.name());
        sig = is_text ? mix_bytes(sig, text) : mix(sig, static_cast<uint64_t>(static_cast<uint32_t>(v)));
        if (const plat::KeyRange range = k.range(); !is_text && (v < range.lo || v > range.hi))
            check.note(r.plies, "the game left " + k.name() + " at " + std::to_string(v) +
                                    ", outside its range " + std::to_string(range.lo) + " to " +
                                    std::to_string(range.hi));
    });
    sig = mix(sig, e.log().count());
    r.log_digest = e.log().digest();
    r.signature = mix(sig, static_cast<uint64_t>(r.winner));
    if (opt.verbose)
        for (const auto& l : e.log().lines()) r.log += l.text + "\n";
    return r;
}

void Totals::add(const GameResult& g) {
    ++by_winner[g.winner];
    plies += g.plies;
    min_plies = games == 0 ? g.plies : std::min(min_plies, g.plies);
    max_plies = std::max(max_plies, g.plies);
    violations += static_cast<int>(g.violations.size());
    signature = mix(signature, g.signature);
    log_digest = mix(log_digest, g.log_digest);
    ++games;
}

Totals run(const Options& opt, const std::function<void(const GameResult&)>& each,
           const std::function<void(int job, int jobs, const std::exception& why)>& not_started) {
    Totals t;
    const auto t0 = std::chrono::steady_clock::now();
    const int64_t count = opt.only >= 0 ? 1 : std::max(0, opt.games);
    const int jobs = static_cast<int>(std::clamp<int64_t>(opt.jobs, 1, std::max<int64_t>(1, count)));
    // Games finished ahead of the first one still running wait here; the window bounds them.
    const int64_t window = 4 * static_cast<int64_t>(jobs);
    std::mutex mu;
    std::condition_variable cv;
    int64_t next = 0, handed = 0, cut = count;
    bool failed = false;  // a game could not be played: no game is begun after it
    std::map<int64_t, GameResult> ready;
    // Memory or a thread refused to game i (-1: before a game): the run ends after the games
    // before it, the earliest refusal told.
    const auto refused = [&](int64_t i) {
        const std::lock_guard lock(mu);
        if (!t.failure || (i >= 0 && i < cut)) {
            t.failure = std::current_exception();
            t.failed_game = i < 0 ? -1 : opt.only >= 0 ? opt.only : static_cast<int>(i);
        }
        failed = true;
        if (i >= 0) cut = std::min(cut, i);
        cv.notify_all();
    };
    auto worker = [&] {
        int64_t at = -1;  // the game this job plays or hands on
        try {
            std::unique_lock lock(mu);
            for (;;) {
                cv.wait(lock, [&] {
                    return next >= count || next < handed + window || failed || plat::stop_requested();
                });
                if (next >= count || failed || plat::stop_requested()) return;
                const int64_t i = at = next++;
                lock.unlock();
                GameResult r = play_game(opt, opt.only >= 0 ? opt.only : static_cast<int>(i));
                lock.lock();
                // A game the stop cut short (its clock was stopped) is no result; nor is any after it.
                if (plat::stop_requested()) {
                    cut = std::min(cut, i);
                    cv.notify_all();
                    return;
                }
                ready.emplace(i, std::move(r));
                while (!ready.empty() && ready.begin()->first == handed && handed < cut) {
                    at = handed;
                    auto node = ready.extract(ready.begin());
                    if (each) each(node.mapped());
                    t.add(node.mapped());
                    ++handed;
                }
                cv.notify_all();
            }
        } catch (const std::bad_alloc&) {
            refused(at);
        } catch (const std::system_error&) {
            refused(at);
        }
    };
    // A job whose thread cannot start is said, and the run goes on with those that did: the games
    // are handed on in game order whatever the number of jobs.
    std::vector<std::thread> workers;
    for (int j = 1; j < jobs; ++j) {
        try {
            workers.emplace_back(worker);
        } catch (const std::exception& e) {
            t.jobs_not_started = jobs - j;
            try {
                if (not_started) not_started(j + 1, jobs, e);
            } catch (const std::exception&) {
                // Not even the warning could be made; the summary still counts the jobs.
            }
            break;
        }
    }
    worker();
    for (auto& w : workers) w.join();
    t.stopped_by = plat::stop_signal();
    t.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return t;
}

void print_game(const Options& opt, const GameResult& g, std::ostream& os) {
    int shown = 0;
    for (const Violation& v : g.violations) {
        if (++shown > 10) continue;  // the first ones tell; the count says the rest
        os << "violation: seed " << opt.seed << " game " << v.game << " ply " << v.ply << ": " << v.what
           << "  (replay: darkchess-sim --seed " << opt.seed << " --games " << std::max(opt.games, v.game + 1)
           << (opt.level ? " --level " + std::to_string(opt.level) : std::string()) << " --only " << v.game
           << " --verbose)\n";
    }
    if (shown > 10) os << "  ... and " << shown - 10 << " more in game " << g.game << "\n";
    if (opt.verbose) os << "---- game " << g.game << " log ----\n" << g.log;
}

int print_summary(const Options& opt, const Totals& t, std::ostream& os) {
    std::map<int, int> by_winner = t.by_winner;
    auto count = [&by_winner](dc::Winner w) { return by_winner[static_cast<int>(w)]; };
    const int n = t.games;
    os << "games: " << n << " (seed " << opt.seed << ", level "
       << (opt.level ? std::to_string(opt.level) : "1-4") << ", jobs " << opt.jobs;
    if (t.jobs_not_started) os << ", " << t.jobs_not_started << " not started";
    os << ")\n";
    os << "results: player won " << count(dc::Winner::Player) << ", computer won "
       << count(dc::Winner::Computer) << ", draw " << count(dc::Winner::Draw);
    if (count(dc::Winner::Surrender)) os << ", player surrendered " << count(dc::Winner::Surrender);
    int other = 0;
    for (auto [w, c] : by_winner)
        if (dc::Winner{w} < dc::Winner::Player || dc::Winner{w} > dc::Winner::Surrender) other += c;
    if (other) os << ", unfinished " << other;
    os << "\n";
    char buf[160];
    std::snprintf(buf, sizeof buf, "plies per game: min %d, mean %.1f, max %d\n", t.min_plies,
                  n ? t.plies / n : 0.0, t.max_plies);
    os << buf;
    os << "violations: " << t.violations << "\n";
    std::snprintf(buf, sizeof buf, "wall time: %.3f s, games per second: %.0f\n", t.wall_seconds,
                  t.wall_seconds > 0 ? n / t.wall_seconds : 0.0);
    os << buf;
    std::snprintf(buf, sizeof buf, "signature: %016llx\n", static_cast<unsigned long long>(t.signature));
    os << buf;
    if (opt.log_digest) {
        std::snprintf(buf, sizeof buf, "log digest: %016llx\n",
                      static_cast<unsigned long long>(t.log_digest));
        os << buf;
    }
    return t.violations ? 1 : 0;
}

}  // namespace sim
