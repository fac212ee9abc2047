// The square judgements until they are built: the side test, the computer's banned-square entry test
// and the target highlight on the player's turn. No piece decision is made for the computer's pieces.
#include "ai/judgements/highlight.h"
#include "core/GP2_GM.h"

namespace {

void judge(GP2_GM& gm, int n, dc::Side judged) {
    if (gm.get(key::Com_is_red_or_back) == judged && gm.get(key::Chess_Cant_Move) == n) {
        gm.log().info("電腦被禁手了--JM_" + std::to_string(n) + "--");
        return;
    }
    if (dc::side_of(gm.get(key::chessID(n))) != judged) return;
    if (gm.PlayerStatus) dc::highlight_targets(gm, n);
}

}  // namespace

void GP2_GM::JM_Back(int n) {
    judge(*this, n, dc::Red);
}
void GP2_GM::JM_Red(int n) {
    judge(*this, n, dc::Black);
}
