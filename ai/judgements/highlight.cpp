/*
 * Collects the targets in a bit mask in one pass over the directions, testing the adjacent square
 * first and then, for a cannon alone, looking along the same ray past a screen.
 */
#include "ai/judgements/highlight.h"

#include "core/board_view.h"

namespace dc {

namespace {

// The cannon's hit along one direction: the first occupied square beyond its screen, or -1.
int cannon_hit(BoardView board, int n, int dir) {
    bool screened = false;
    for (int i = 0; i < kGeo.ray_len[n][dir]; ++i) {
        const int m = kGeo.ray[n][dir][i];
        if (board.code(m) == kEmpty) continue;
        // With pieces on 1 and 3, a cannon on 0 looking right gets 3; an own piece here also ends
        // the search, hiding enemies behind it.
        if (screened) return m;
        screened = true;
    }
    return -1;
}

}  // namespace

uint32_t target_squares(BoardView board, int n) {
    const int code = board.code(n);
    const Side own = side_of(code);
    if (own == NoSide) return 0;
    const Kind kind = kind_of(code);
    uint32_t targets = 0;
    for (int dir = 0; dir < DIR_NB; ++dir) {
        const int m = kGeo.step[n][dir];
        // Off the board, as left of square 0; a negative shift below would be undefined.
        if (m < 0) continue;
        const int there = board.code(m);
        if (there == kEmpty || (side_of(there) == other(own) && can_take(kind, kind_of(there))))
            targets |= 1u << m;
        if (kind != Pao) continue;
        const int hit = cannon_hit(board, n, dir);
        if (hit >= 0 && side_of(board.code(hit)) == other(own)) targets |= 1u << hit;
    }
    return targets;
}

}  // namespace dc
