// Stand-ins for the knowing flips, the big-piece stage and the end game until they are built: the
// knowing flips hand over to the ordinary flip, the big-piece stage to the rescue stage, and the end
// game makes a random step or capture (cannon jumps included), or concedes with none left.
#include <vector>

#include "ai/judgements/highlight.h"
#include "core/GP2_GM.h"

void GP2_GM::Open_Big_Chess() {
    Com_Open();
}
void GP2_GM::Open_C_Small_Chess() {
    Com_Open();
}
void GP2_GM::Open_P_S_Chess() {
    Com_Open();
}

void GP2_GM::Big_Att() {
    if (action_started("做一個防呆判斷 不執行Big_Att ")) return;
    start(Run_One_Sc_CT());
}

void GP2_GM::Com_2Move() {
    if (action_started("做一個防呆判斷 不執行 Com_2Move ")) return;
    const dc::Side me = static_cast<dc::Side>(get(key::Com_is_red_or_back));
    std::vector<std::pair<int, int>> moves;
    for (int n = 0; n < dc::kSquares; ++n) {
        if (dc::side_of(get(key::chessID(n))) != me) continue;
        const uint32_t targets = dc::target_squares(store(), n);
        for (int t = 0; t < dc::kSquares; ++t)
            if (targets & (1u << t)) moves.emplace_back(n, t);
    }
    if (moves.empty()) {
        concede();
        return;
    }
    const auto [from, to] = moves[random().range(0, static_cast<int>(moves.size()))];
    F_Kill = true;
    set(key::ComOnAtt, to);
    Select_chess(from);
    Select_chess(to);
}

void GP2_GM::concede() {
    if (GameOver) return;
    set(key::Winner, 1);
    GameOver = true;
    GameOver_CT();
}
