#pragma once
// What the flip stage, the flip-candidate rules and the knowing flips share: the flip-candidate
// list and the tests for the enemy's general, advisor and elephant around a square.

#include <array>

#include "ai/evaluators/rules.h"
#include "core/board.h"
#include "core/keys.h"
#include "platform/store/pref_store.h"

namespace dc {

constexpr int kTKingEntries = 20;

// "TKing_1" .. "TKing_20".
const std::array<plat::Key, kTKingEntries>& tking_keys();
// Entries of the flip-candidate list before its first 99 (0..20).
int tking_leading_run(const plat::PrefStore& s);

// `code` is a general, advisor or elephant of `side`.
constexpr bool is_big_of(int code, Side side) {
    return side != NoSide && side_of(code) == side && kind_of(code) <= Xiang;
}
// A neighbour of s is face up with such a piece of `side`.
bool face_up_big_beside(const plat::PrefStore& s, int sq, Side side);
// A neighbour of s holds such a piece of `side`, face up or face down.
bool big_beside(const plat::PrefStore& s, int sq, Side side);

}  // namespace dc
