#include <array>
#include <string>

#include "ai/evaluators/ChessAttribute.h"
#include "ai/evaluators/Chess_Pao_MoveAtt.h"
#include "ai/evaluators/register.h"

namespace game {

namespace {

// "RunKill_RC_<Kind>_<m>", "<Kind>_Move_<m>", "Back_Pao_MoveAtt_<m>", "Red_Pao_MoveAtt_<m>".
void register_destination(plat::Registry& reg) {
    struct KindWord {
        dc::Kind kind;
        const char* word;
    };
    static constexpr std::array<KindWord, 7> kWords = {{{dc::Jiang, "Jiang"},
                                                        {dc::Shi, "Shi"},
                                                        {dc::Xiang, "Xiang"},
                                                        {dc::Che, "Che"},
                                                        {dc::Ma, "Ma"},
                                                        {dc::Pao, "Pao"},
                                                        {dc::Bing, "Bing"}}};
    const int last = dc::kSquares - 1;
    for (const KindWord& k : kWords) {
        reg.family<ChessAttribute>(
            0, last, [&k](int m) { return "RunKill_RC_" + std::string(k.word) + "_" + std::to_string(m); },
            [kind = k.kind](ChessAttribute& ca, int m) { ca.RunKill_RC(kind, m); });
        reg.family<ChessAttribute>(
            0, last, [&k](int m) { return std::string(k.word) + "_Move_" + std::to_string(m); },
            [kind = k.kind](ChessAttribute& ca, int m) { ca.Kind_Move(kind, m); });
    }
    reg.family<Chess_Pao_MoveAtt>(
        0, last, [](int m) { return "Back_Pao_MoveAtt_" + std::to_string(m); },
        [](Chess_Pao_MoveAtt& p, int m) { p.Back_Pao_MoveAtt(m); });
    reg.family<Chess_Pao_MoveAtt>(
        0, last, [](int m) { return "Red_Pao_MoveAtt_" + std::to_string(m); },
        [](Chess_Pao_MoveAtt& p, int m) { p.Red_Pao_MoveAtt(m); });
}

// The capture evaluators, the cannon capture purge and the escape evaluators.
void register_capture_and_escape(plat::Registry& reg) {
    using Member = void (ChessAttribute::*)(int);
    struct Family {
        const char* stem;
        Member fn;
    };
    static constexpr Family kFamilies[] = {
        {"Jiang_Att_", &ChessAttribute::Jiang_Att}, {"Shi_Att_", &ChessAttribute::Shi_Att},
        {"Xiang_Att_", &ChessAttribute::Xiang_Att}, {"Che_Att_", &ChessAttribute::Che_Att},
        {"Ma_Att_", &ChessAttribute::Ma_Att},       {"Pao_Att_", &ChessAttribute::Pao_Att},
        {"Bing_Att_", &ChessAttribute::Bing_Att},   {"Jiang_Run_", &ChessAttribute::Jiang_Run},
        {"Shi_Run_", &ChessAttribute::Shi_Run},     {"Xiang_Run_", &ChessAttribute::Xiang_Run},
        {"Che_Run_", &ChessAttribute::Che_Run},     {"Ma_Run_", &ChessAttribute::Ma_Run},
        {"Pao_Run_", &ChessAttribute::Pao_Run},     {"Bing_Run_", &ChessAttribute::Bing_Run},
    };
    for (const Family& f : kFamilies)
        reg.family<ChessAttribute>(
            0, dc::kSquares - 1, [&](int m) { return std::string(f.stem) + std::to_string(m); },
            [fn = f.fn](ChessAttribute& ca, int m) { (ca.*fn)(m); });
    reg.op<ChessAttribute>("CK_Run_Att_Pao", &ChessAttribute::CK_Run_Att_Pao);
}

}  // namespace

void register_evaluators(plat::Registry& reg) {
    register_destination(reg);
    register_capture_and_escape(reg);
}

}  // namespace game
