// The computer's actions until the action layer is built: every stage falls back to one stand-in
// action, which flips a random face-down square or, with none left, makes a random step or capture
// (cannon jumps included); with nothing left to play, the player wins.
#include <vector>

#include "ai/evaluators/ChessAttribute.h"
#include "ai/judgements/highlight.h"
#include "core/GP2_GM.h"

// Makes no rescue attempt; if the game ends during the wait, the guard in Com_Open drops the
// action.
plat::Routine GP2_GM::Run_One_Sc_CT() {
    co_await plat::wait(0.5);
    Com_Open();
}

plat::Routine GP2_GM::Big_Att_One_Sc_CT() {
    co_await plat::wait(0.7);
    Com_Open();
}

void GP2_GM::Com_Open() {
    if (GameOver || F_Kill) return;
    std::vector<int> down;
    for (int n = 0; n < dc::kSquares; ++n)
        if (get(key::Chess_close(n)) == 0) down.push_back(n);
    if (!down.empty()) {
        // Set before the click: while it stays set, a Com_Open reached from inside Select_chess
        // returns at the guard.
        F_Kill = true;
        Select_chess(down[random().range(0, static_cast<int>(down.size()))]);
        return;
    }
    // Reached only when no square is face down, so the codes read below belong to a fully revealed
    // board.
    const dc::Side me = static_cast<dc::Side>(get(key::Com_is_red_or_back));
    std::vector<std::pair<int, int>> moves;
    for (int n = 0; n < dc::kSquares; ++n) {
        if (dc::side_of(get(key::chessID(n))) != me) continue;
        // Bit t set means the piece on n can go to t. Each such pair is its own entry, so a piece
        // with three targets is three times as likely to be drawn as a piece with one.
        const uint32_t targets = dc::target_squares(store(), n);
        for (int t = 0; t < dc::kSquares; ++t)
            if (targets & (1u << t)) moves.emplace_back(n, t);
    }
    F_Kill = true;
    if (moves.empty()) {
        set(key::Winner, 1);
        GameOver = true;
        GameOver_CT();
        return;
    }
    const auto [from, to] = moves[random().range(0, static_cast<int>(moves.size()))];
    set(key::ComOnAtt, to);
    // A move is two clicks, the piece and then its destination; ComOnAtt already holds the
    // destination when the first click runs.
    Select_chess(from);
    Select_chess(to);
}

void GP2_GM::Com_Can_Att(int) {}
void GP2_GM::Com_ON_Bet() {}
void GP2_GM::Kill_Att(int) {}

// The recorder and the rules below do nothing here, and this Com_Open reads no flip candidates.
void ChessAttribute::TKing_RC(int) {}
void ChessAttribute::P_Pao_Kill_Open() {}
void ChessAttribute::P_Che_Kill_Open() {}
void ChessAttribute::P_Ma_Kill_Open() {}
void ChessAttribute::P_Bing_Kill_Open() {}
void ChessAttribute::C_Shi_Kill_Open() {}
void ChessAttribute::C_Xiang_Kill_Open() {}
void ChessAttribute::C_Che_Kill_Open() {}
void ChessAttribute::C_Ma_Kill_Open() {}
void ChessAttribute::C_Jiang_Kill_Open() {}
void ChessAttribute::C_Shi_Last_Open() {}
void ChessAttribute::C_Xiang_Last_Open() {}
void ChessAttribute::C_Che_Last_Open() {}
void ChessAttribute::C_Ma_Last_Open() {}
void ChessAttribute::C_Jiang_Last_Open() {}
void ChessAttribute::Pao_Help_Open() {}
void ChessAttribute::Shi_Help_Open() {}
void ChessAttribute::Xiang_Help_Open() {}
void ChessAttribute::Jiang_Help_Open() {}
void ChessAttribute::Che_Help_Open() {}
void ChessAttribute::Ma_Help_Open() {}
void ChessAttribute::Bing_Help_Open() {}
