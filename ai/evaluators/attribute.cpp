/*
 * Links the evaluators, the cannon approach test and the game manager through engine lookups.
 */
#include "ai/evaluators/ChessAttribute.h"
#include "ai/evaluators/Chess_Pao_MoveAtt.h"
#include "core/GP2_GM.h"

void ChessAttribute::on_created() {
    gm_ct = engine().find_behaviour<GP2_GM>();
    p_ma = engine().find_behaviour<Chess_Pao_MoveAtt>();
    if (gm_ct) {
        // While ca is null, the type scans skip their flip rules.
        gm_ct->ca = this;
        if (computer_) gm_ct->computer = computer_;
    }
}

void Chess_Pao_MoveAtt::on_created() {
    gm_ct = engine().find_behaviour<GP2_GM>();
    ca = engine().find_behaviour<ChessAttribute>();
}
