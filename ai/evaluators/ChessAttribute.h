#pragma once
// ChessAttribute: the computer player's evaluators, its flip-candidate rules and the player-cannon
// recorders. Each family is written once with its member square as a parameter: `Ma_Att(m)` is
// "Ma_Att_<m>", `RunKill_RC_Ma(m)` is "RunKill_RC_Ma_<m>", `TKing_RC(m)` is "TKing_RC_<m>".

#include <string>

#include "core/board.h"
#include "core/keys.h"
#include "platform/engine/engine.h"

class GP2_GM;
class Chess_Pao_MoveAtt;

class ChessAttribute : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "ChessAttribute";
    ChessAttribute() : Behaviour(kClass) {}

    void on_created() override;

    GP2_GM* gm_ct = nullptr;
    Chess_Pao_MoveAtt* p_ma = nullptr;

    int get(plat::Key k) const { return store().get_int(k); }
    void set(plat::Key k, int v) const { store().set_int(k, v); }

    // ======== flip-candidate recorder and flip rules (ai/actions/) ========

    // ======== player-cannon lists (ai/recorders/) ========

    // ======== capture evaluators and the cannon capture purge (ai/evaluators/) ========

    // ======== escape evaluators (ai/evaluators/) ========

    // ======== destination evaluators (ai/evaluators/) ========
};
