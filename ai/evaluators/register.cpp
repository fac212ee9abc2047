/*
 * Binds names in the registry to evaluator methods. The per-square names are a stem plus the
 * square number, and their handlers pass that square on with a kind or side fixed at registration.
 * CK_Run_Att_Pao takes no square and is bound directly.
 */
#include <array>
#include <string>

#include "ai/evaluators/ChessAttribute.h"
#include "ai/evaluators/Chess_Pao_MoveAtt.h"
#include "ai/evaluators/register.h"
#include "core/names.h"

namespace game {

namespace {

// "<Kind>_Att_<m>", "<Kind>_Run_<m>", "RunKill_RC_<Kind>_<m>", "<Kind>_Move_<m>".
void register_kind_families(plat::Registry& reg) {
    using CA = ChessAttribute;
    struct KindFamily {
        const char* before;  // the name is before + kind word + after + m
        const char* after;
        void (CA::*fn)(dc::Kind, int);
    };
    // The four methods share one signature, so a single loop can bind them through a member
    // pointer; for example, Run with kind Jiang and square 0 gives Jiang_Run_0.
    static constexpr KindFamily kFamilies[] = {
        {"", "_Att_", &CA::Att},
        {"", "_Run_", &CA::Run},
        {"RunKill_RC_", "_", &CA::RunKill_RC},
        {"", "_Move_", &CA::Kind_Move},
    };
    for (const KindFamily& f : kFamilies)
        for (int k = dc::Jiang; k <= dc::Bing; ++k) {
            const dc::Kind kind = dc::Kind(k);
            const std::string stem = f.before + std::string(dc::kind_word(kind)) + f.after;
            // The name builder borrows stem, which dies with this iteration, while the handler
            // holds its own copies of kind and fn.
            reg.family<CA>(
                0, dc::kSquares - 1, [&stem](int m) { return stem + std::to_string(m); },
                [kind, fn = f.fn](CA& ca, int m) { (ca.*fn)(kind, m); });
        }
}

// "Back_Pao_MoveAtt_<m>", "Red_Pao_MoveAtt_<m>": the approach test for the computer on each side.
void register_cannon_approach(plat::Registry& reg) {
    struct ApproachSide {
        dc::Side own;
        const char* stem;
    };
    static constexpr ApproachSide kSides[] = {{dc::Black, "Back_Pao_MoveAtt_"},
                                              {dc::Red, "Red_Pao_MoveAtt_"}};
    // Borrowing s is fine here because kSides is static.
    for (const ApproachSide& s : kSides)
        reg.family<Chess_Pao_MoveAtt>(
            0, dc::kSquares - 1, [&s](int m) { return s.stem + std::to_string(m); },
            [own = s.own](Chess_Pao_MoveAtt& p, int m) { p.approach(own, m); });
}

}  // namespace

void register_evaluators(plat::Registry& reg) {
    register_kind_families(reg);
    register_cannon_approach(reg);
    reg.op<ChessAttribute>("CK_Run_Att_Pao", &ChessAttribute::CK_Run_Att_Pao);
}

}  // namespace game
