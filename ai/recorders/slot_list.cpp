/*
 * Appends a square to a list kept in the store and reports which entry took it, counting from 1.
 */
#include "ai/recorders/slot_list.h"

#include "core/board.h"

namespace dc {

int slot_list_append(plat::PrefStore& store, std::span<const plat::Key> entries, int v, WhenFull when_full,
                     plat::Key blocked_first) {
    const int n = static_cast<int>(entries.size());
    if (n == 0) return 0;
    // A list that overwrites its last entry never tests that entry.
    const int tested = when_full == WhenFull::OverwriteLast ? n - 1 : n;
    for (int i = 0; i < tested; ++i) {
        if (store.get_int(entries[i]) != kNone) continue;
        // With 5, 99, 99, 99 and v = 5, entry 2 would repeat entry 1, but entry 3 follows a 99, so
        // it takes the 5.
        const bool repeats = i == 0 ? blocked_first.valid() && store.get_int(blocked_first) == v
                                    : store.get_int(entries[i - 1]) == v;
        if (repeats) continue;
        store.set_int(entries[i], v);
        return i + 1;
    }
    if (when_full == WhenFull::Drop) return 0;
    store.set_int(entries[n - 1], v);
    return n;
}

}  // namespace dc
