#pragma once
// The values of the stored key "Winner": the result of the game that ended, or a surrender asked
// for. The store keeps them as these integers, and scenario files write the numbers.

#include "core/keys.h"

namespace dc {

enum class Winner : int {
    None = 0,       // no result: a game under way, or none begun
    Player = 1,     // the player won
    Computer = 2,   // the computer won
    Draw = 3,       // a draw (the empty-move limit)
    Surrender = 4,  // the player asked to surrender: its panel shows, and leaving it confirms
};

inline Winner winner(const plat::PrefStore& s) {
    return static_cast<Winner>(s.get_int(key::Winner));
}
inline void set_winner(plat::PrefStore& s, Winner w) {
    s.set_int(key::Winner, static_cast<int>(w));
}

}  // namespace dc
