#pragma once
// The computer's attacker slots 1..15, the one table of which kind holds which slot. A type scan
// puts the computer's face-up pieces of a kind into the slots of its pairs in order (entry i of the
// kind's location list takes slot first_slot(kind) + i - 1); every slot has a candidate list of four
// entries per family. Everything else about slots (the kind of a slot, the first slot of a kind,
// the key tables) is derived from kPairs.

#include <array>
#include <cstdint>

#include "core/board.h"

namespace dc {

constexpr int kAttackerSlots = 15;
constexpr int kListEntries = 4;  // entries of one slot's candidate list

// The slots of one pair; the general's slot 7 stands alone (second 0).
struct SlotPair {
    Kind kind;
    int8_t first;
    int8_t second;
};

// In the order the current-kind flags are tested (Pao_RC, Shi_RC, ..., Bing1_RC, Bing2_RC).
enum Pair : uint8_t {
    PairPao,
    PairShi,
    PairXiang,
    PairJiang,
    PairChe,
    PairMa,
    PairBing1,
    PairBing2,
    PAIR_NB
};

inline constexpr std::array<SlotPair, PAIR_NB> kPairs = {{
    {Pao, 1, 2},
    {Shi, 3, 4},
    {Xiang, 5, 6},
    {Jiang, 7, 0},
    {Che, 8, 9},
    {Ma, 10, 11},
    {Bing, 12, 13},  // the first soldier pair
    {Bing, 14, 15},  // the second
}};

namespace detail {
// The pair of each slot 0..15 (PAIR_NB for slot 0) and the first pair of each kind (PAIR_NB for
// NoKind), from kPairs: the type scans and recorders ask them of every piece they record.
inline constexpr std::array<Pair, kAttackerSlots + 1> kPairOfSlot = [] {
    std::array<Pair, kAttackerSlots + 1> t{};
    t.fill(PAIR_NB);
    for (int p = PAIR_NB - 1; p >= 0; --p) {
        t[static_cast<size_t>(kPairs[p].first)] = Pair(p);
        if (kPairs[p].second != 0) t[static_cast<size_t>(kPairs[p].second)] = Pair(p);
    }
    return t;
}();
inline constexpr std::array<Pair, KIND_NB> kFirstPair = [] {
    std::array<Pair, KIND_NB> t{};
    t.fill(PAIR_NB);
    for (int p = PAIR_NB - 1; p >= 0; --p) t[kPairs[p].kind] = Pair(p);
    return t;
}();
inline constexpr std::array<int, KIND_NB> kSlotsOf = [] {
    std::array<int, KIND_NB> t{};
    for (const SlotPair& p : kPairs) t[p.kind] += p.second != 0 ? 2 : 1;
    return t;
}();
}  // namespace detail

// The pair that holds slot s (1..15); PAIR_NB for another s.
constexpr Pair pair_of_slot(int s) {
    return s >= 1 && s <= kAttackerSlots ? detail::kPairOfSlot[static_cast<size_t>(s)] : PAIR_NB;
}
constexpr Kind kind_of_slot(int s) {
    const Pair p = pair_of_slot(s);
    return p == PAIR_NB ? NoKind : kPairs[p].kind;
}
// The first pair of a kind (the soldiers' first pair), and its first slot.
constexpr Pair first_pair(Kind k) {
    return k < KIND_NB ? detail::kFirstPair[k] : PAIR_NB;
}
constexpr int first_slot(Kind k) {
    const Pair p = first_pair(k);
    return p == PAIR_NB ? 0 : kPairs[p].first;
}
// How many attacker slots the kind has (the soldiers' four in two pairs).
constexpr int slots_of(Kind k) {
    return k < KIND_NB ? detail::kSlotsOf[k] : 0;
}

static_assert(
    [] {
        for (int s = 1; s <= kAttackerSlots; ++s) {
            int holders = 0;
            for (const SlotPair& p : kPairs) holders += (p.first == s) + (p.second == s);
            if (holders != 1) return false;
        }
        return true;
    }(),
    "every attacker slot belongs to exactly one pair");
static_assert(first_slot(Pao) == 1 && first_slot(Jiang) == 7 && first_slot(Bing) == 12 &&
              first_slot(NoKind) == 0);
static_assert(first_pair(Bing) == PairBing1 && pair_of_slot(14) == PairBing2 && pair_of_slot(0) == PAIR_NB);
static_assert(kind_of_slot(14) == Bing && kind_of_slot(7) == Jiang && kind_of_slot(0) == NoKind);
static_assert(slots_of(Jiang) == 1 && slots_of(Pao) == 2 && slots_of(Bing) == 4 && slots_of(NoKind) == 0);

}  // namespace dc
