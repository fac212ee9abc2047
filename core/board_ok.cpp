/*
 * Reads the board and the capture tallies out of the store and judges that reading against the
 * four invariants. census() gathers plain integers, board_faults() works on those alone and words
 * each breach, and the BoardWatch destructor repeats both when its scope ends and logs the result.
 * A watch whose board was already unsound at construction stays silent, so what it logs arose
 * during its lifetime.
 */
#include "core/board_ok.h"

#include <algorithm>
#include <climits>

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

namespace {

// a + b held to the range of int: the tallies read from a database can hold any integers.
int held_sum(int a, int b) {
    int sum = 0;
    // On overflow both operands have the same sign, so the sign of a picks the end: INT_MAX + 1
    // gives INT_MAX, INT_MIN + -1 gives INT_MIN.
    return __builtin_add_overflow(a, b, &sum) ? (a < 0 ? INT_MIN : INT_MAX) : sum;
}

}  // namespace

Census census(const plat::PrefStore& s) {
    Census c;
    // The board's keys are mirrored, each family in square order: the mirror holds what get_int reads.
    std::ranges::copy(key::chessID_values(s), c.code.begin());
    std::ranges::copy(key::Chess_close_values(s), c.face.begin());
    std::array<int, 16> by_code{};
    // The unsigned cast turns a negative code into a huge one, so one comparison keeps both -1 and
    // 16 out of the array; board_faults() still sees them in c.code.
    for (const int code : c.code)
        if (static_cast<unsigned>(code) < by_code.size()) ++by_code[code];
    for (int k = 1; k < KIND_NB; ++k) {
        c.on_board[Black][k] = by_code[code_of(Black, Kind(k))];
        c.on_board[Red][k] = by_code[code_of(Red, Kind(k))];
        c.tallied[Black][k] = held_sum(s.get_int(key::PlayBack(k)), s.get_int(key::ComBack(k)));
        c.tallied[Red][k] = held_sum(s.get_int(key::PlayRed(k)), s.get_int(key::ComRed(k)));
    }
    return c;
}

std::vector<BoardFault> board_faults(const Census& c) {
    std::vector<BoardFault> out;
    // A sound square makes no string.
    for (int n = 0; n < kSquares; ++n) {
        const int code = c.code[n], face = c.face[n];
        const auto sq = [n] { return "square " + std::to_string(n); };
        if (!(code >= 1 && code <= 15)) {
            out.push_back({Invariant::Code, sq() + " holds code " + std::to_string(code) + " (not 1..15)"});
            // The face is not judged beside such a code, so the square gives one fault. Below, two
            // can come together: code 8 with face 2 breaks both Face and EmptyUp.
            continue;
        }
        if (face != 0 && face != 1)
            out.push_back({Invariant::Face, sq() + " has face flag " + std::to_string(face)});
        if (code == kEmpty && face != 1)
            out.push_back({Invariant::EmptyUp, "empty " + sq() + " is face down"});
    }
    for (const Side side : {Black, Red})
        for (int k = 1; k < KIND_NB; ++k) {
            const int on_board = c.on_board[side][k], captured = c.tallied[side][k];
            // Subtracting the small board count cannot overflow, while adding it to a tally held
            // at INT_MAX would. With a full set of 2 and 1 on the board, only a tally of 1 passes.
            if (captured != kPieceCount[k] - on_board)  // the tallies count what the board lacks
                out.push_back({Invariant::PieceCount, std::string(side == Black ? "black" : "red") +
                                                          " kind " + std::to_string(k) + ": " +
                                                          std::to_string(on_board) + " on the board + " +
                                                          std::to_string(captured) +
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
