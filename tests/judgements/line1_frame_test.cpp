// The frame of the square judgements on board line 1: the banned-square entry test, the side and
// code tests and the target highlight.
#include "tests/judgements/fixture.h"

namespace jmtest {
namespace {

constexpr auto kSide = "Com_is_red_or_back";
constexpr auto kBan = "Chess_Cant_Move";

TEST(JudgementFrame, EntryAndDispatch) {
    run_cases({
        jm("the computer's banned piece: the log line and nothing else", 5, {{5, oS}, {9, eJ}})
            .set({{kBan, 5}})
            .expect({"log:電腦被禁手了--JM_5--"})
            .on_players_turn(),
        jm("the banned square holding the player's piece is judged", 5, {{5, oS}})
            .set({{kBan, 5}, {kSide, 1}})
            .expect({"chess01", "chess04", "chess06", "chess09"})
            .on_players_turn(),
        jm("another banned square", 7, {{7, oC}})
            .set({{kBan, 6}})
            .expect({"Che_Att_3", "Che_Att_6", "Che_Att_11", "Che_Move_3", "Che_Move_6", "Che_Move_11"}),
        jm("an enemy code on n", 5, {{5, eS}, {9, oJ}}).on_players_turn(),
        jm("an empty n", 6).on_players_turn(),
        jm("code 0 on n", 6, {{6, 0}}).on_players_turn(),
        jm("sides undecided: the highlight alone", 5, {{5, oC}, {4, eB}, {1, eJ}})
            .set({{kSide, 0}})
            .expect({"chess04", "chess06", "chess09"})
            .on_players_turn(),
        jm("the player's piece on the computer's turn: nothing", 5, {{5, oS}, {9, eJ}}).set({{kSide, 1}}),
        jm("a square off the board", 32).expect({"log:JM: no square 32"}),
    });
}

// Buttons by the codes alone: face-down neighbours count by the code they hide.
TEST(JudgementFrame, TargetHighlight) {
    const Keys player = {{kSide, 1}};
    const Keys undecided = {{kSide, 0}};  // no enemy cannon reach beside the cannon's highlight
    auto highlight = [&](std::string what, int n, std::vector<Piece> board, std::vector<std::string> calls,
                         const Keys& keys, Colours colours = Colours::Both) {
        return Case{std::move(what), n,      std::move(board), keys, std::move(calls), dc::kNone, {}, true,
                    false,           colours};
    };
    run_cases({
        highlight("advisor: a hidden enemy soldier yes, a hidden enemy general and an own piece no", 5,
                  {{5, oS}, {9, eB, kDown}, {1, eJ, kDown}, {4, oM}}, {"chess06", "chess09"}, player),
        highlight("general: a hidden advisor and an empty square, not a soldier nor an own piece", 5,
                  {{5, oJ}, {1, eS, kDown}, {4, eB}, {6, oX}}, {"chess01", "chess09"}, player),
        highlight("elephant", 4, {{4, oX}, {5, eC, kDown}, {8, oB}}, {"chess00", "chess05"}, player),
        highlight("chariot", 5, {{5, oC}, {1, eM, kDown}, {4, oM, kDown}, {6, eJ}}, {"chess01", "chess09"},
                  player),
        highlight("horse", 6, {{6, oM}, {2, eP, kDown}, {5, eC}, {7, oS}}, {"chess02", "chess10"}, player),
        highlight("soldier: the general and soldiers, hidden or not", 6,
                  {{6, oB}, {2, eJ, kDown}, {10, eB, kDown}, {5, eS}}, {"chess02", "chess07", "chess10"},
                  player, Colours::BothAnyway),
        highlight("cannon: empty neighbours, then its hit over the screen", 6,
                  {{6, oP}, {5, oM}, {4, eS, kDown}, {10, eC}}, {"chess02", "chess07", "chess04"}, undecided),
        highlight("cannon: a hidden own piece beyond the screen is no hit", 6,
                  {{6, oP}, {5, oM}, {4, oS, kDown}}, {"chess02", "chess07", "chess10"}, undecided),
    });
}

}  // namespace
}  // namespace jmtest
