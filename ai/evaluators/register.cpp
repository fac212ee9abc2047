#include <string>

#include "ai/evaluators/ChessAttribute.h"
#include "scenes/registration.h"

namespace game {

namespace {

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
    register_capture_and_escape(reg);
}

}  // namespace game
