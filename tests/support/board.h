#pragma once
// What the computer player's tests share: pieces on squares, the piece codes, and a blank board and
// blackboard as the start of a computer turn leaves them (through the game's own reset).

#include "ai/driver/blackboard.h"
#include "core/board.h"
#include "core/keys.h"
#include "platform/store/pref_store.h"

namespace testsupport {

constexpr int kEmpty = dc::kEmpty;
constexpr int kDown = 0;  // "Chess_close" of a face-down square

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
