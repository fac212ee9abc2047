#pragma once
// The one append rule of every slot list: a square goes into the first entry that holds 99 and whose
// previous entry does not hold the same square (only the previous entry is compared). When no entry
// qualifies, a list that overwrites its last entry writes it there; the others write nothing.

#include <span>

#include "core/board.h"
#include "platform/store/pref_store.h"

namespace dc {

enum class WhenFull : bool { Drop, OverwriteLast };

// `entries` are the list's keys in order (entry 1 first). `blocked_first`, when valid, is a key whose
// value must not equal `v` for entry 1 to qualify (the second-cannon rule of slot 2's lists).
// Returns the entry written (1-based), or 0 when nothing was written. Inline: every recorder of a
// turn appends through it.
inline int slot_list_append(plat::PrefStore& store, std::span<const plat::Key> entries, int v,
                            WhenFull when_full, plat::Key blocked_first = plat::Key()) {
    const int n = static_cast<int>(entries.size());
    if (n == 0) return 0;
    // A list that overwrites its last entry never tests that entry.
    const int tested = when_full == WhenFull::OverwriteLast ? n - 1 : n;
    for (int i = 0; i < tested; ++i) {
        if (store.get_int(entries[i]) != kNone) continue;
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
