#pragma once
// ChessBoard: the deal. It lays the 32 pieces face down under three placement rules (the cannon
// traps, the general's neighbourhood rule, the even-line balance), fills the rest at random, checks
// the layout against the full set and hands it to GP2_GM::SetChess.
//
// The deal sees the board as 4 deal rows of 8 squares (row n / 8, column n % 8), not the 8 board
// lines of play; its neighbours and cannon squares are taken in that geometry.

#include <array>
#include <vector>

#include "core/board.h"
#include "platform/engine/engine.h"

class GP2_GM;

class ChessBoard : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "ChessBoard";
    ChessBoard() : Behaviour(kClass) {}

    void on_created() override;

    GP2_GM* gp2_gm = nullptr;

    // The working board: 0 not yet dealt, otherwise a piece code.
    using Layout = std::array<int, dc::kSquares>;

    void Get_Chess_Code();

    // Undealt squares, ascending.
    static std::vector<int> GetNullSlot(const Layout& chessArray);
    // Undealt deal cannon squares of chessID: chessID-16, chessID-2, chessID+2, chessID+16.
    static std::vector<int> GetCannonChessIndex(const Layout& chessArray, int chessID);
    // Undealt deal neighbours of chessID: chessID-8, chessID-1, chessID+1, chessID+8.
    static std::vector<int> GetNeighborChessIndex(const Layout& chessArray, int chessID);

    // One layout, every draw from `g` in the order of the rules.
    static Layout deal(plat::Generator& g);
    // The layout holds exactly the 32 codes of both full sides.
    static bool is_full_set(const Layout& chessArray);
};
