// The square judgements of board line 1 on a mid-game board, with the game's evaluators and
// recorders: the player's cannon, whose reach every threat test reads, then a chariot, a cannon and
// an advisor of the computer. An earlier action of the turn keeps the judgements from
// playing, so every iteration judges the same board.
#include <benchmark/benchmark.h>

#include <tuple>

#include "core/GP2_GM.h"
#include "core/keys.h"
#include "core/strength.h"
#include "scenes/scenes.h"

namespace {

void BM_LineOneJudgements(benchmark::State& state) {
    plat::Engine e;
    plat::HostOptions host;
    host.seed = 1;
    game::install(e, host);
    e.set_keep_events(false);
    e.load_scene_now(game::game_scene(e));
    auto& st = e.store();
    // Black (the computer) on 4..6, the player's red cannon on 7, more of both around them, some
    // squares face down.
    constexpr int kBoard[dc::kSquares] = {8, 13, 8,  15, 4, 6, 2, 14, 9,  8,  14, 8, 8, 3,  8, 8,
                                          7, 8,  12, 8,  8, 1, 8, 8,  11, 15, 8,  8, 8, 10, 8, 8};
    for (int n = 0; n < dc::kSquares; ++n) {
        st.set_int(key::chessID(n), kBoard[n]);
        st.set_int(key::Chess_close(n), kBoard[n] == dc::kEmpty || n % 5 ? 1 : 0);
    }
    st.set_int(key::Com_is_red_or_back, 1);
    st.set_int(key::Player_is_red_or_back, 2);
    st.set_int(key::ATT_POWER, dc::level_strength(3));  // the computer of rank level 3
    auto* gm = e.find_behaviour<GP2_GM>();
    gm->PlayerStatus = false;
    for (auto _ : state) {
        gm->Reset_All_ComChess();
        gm->F_Kill = true;
        gm->JM_Back(7);
        for (auto [n, kind, slot] : {std::tuple{4, dc::Che, 8}, {5, dc::Pao, 1}, {6, dc::Shi, 3}}) {
            st.set_int(key::com_loc(kind, 1), n);
            st.set_int(key::Com_AttCode(slot), n);
            gm->JM_Red(n);
        }
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_LineOneJudgements);

}  // namespace
