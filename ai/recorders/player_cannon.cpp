// The player-cannon lists, filled by the enemy cannon reach of the square judgements: the target
// list keeps the latest square in its last entry when full; the cover list drops it.
#include "ai/evaluators/ChessAttribute.h"
#include "ai/recorders/slot_list.h"

void ChessAttribute::P_Can_Att_RC(int m) {
    dc::slot_list_append(store(), key::P_Pao_Kill_list(), m, dc::WhenFull::OverwriteLast);
}

void ChessAttribute::P_Can_PT_RC(int m) {
    dc::slot_list_append(store(), key::P_Pao_baohu_list(), m, dc::WhenFull::Drop);
}
