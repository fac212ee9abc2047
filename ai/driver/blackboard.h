#pragma once
// The computer's blackboard: the keys its turn reads (piece locations, player-cannon lists, the
// candidate lists of every family and slot, the attacker slots, the flip candidates).

#include "platform/store/pref_store.h"

namespace dc {

// Every blackboard key back to 99, as the start of each computer turn leaves it.
void reset_blackboard(plat::PrefStore& store);

}  // namespace dc
