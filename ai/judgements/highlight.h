#pragma once
// The target highlight of a square judgement: the squares a piece may be sent to, judged by the codes
// alone (face-down squares included, by the code they hide).
//
// A general, advisor, elephant, chariot, horse or soldier targets each neighbour that is empty or
// holds an enemy it may take; a cannon each empty neighbour and, in each of the four directions, the
// first occupied square beyond the first occupied square (its screen) when that holds an enemy.

#include <cstdint>

#include "core/board.h"
#include "core/board_view.h"

namespace dc {

// Bit m set for each target of the piece on square n; 0 when n holds no piece.
uint32_t target_squares(BoardView board, int n);

}  // namespace dc
