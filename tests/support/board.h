#pragma once
// What the computer player's tests share: pieces on squares, the piece codes, the keys the cases set
// most, and a blank board and blackboard as the start of a computer turn leaves them (through the
// game's own reset).

#include "ai/driver/blackboard.h"
#include "core/board.h"
#include "core/keys.h"
#include "platform/store/pref_store.h"

namespace testsupport {

constexpr int kEmpty = dc::kEmpty;
constexpr int kDown = 0;  // "Chess_close" of a face-down square

// The piece codes of one colour, kind by kind. Tables whose cases run in both colours name pieces
// kOwn.<kind> and kEnemy.<kind> (their fixture says which colour the computer plays); tables with the
// side as a column name them by colour.
struct Colour {
    int general, advisor, elephant, chariot, horse, cannon, soldier;

    constexpr int of(dc::Kind k) const {
        const int codes[] = {general, advisor, elephant, chariot, horse, cannon, soldier};
        return codes[k - dc::Jiang];
    }
};
constexpr Colour kBlack = {1, 2, 3, 4, 5, 6, 7};
constexpr Colour kRed = {9, 10, 11, 12, 13, 14, 15};

// Blackboard keys the cases set by name.
constexpr auto kComSide = "Com_is_red_or_back";  // 1 black, 2 red, 0 undecided
constexpr auto kBan = "Chess_Cant_Move";         // the computer's banned square
constexpr auto kPower = "ATT_POWER";             // a draw under it looks at a face-down piece
// The computer pieces a player's cannon aims at, entries 1..4.
constexpr auto kPaoKill1 = "P_Pao_Kill_1";
constexpr auto kPaoKill2 = "P_Pao_Kill_2";
constexpr auto kPaoKill3 = "P_Pao_Kill_3";
constexpr auto kPaoKill4 = "P_Pao_Kill_4";
// Where the player's two cannons stand.
constexpr auto kPlayerCannon1 = "P_B6_R14_1";
constexpr auto kPlayerCannon2 = "P_B6_R14_2";

// A code on a square, face up unless `face` says kDown.
struct Piece {
    int sq;
    int code;
    int face = 1;
};

inline void put(plat::PrefStore& st, const Piece& p) {
    st.set_int(key::chessID(p.sq), p.code);
    st.set_int(key::Chess_close(p.sq), p.face);
}

// An empty face-up board, every blackboard key 99 (dc::reset_blackboard), no banned square, no
// move to carry out, the computer on side `com`.
inline void blank(plat::PrefStore& st, int com) {
    for (int n = 0; n < dc::kSquares; ++n) put(st, {n, kEmpty});
    dc::reset_blackboard(st);
    st.set_int(key::Chess_Cant_Move, dc::kNone);
    st.set_int(key::ComOnAtt, dc::kNone);
    st.set_int(key::Com_is_red_or_back, com);
}

}  // namespace testsupport
