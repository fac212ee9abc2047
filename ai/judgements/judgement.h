#pragma once
// The square judgements `JM_Back(n)` ("JM_<n>_Back", judging a red piece on n) and `JM_Red(n)`
// ("JM_<n>_Red", judging a black piece): one template, `judge<Judged>`, instantiated per judged
// colour, that runs the member's plan (plan.h) against the store:
//
//   banned-square entry test, then the section of the kind on n (general, advisor, elephant,
//   chariot, horse, cannon, soldier, each entered by its own code): target highlight on the human's
//   turn; for the cannon its ray walk (hits, enemy cannon reach, capture recording); and for the
//   computer's piece the piece decision: threat test, then the safe branch (option scan), the
//   cannon-threat branch (placement chain of escape scans and cannon-threat actions) or the
//   adjacent-threat branch (escape scan, immediate capture, forced exchange).
//
// Everything a judgement calls goes through a Port: the game's forwards to GP2_GM and its
// ChessAttribute (judge_port.cpp, which runs the template of judgement_run.h on it directly), tests
// record the calls.
//
// Each board line's table file (ai/judgements/line<k>.cpp, listed in lines.h) builds its plans at
// compile time: every member starts from `template_section` with the line's cannon-threat chain
// (`exclusive_chain`, or placements of the line's own), then the line's rows apply, one per member
// that deviates, naming it (`// JM_21: the general's moves in the order 20, 17, 25, 22`); static_asserts
// check the geometry against the line's member tables. A member's cases are in
// tests/judgements/line<k>_test.cpp; each also runs colour-mirrored, and the symmetry sweep covers
// every member.

#include <array>
#include <string_view>

#include "ai/judgements/plan.h"
#include "core/board.h"
#include "platform/services/log.h"
#include "platform/store/pref_store.h"

namespace dc::jm {

// What a square judgement reads besides the store, and everything it calls.
class Port {
public:
    virtual ~Port() = default;

    virtual plat::PrefStore& store() = 0;
    virtual bool player_status() const = 0;  // GP2_GM::PlayerStatus
    virtual bool f_kill() const = 0;         // GP2_GM::F_Kill
    virtual void set_f_kill() = 0;           // GP2_GM::F_Kill = true
    virtual void log(std::string_view line) = 0;
    virtual void log(plat::MakeLine make) = 0;  // made only when the log wants the line
    virtual void enable(int m) = 0;             // target m lit: "chess<mm>" clickable (GP2_GM::light_target)

    // ChessAttribute's evaluators and player-cannon recorders.
    virtual void att(Kind k, int m) = 0;       // "<Kind>_Att_<m>"
    virtual void move(Kind k, int m) = 0;      // "<Kind>_Move_<m>"
    virtual void run_kill(Kind k, int m) = 0;  // "RunKill_RC_<Kind>_<m>"
    virtual void pao_run(int m) = 0;           // "Pao_Run_<m>"
    virtual void p_can_att_rc(int t) = 0;      // "P_Can_Att_RC_<t>"
    virtual void p_can_pt_rc(int t) = 0;       // "P_Can_PT_RC_<t>"

    // GP2_GM's capture recorder and actions.
    virtual void can_att_rc(int t) = 0;   // "Can_Att_RC_<t>"
    virtual void kill_att(int m) = 0;     // "Kill_Att_<m>"
    virtual void com_can_att(int s) = 0;  // "Com_Can_Att<s>"
    virtual void com_on_bet() = 0;        // "Com_ON_Bet"
};

// The member of square n (0..31) judging a piece of colour `Judged`: JM_<n>_Back is
// judge<Red>, JM_<n>_Red is judge<Black>.
template <Side Judged>
void judge(Port& port, int n);

extern template void judge<Black>(Port& port, int n);
extern template void judge<Red>(Port& port, int n);

// The plans by square and colour_index(judged), made at start from the board lines' tables
// (lines.cpp); no judgement runs before main.
using PlanTable = std::array<std::array<const MemberPlan*, 2>, kSquares>;
extern const PlanTable kPlanTable;

// The plan of that member; n 0..31, judged Black or Red.
inline const MemberPlan& plan_of(int n, Side judged) {
    return *kPlanTable[static_cast<size_t>(n)][static_cast<size_t>(colour_index(judged))];
}

// Log lines of the judgements.
inline constexpr std::string_view kForcedLog = "無法繞跑+沒有合法的攻擊點=執行強制擊殺換棋";

}  // namespace dc::jm
