#pragma once
// What the flip stage, the flip-candidate rules and the knowing flips share: the flip-candidate
// list and the tests for the enemy's general, advisor and elephant around a square.

#include <array>

#include "core/board.h"
#include "core/keys.h"
#include "platform/store/pref_store.h"

namespace dc {

constexpr int kTKingEntries = 20;

// "TKing_1" .. "TKing_20".
const std::array<plat::Key, kTKingEntries>& tking_keys();
// Entries of the flip-candidate list before its first 99 (0..20).
int tking_leading_run(const plat::PrefStore& s);

// The enemy kinds that take a piece of kind k from a neighbouring square, in kind order (the cannon,
// which takes only by jumping, is not among them).
struct ThreatKinds {
    int count = 0;
    std::array<Kind, KIND_NB> kinds{};
    constexpr bool contains(Kind k) const {
        for (int i = 0; i < count; ++i)
            if (kinds[i] == k) return true;
        return false;
    }
};
constexpr ThreatKinds threat_kinds(Kind k) {
    ThreatKinds t;
    for (int a = Jiang; a < KIND_NB; ++a)
        if (can_take(Kind(a), k)) t.kinds[t.count++] = Kind(a);
    return t;
}
static_assert(threat_kinds(Jiang).count == 2 && threat_kinds(Jiang).kinds[1] == Bing);
static_assert(threat_kinds(Shi).count == 2 && threat_kinds(Ma).count == 5 &&
              !threat_kinds(Bing).contains(Jiang));

// `code` is a general, advisor or elephant of `side`.
constexpr bool is_big_of(int code, Side side) {
    return side != NoSide && side_of(code) == side && kind_of(code) <= Xiang;
}
// A neighbour of s is face up with such a piece of `side`.
bool face_up_big_beside(const plat::PrefStore& s, int sq, Side side);
// A neighbour of s holds such a piece of `side`, face up or face down.
bool big_beside(const plat::PrefStore& s, int sq, Side side);

}  // namespace dc
