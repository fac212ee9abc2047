#pragma once
// Chess_Pao_MoveAtt: the cannon approach test, whether the computer's cannon moved to an empty
// square would have a capture. `approach(Black, m)` is "Back_Pao_MoveAtt_<m>", `approach(Red, m)`
// "Red_Pao_MoveAtt_<m>" (ai/evaluators/register.cpp).

#include "core/board.h"
#include "core/keys.h"
#include "platform/engine/engine.h"

class GP2_GM;
class ChessAttribute;

class Chess_Pao_MoveAtt : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "Chess_Pao_MoveAtt";
    Chess_Pao_MoveAtt() : Behaviour(kClass) {}

    void on_created() override;

    GP2_GM* gm_ct = nullptr;
    ChessAttribute* ca = nullptr;

    int get(plat::Key k) const { return store().get_int(k); }
    void set(plat::Key k, int v) const { store().set_int(k, v); }

    // For the computer playing `own`: offers m as the cannon's approach move when a cannon on m
    // would have a hit on a face-up enemy, or, by a draw against "ATT_POWER", on a face-down one.
    void approach(dc::Side own, int m);
};
