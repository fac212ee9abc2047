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
    void TKing_RC(int m);  // "TKing_RC_<m>"
    void P_Pao_Kill_Open();
    void P_Che_Kill_Open();
    void P_Ma_Kill_Open();
    void P_Bing_Kill_Open();
    void C_Shi_Kill_Open();
    void C_Xiang_Kill_Open();
    void C_Che_Kill_Open();
    void C_Ma_Kill_Open();
    void C_Jiang_Kill_Open();
    void C_Shi_Last_Open();
    void C_Xiang_Last_Open();
    void C_Che_Last_Open();
    void C_Ma_Last_Open();
    void C_Jiang_Last_Open();
    void Pao_Help_Open();
    void Shi_Help_Open();
    void Xiang_Help_Open();
    void Jiang_Help_Open();
    void Che_Help_Open();
    void Ma_Help_Open();
    void Bing_Help_Open();

    // ======== player-cannon lists (ai/recorders/) ========
    void P_Can_Att_RC(int m);  // "P_Can_Att_RC_<m>"
    void P_Can_PT_RC(int m);   // "P_Can_PT_RC_<m>"

    // ======== capture evaluators and the cannon capture purge (ai/evaluators/) ========
    // Whether the computer's piece of the kind, next to m (the cannon: a jump away), may take what
    // stands on m; offers m through `gm_ct`'s "Can_Att" or "Can_KillDie" recorder. Shared rules:
    // ai/evaluators/rules.h.
    void Jiang_Att(int m);  // "Jiang_Att_<m>"
    void Shi_Att(int m);    // "Shi_Att_<m>"
    void Xiang_Att(int m);  // "Xiang_Att_<m>"
    void Che_Att(int m);    // "Che_Att_<m>"
    void Ma_Att(int m);     // "Ma_Att_<m>"
    void Pao_Att(int m);    // "Pao_Att_<m>"
    void Bing_Att(int m);   // "Bing_Att_<m>"
    // Sets to 99 every entry of the two cannon slots' "Can_Att" lists that holds a face-down square.
    void CK_Run_Att_Pao();

    // ======== escape evaluators (ai/evaluators/) ========
    // Whether the empty square m saves the computer's threatened piece of the kind on a neighbour;
    // records m as an escape ("Can_Run"), an end-game move ("Can_TwoMove") or a move into danger
    // ("Can_GoDie"). The cannon's runs the capture purge first.
    void Jiang_Run(int m);  // "Jiang_Run_<m>"
    void Shi_Run(int m);    // "Shi_Run_<m>"
    void Xiang_Run(int m);  // "Xiang_Run_<m>"
    void Che_Run(int m);    // "Che_Run_<m>"
    void Ma_Run(int m);     // "Ma_Run_<m>"
    void Pao_Run(int m);    // "Pao_Run_<m>"
    void Bing_Run(int m);   // "Bing_Run_<m>"

    // ======== destination evaluators (ai/evaluators/) ========
    // Destination dispatcher "RunKill_RC_<Kind>_<m>": an empty m goes to the kind's escape
    // evaluator and move test, then a face-up m (an empty one included) to its capture evaluator.
    void RunKill_RC(dc::Kind kind, int m);
    // Destination move test "<Kind>_Move_<m>": judges m as the destination of a one-square move of
    // the computer's piece of that kind, recording GoDie, TwoMove and Move verdicts for m.
    void Kind_Move(dc::Kind kind, int m);

    void RunKill_RC_Jiang(int m) { RunKill_RC(dc::Jiang, m); }
    void RunKill_RC_Shi(int m) { RunKill_RC(dc::Shi, m); }
    void RunKill_RC_Xiang(int m) { RunKill_RC(dc::Xiang, m); }
    void RunKill_RC_Che(int m) { RunKill_RC(dc::Che, m); }
    void RunKill_RC_Ma(int m) { RunKill_RC(dc::Ma, m); }
    void RunKill_RC_Pao(int m) { RunKill_RC(dc::Pao, m); }
    void RunKill_RC_Bing(int m) { RunKill_RC(dc::Bing, m); }
    void Jiang_Move(int m) { Kind_Move(dc::Jiang, m); }
    void Shi_Move(int m) { Kind_Move(dc::Shi, m); }
    void Xiang_Move(int m) { Kind_Move(dc::Xiang, m); }
    void Che_Move(int m) { Kind_Move(dc::Che, m); }
    void Ma_Move(int m) { Kind_Move(dc::Ma, m); }
    void Pao_Move(int m) { Kind_Move(dc::Pao, m); }
    void Bing_Move(int m) { Kind_Move(dc::Bing, m); }
};
