// The player-cannon lists, filled by the enemy cannon reach of the square judgements: the target
// list keeps the latest square in its last entry when full; the cover list drops it.
#include <array>

#include "ai/evaluators/ChessAttribute.h"
#include "ai/recorders/slot_list.h"

namespace {

template <int N>
std::array<plat::Key, N> keys_of(plat::Key (*entry)(int)) {
    std::array<plat::Key, N> a;
    for (int i = 1; i <= N; ++i) a[i - 1] = entry(i);
    return a;
}

}  // namespace

void ChessAttribute::P_Can_Att_RC(int m) {
    static const auto kKill = keys_of<4>(key::P_Pao_Kill);
    dc::slot_list_append(store(), kKill, m, dc::WhenFull::OverwriteLast);
}

void ChessAttribute::P_Can_PT_RC(int m) {
    static const auto kCover = keys_of<10>(key::P_Pao_baohu);
    dc::slot_list_append(store(), kCover, m, dc::WhenFull::Drop);
}
