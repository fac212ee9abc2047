#pragma once
// The uniform pick by which every action stage chooses the acting slot of a pair (core/slots.h) and
// the entry of its candidate list that becomes the target.

#include <array>
#include <cstdint>

#include "core/board.h"
#include "core/keys.h"
#include "core/slots.h"
#include "platform/services/random.h"
#include "platform/store/pref_store.h"

namespace dc {

// Which slots of a pair have entry 1 of their list in `f` set.
enum PairPattern : uint8_t { PatternNone = 0, PatternFirst = 1, PatternSecond = 2, PatternBoth = 3 };

struct Pick {
    int slot = 0;   // 0: nothing picked
    int entry = 0;  // 1..4
    explicit operator bool() const { return slot != 0; }
};

// Entries of slot k's list before its first 99 (0..4).
int leading_run(const plat::PrefStore& s, key::Family f, int slot);
// A list qualifies when its entry 1 is set.
inline bool qualifies(const plat::PrefStore& s, key::Family f, int slot) {
    return slot != 0 && s.get_int(key::candidate(f, slot, 1)) != kNone;
}
PairPattern pattern(const plat::PrefStore& s, key::Family f, SlotPair p);
// Entry 1 of slot k's list is empty for every attacker slot of `slots`.
bool all_empty(const plat::PrefStore& s, key::Family f, int first_slot, int last_slot);

// Both lists qualify: a draw of 1..2 takes the slot. Then a draw of 1..n over the slot's leading run
// takes the entry (no draw for n = 1). Nothing when neither list qualifies.
Pick uniform_pick(const plat::PrefStore& s, plat::Random& r, key::Family f, SlotPair p);

inline int entry_value(const plat::PrefStore& s, key::Family f, Pick p) {
    return s.get_int(key::candidate(f, p.slot, p.entry));
}

constexpr bool is_square(int v) {
    return v >= 0 && v < kSquares;
}

}  // namespace dc
