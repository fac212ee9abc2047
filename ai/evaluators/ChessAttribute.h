#pragma once
// ChessAttribute: the computer player's evaluators, its flip-candidate recorder and the
// player-cannon recorders; the flip-candidate rules (ai/actions/flip_rules.h) are registered on it.
// Each family is written once with its kind and member square as parameters: `Att(Ma, m)` is
// "Ma_Att_<m>", `RunKill_RC(Ma, m)` is "RunKill_RC_Ma_<m>", `TKing_RC(m)` is "TKing_RC_<m>"; the
// member names live in the operation registry (ai/evaluators/register.cpp).

#include <string>

#include "ai/evaluators/rules.h"
#include "core/GP2_GM.h"
#include "core/board.h"
#include "core/board_view.h"
#include "core/keys.h"
#include "platform/engine/engine.h"

class Chess_Pao_MoveAtt;

class ChessAttribute : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "ChessAttribute";
    // `computer`, when given, is the computer player the evaluators come with: handed to the game
    // manager with them (the scene that makes them names it; the evaluators know no driver).
    explicit ChessAttribute(const dc::ComputerPlayer* computer = nullptr)
        : Behaviour(kClass), computer_(computer) {}

    void on_created() override;

    // The game manager the evaluators judge for: they record into its candidate lists and read its
    // board index. Without one in the scene they judge nothing.
    GP2_GM* gm_ct = nullptr;
    Chess_Pao_MoveAtt* p_ma = nullptr;

    int get(plat::Key k) const { return store().get_int(k); }
    dc::BoardView board() const { return store(); }
    // The face-up squares by code, as the board stands now: the game manager's index, the one of the
    // store (never call it without `gm_ct`).
    const dc::FaceUpIndex& face_up() const { return gm_ct->face_up(); }
    // The squares the player-cannon cover list holds now.
    uint32_t covered() const { return cover_.of(store()); }
    void set(plat::Key k, int v) const { store().set_int(k, v); }

    // ======== flip-candidate recorder (ai/actions/; the flip rules are dc::flip_rule there) ========
    void TKing_RC(int m);  // "TKing_RC_<m>"

    // ======== player-cannon lists (ai/recorders/) ========
    void P_Can_Att_RC(int m);  // "P_Can_Att_RC_<m>"
    void P_Can_PT_RC(int m);   // "P_Can_PT_RC_<m>"

    // ======== capture evaluators and the cannon capture purge (ai/evaluators/) ========
    // "<Kind>_Att_<m>": whether the computer's piece of the kind, next to m (the cannon: a jump
    // away), may take what stands on m; offers m through `gm_ct`'s "Can_Att" or "Can_KillDie"
    // recorder. Shared rules: ai/evaluators/rules.h.
    void Att(dc::Kind kind, int m);
    // Sets to 99 every entry of the two cannon slots' "Can_Att" lists that holds a face-down square.
    void CK_Run_Att_Pao();

    // ======== escape evaluators (ai/evaluators/) ========
    // "<Kind>_Run_<m>": whether the empty square m saves the computer's threatened piece of the kind
    // on a neighbour; records m as an escape ("Can_Run"), an end-game move ("Can_TwoMove") or a move
    // into danger ("Can_GoDie"). The cannon's runs the capture purge first.
    void Run(dc::Kind kind, int m);

    // ======== destination evaluators (ai/evaluators/) ========
    // Destination dispatcher "RunKill_RC_<Kind>_<m>": an empty m goes to the kind's escape
    // evaluator and move test, then a face-up m (an empty one included) to its capture evaluator.
    void RunKill_RC(dc::Kind kind, int m);
    // Destination move test "<Kind>_Move_<m>": judges m as the destination of a one-square move of
    // the computer's piece of that kind, recording GoDie, TwoMove and Move verdicts for m.
    void Kind_Move(dc::Kind kind, int m);

private:
    const dc::ComputerPlayer* computer_;
    mutable dc::CoverIndex cover_;
};
