#pragma once
// The evaluators' one way to record: a candidate recorder of square m on the game manager the
// evaluator holds (`gm_ct`); nothing when the scene has none.

#include "ai/evaluators/ChessAttribute.h"
#include "core/GP2_GM.h"

namespace dc {

inline void record(ChessAttribute& ca, key::Family f, int m) {
    if (ca.gm_ct) ca.gm_ct->record(f, m);
}

}  // namespace dc
