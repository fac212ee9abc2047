/*
 * Turns the stored candidate lists into one slot and one entry: the pair's pattern settles the
 * slot, and the leading run of that slot's list bounds the draw for the entry.
 */
#include "ai/actions/pick.h"

namespace dc {

int leading_run(const plat::PrefStore& s, key::Family f, int slot) {
    // Stops at the first gap: a list of 5, 99, 7, 99 gives 1, and the 7 is not counted.
    int n = 0;
    while (n < kListEntries && s.get_int(key::candidate(f, slot, n + 1)) != kNone) ++n;
    return n;
}

PairPattern pattern(const plat::PrefStore& s, key::Family f, SlotPair p) {
    return static_cast<PairPattern>((qualifies(s, f, p.first) ? PatternFirst : 0) |
                                    (qualifies(s, f, p.second) ? PatternSecond : 0));
}

bool all_empty(const plat::PrefStore& s, key::Family f, int first_slot, int last_slot) {
    for (int k = first_slot; k <= last_slot; ++k)
        if (qualifies(s, f, k)) return false;
    return true;
}

Pick uniform_pick(const plat::PrefStore& s, plat::Random& r, key::Family f, SlotPair p) {
    int slot = 0;
    switch (pattern(s, f, p)) {
        case PatternNone:
            return {};
        case PatternFirst:
            slot = p.first;
            break;
        case PatternSecond:
            slot = p.second;
            break;
        case PatternBoth:
            slot = r.range_inclusive(1, 2) == 1 ? p.first : p.second;
            break;
    }
    // At least 1 here, because the chosen slot has entry 1 set, so the range 1..n is never empty.
    const int n = leading_run(s, f, slot);
    return {slot, n == 1 ? 1 : r.range_inclusive(1, n)};
}

}  // namespace dc
