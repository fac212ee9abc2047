#pragma once
// The board's invariants, each named: what every square action of a sound game keeps true. The
// simulator checks them after every action, the tests after theirs, and Debug builds after every
// square action of the game itself.

#include <array>
#include <string>
#include <vector>

#include "core/board.h"
#include "platform/services/log.h"
#include "platform/store/pref_store.h"

namespace dc {

enum class Invariant : uint8_t {
    Code,        // every square holds a code 1..15 (8: empty)
    Face,        // every face flag ("Chess_close<nn>") is 0 or 1
    EmptyUp,     // an empty square is face up
    PieceCount,  // for each colour and kind: on the board + the tallied captures = the full set
};

const char* invariant_name(Invariant i);  // "code", "face", "empty face up", "piece count"

struct BoardFault {
    Invariant invariant;
    std::string what;  // the square or the colour and kind, and what the store holds there
};

// One reading of what the invariants judge: each square's code and face flag as the store holds
// them, and the pieces of each colour and kind, [side][kind] (side Black or Red, kind 1..7), on
// the board and counted as taken by the two sides' capture tallies (every other entry 0).
struct Census {
    std::array<int, kSquares> code{}, face{};
    std::array<std::array<int, KIND_NB>, 3> on_board{}, tallied{};
};
Census census(const plat::PrefStore& s);

// Every invariant that the reading breaks, square by square, then colour by colour and kind by
// kind; empty when the board is sound. A sound board makes no string and allocates nothing.
std::vector<BoardFault> board_faults(const Census& c);
inline std::vector<BoardFault> board_faults(const plat::PrefStore& s) {
    return board_faults(census(s));
}

inline bool board_ok(const plat::PrefStore& s) {
    return board_faults(s).empty();
}

// Logs, as errors, each invariant that a square action broke on a board that was sound before it
// (a board a script laid out of nothing is not judged).
class BoardWatch {
public:
    BoardWatch(const plat::PrefStore& s, plat::Log& log, int square)
        : s_(s), log_(log), square_(square), sound_(board_ok(s)) {}
    ~BoardWatch();
    BoardWatch(const BoardWatch&) = delete;
    BoardWatch& operator=(const BoardWatch&) = delete;

private:
    const plat::PrefStore& s_;
    plat::Log& log_;
    int square_;
    bool sound_;
};

}  // namespace dc
