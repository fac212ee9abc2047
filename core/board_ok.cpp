#include "core/board_ok.h"

#include "core/keys.h"
#include "core/names.h"

namespace dc {

const char* invariant_name(Invariant i) {
    switch (i) {
        case Invariant::Code:
            return "code";
        case Invariant::Face:
            return "face";
        case Invariant::EmptyUp:
            return "empty face up";
        case Invariant::PieceCount:
            return "piece count";
    }
    return "?";
}

Census census(const plat::PrefStore& s) {
    Census c{};
    for (int n = 0; n < kSquares; ++n)
        if (const int code = s.get_int(key::chessID(n)); is_piece(code)) ++c[side_of(code)][kind_of(code)];
    return c;
}

int tallied(const plat::PrefStore& s, Side side, int kind) {
    return side == Black ? s.get_int(key::PlayBack(kind)) + s.get_int(key::ComBack(kind))
                         : s.get_int(key::PlayRed(kind)) + s.get_int(key::ComRed(kind));
}

std::vector<BoardFault> board_faults(const plat::PrefStore& s) {
    std::vector<BoardFault> out;
    for (int n = 0; n < kSquares; ++n) {
        const int code = s.get_int(key::chessID(n));
        const int face = s.get_int(key::Chess_close(n));
        const std::string sq = "square " + std::to_string(n);
        if (!(code >= 1 && code <= 15)) {
            out.push_back({Invariant::Code, sq + " holds code " + std::to_string(code) + " (not 1..15)"});
            continue;
        }
        if (face != 0 && face != 1)
            out.push_back({Invariant::Face, sq + " has face flag " + std::to_string(face)});
        if (code == kEmpty && face != 1) out.push_back({Invariant::EmptyUp, "empty " + sq + " is face down"});
    }
    const Census on_board = census(s);
    for (const Side side : {Black, Red})
        for (int k = 1; k < KIND_NB; ++k) {
            const int captured = tallied(s, side, k);
            if (on_board[side][k] + captured != kPieceCount[k])
                out.push_back({Invariant::PieceCount, std::string(side == Black ? "black" : "red") +
                                                          " kind " + std::to_string(k) + ": " +
                                                          std::to_string(on_board[side][k]) +
                                                          " on the board + " + std::to_string(captured) +
                                                          " tallied != " + std::to_string(kPieceCount[k])});
        }
    return out;
}

BoardWatch::~BoardWatch() {
    if (!sound_) return;
    for (const BoardFault& f : board_faults(s_))
        log_.error("board_ok: Select_chess" + square_digits(square_) + " broke \"" +
                   invariant_name(f.invariant) + "\": " + f.what);
}

}  // namespace dc
