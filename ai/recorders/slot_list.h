#pragma once
// The one append rule of every slot list: a square goes into the first entry that holds 99 and whose
// previous entry does not hold the same square (only the previous entry is compared). When no entry
// qualifies, a list that overwrites its last entry writes it there; the others write nothing.

#include <span>

#include "platform/store/pref_store.h"

namespace dc {

enum class WhenFull : bool { Drop, OverwriteLast };

// `entries` are the list's keys in order (entry 1 first). `blocked_first`, when valid, is a key whose
// value must not equal `v` for entry 1 to qualify (the second-cannon rule of slot 2's lists).
// Returns the entry written (1-based), or 0 when nothing was written.
int slot_list_append(plat::PrefStore& store, std::span<const plat::Key> entries, int v, WhenFull when_full,
                     plat::Key blocked_first = plat::Key());

}  // namespace dc
