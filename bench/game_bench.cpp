// The computer's turn, from Start_BetOn_Com to its click with the waits skipped, on positions of
// several game stages; and whole headless games.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/human/random_human.h"
#include "app/sim/sim.h"
#include "core/GP2_GM.h"
#include "core/strength.h"
#include "frontend/Score_RC.h"
#include "platform/backends/headless/headless.h"
#include "scenes/scenes.h"

namespace {

// Every integer key of a store, to put a position back before each turn.
using Snapshot = std::vector<std::pair<plat::Key, int>>;

Snapshot snapshot(const plat::PrefStore& s) {
    Snapshot out;
    s.for_each([&](plat::Key k, bool is_text, int v, const std::string&) {
        if (!is_text) out.emplace_back(k, v);
    });
    return out;
}

// A game scene whose game has been played, by random taps and the computer, to `plies` actions, and
// stopped where the computer is about to move.
struct Position {
    std::unique_ptr<plat::Engine> e = std::make_unique<plat::Engine>();
    GP2_GM* gm = nullptr;
    Score_RC* scores = nullptr;
    Snapshot keys;
    // The game manager's flag, set back as a scenario sets it: only the game's end and reset write it.
    const plat::Registry::Field* game_over = game::registry().find_field("GameOver");

    explicit Position(int plies, uint64_t seed) {
        plat::HostOptions host;
        host.seed = seed;
        game::install(*e, host);
        e->set_keep_events(false);
        e->store().set_int(key::P_LV_Now, dc::kRankLevels);
        e->store().set_int(key::ATT_POWER, dc::level_strength(dc::kRankLevels));
        e->load_scene_now(game::game_scene(*e));
        gm = e->find_behaviour<GP2_GM>();
        scores = e->find_behaviour<Score_RC>();
        plat::Generator taps = e->random().make_generator();
        human::RandomHuman player(*e, human::pick_from(taps));
        // Taps that only select a piece let the clock run; a human stuck that way ends the walk.
        for (int guard = 0; guard < 20000 && !gm->GameOver && e->time() < 3600; ++guard) {
            const int step = e->store().get_int(key::Step_OnNow);
            // Stop at the hand-over to the computer once the position is deep enough.
            if (step >= plies && !gm->PlayerStatus) break;
            if (const int square = gm->PlayerStatus ? player.choose() : -1; square >= 0) {
                player.tap(square);
                if (e->store().get_int(key::Step_OnNow) == step) e->frame();
            } else {
                plat::headless::skip_to_next_due(*e);
            }
        }
        quiet();
        keys = snapshot(e->store());
    }

    // Nothing pending: the computer's own turn start, the hand-over, the player's timer.
    void quiet() {
        gm->stop_routines();
        if (scores) scores->cancel_invokes();
    }

    // One computer turn from the position: the reset, the scans and the stages, to its action.
    void computer_turn() {
        restore();
        play_turn();
    }
    void restore() {
        for (auto [k, v] : keys) e->store().set_int(k, v);
        gm->PlayerStatus = false;
        game_over->set(*gm, plat::FieldValue(false));
    }
    // The turn alone, as the benchmark times it (scripts/bench-goals counts its instructions).
    [[gnu::noinline]] void play_turn() { turn(); }
    void turn() {
        const int step = e->store().get_int(key::Step_OnNow);
        gm->start(gm->Start_BetOn_Com());
        while (e->store().get_int(key::Step_OnNow) == step && !gm->GameOver)
            if (!plat::headless::skip_to_next_due(*e)) break;
        quiet();  // the hand-over that follows is not part of the turn
    }
};

// The first seeded game, from seed 11 on, that is still running `plies` actions in.
std::unique_ptr<Position> position_at(int plies) {
    for (uint64_t seed = 11; seed < 1000; ++seed) {
        auto p = std::make_unique<Position>(plies, seed);
        if (!p->gm->GameOver && p->e->store().get_int(key::Step_OnNow) >= plies) return p;
    }
    return std::make_unique<Position>(plies, 11);
}

void BM_ComputerTurn(benchmark::State& state) {
    const std::unique_ptr<Position> held = position_at(static_cast<int>(state.range(0)));
    Position& p = *held;
    // Once untimed: the first judgements of the process make their tables.
    p.restore();
    p.turn();
    for (auto _ : state) p.computer_turn();
    int up = 0;
    for (int n = 0; n < dc::kSquares; ++n)
        up += p.e->store().get_int(key::Chess_close(n)) == 1 &&
              p.e->store().get_int(key::chessID(n)) != dc::kEmpty;
    state.SetLabel(std::to_string(p.e->store().get_int(key::Step_OnNow)) + " actions in, " +
                   std::to_string(up) + " pieces face up");
}
// The opening, the middle game and the end game (everything face up).
BENCHMARK(BM_ComputerTurn)->Arg(1)->Arg(30)->Arg(60)->Arg(90)->Unit(benchmark::kMicrosecond);

void BM_WholeGame(benchmark::State& state) {
    sim::Options opt;
    opt.seed = 3;
    int game = 0;
    for (auto _ : state) benchmark::DoNotOptimize(sim::play_game(opt, game++ % 64).plies);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond);

}  // namespace
