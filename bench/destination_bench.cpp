// The destination move tests on a mid-game board: every kind on every square, as the option scans
// of one computer turn would run a share of them.
#include <benchmark/benchmark.h>

#include <memory>

#include "ai/driver/computer_player.h"
#include "ai/evaluators/ChessAttribute.h"
#include "ai/evaluators/Chess_Pao_MoveAtt.h"
#include "core/GP2_GM.h"
#include "core/keys.h"
#include "core/strength.h"
#include "platform/engine/engine.h"

namespace {

void BM_DestinationMoveTests(benchmark::State& state) {
    plat::Engine e;
    e.set_keep_events(false);
    plat::SceneDef s;
    s.name = "bench";
    s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<GP2_GM>(); }});
    s.behaviours.push_back(
        {"", [](plat::Engine&) { return std::make_unique<ChessAttribute>(&dc::computer_player()); }});
    s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<Chess_Pao_MoveAtt>(); }});
    e.add_scene(std::move(s));
    e.load_scene_now("bench");
    e.random().seed(1);
    auto& st = e.store();
    // Half the board empty, the rest face up or down, both colours.
    for (int n = 0; n < dc::kSquares; ++n) {
        const int code = n % 2 ? dc::kEmpty : 1 + (n * 7) % 15;
        st.set_int(key::chessID(n), code == dc::kEmpty ? dc::kEmpty : code);
        st.set_int(key::Chess_close(n), code == dc::kEmpty || n % 3 ? 1 : 0);
    }
    for (int i = 1; i <= 10; ++i) st.set_int(key::P_Pao_baohu(i), i == 1 ? 13 : dc::kNone);
    for (const plat::Key& k : {key::Chess_Cant_Move, key::Last_Chess, key::Last_PL}) st.set_int(k, dc::kNone);
    st.set_int(key::Com_is_red_or_back, 1);
    st.set_int(key::ATT_POWER, dc::level_strength(3));  // the computer of rank level 3
    auto* gm = e.find_behaviour<GP2_GM>();
    auto* ca = e.find_behaviour<ChessAttribute>();
    gm->Che_RC = true;
    st.set_int(key::Com_AttCode(8), 0);
    for (auto _ : state)
        for (int k = dc::Jiang; k <= dc::Bing; ++k)
            for (int m = 0; m < dc::kSquares; ++m) ca->Kind_Move(dc::Kind(k), m);
    state.SetItemsProcessed(state.iterations() * 7 * dc::kSquares);
}
BENCHMARK(BM_DestinationMoveTests);

}  // namespace
