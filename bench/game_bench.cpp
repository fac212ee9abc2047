// The computer's turn, from Start_BetOn_Com to its click with the waits skipped, on positions of
// several game stages; and whole headless games.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/sim/sim.h"
#include "core/GP2_GM.h"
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
    Snapshot keys;

    explicit Position(int plies, uint64_t seed) {
        plat::HostOptions host;
        host.seed = seed;
        game::install(*e, host);
        e->set_keep_events(false);
        e->store().set_int(key::P_LV_Now, 4);
        e->store().set_int(key::ATT_POWER, 9);
        e->load_scene_now(game::game_scene(*e));
        gm = e->find_behaviour<GP2_GM>();
        plat::Generator taps = e->random().make_generator();
        std::vector<plat::UiObject*> squares;
        for (int n = 0; n < dc::kSquares; ++n)
            squares.push_back(
                e->find_quiet(std::string("chess") + (n < 10 ? "0" : "") + std::to_string(n)).get());
        for (int guard = 0; guard < 100000 && !gm->GameOver; ++guard) {
            const int step = e->store().get_int(key::Step_OnNow);
            // Stop at the hand-over to the computer once the position is deep enough.
            if (step >= plies && !gm->PlayerStatus) break;
            std::vector<plat::UiObject*> can;
            if (gm->PlayerStatus)
                for (plat::UiObject* o : squares)
                    if (o && o->interactable && o->active()) can.push_back(o);
            if (!can.empty())
                e->click(can[taps.range(0, static_cast<int>(can.size()))]);
            else
                plat::headless::skip_to_next_due(*e);
        }
        // Let the hand-over's own wait pass, so a turn starts from a quiet engine.
        while (e->has_timers() && !gm->GameOver) plat::headless::skip_to_next_due(*e);
        keys = snapshot(e->store());
    }

    // One computer turn from the position: the reset, the scans and the stages, to its action.
    void computer_turn() {
        for (auto [k, v] : keys) e->store().set_int(k, v);
        gm->PlayerStatus = false;
        gm->GameOver = false;
        const int step = e->store().get_int(key::Step_OnNow);
        gm->start(gm->Start_BetOn_Com());
        while (e->store().get_int(key::Step_OnNow) == step && !gm->GameOver)
            if (!plat::headless::skip_to_next_due(*e)) break;
    }

    // The hand-over that follows the turn, and the player's timer it starts, out of the way.
    void settle() {
        for (int i = 0; i < 60 && !gm->GameOver && !(gm->PlayerStatus && !e->has_timers()); ++i) {
            plat::headless::skip_to_next_due(*e);
            if (gm->PlayerStatus && gm->s_rc) gm->s_rc->Stop_time();
        }
    }
};

void BM_ComputerTurn(benchmark::State& state) {
    Position p(static_cast<int>(state.range(0)), 11);
    for (auto _ : state) {
        p.computer_turn();
        state.PauseTiming();
        p.settle();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(state.range(0)) + " plies in");
}
// The opening, the middle game (about half the board face up) and the end game (all face up).
BENCHMARK(BM_ComputerTurn)->Arg(1)->Arg(24)->Arg(90)->Unit(benchmark::kMicrosecond);

void BM_WholeGame(benchmark::State& state) {
    sim::Options opt;
    opt.seed = 3;
    int game = 0;
    for (auto _ : state) benchmark::DoNotOptimize(sim::play_game(opt, game++ % 64).plies);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond);

}  // namespace
