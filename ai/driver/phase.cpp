// The phase machine of the computer's turn: a round closes the fully revealed flip regions and runs
// the first type scan still due; after the last one it starts the first stage of the action chain.
// Each round is what one call of Com_Check did when every scan handed back by calling it again, so
// the calls and log lines keep that order.
#include <array>

#include "ai/actions/flip_regions.h"
#include "core/GP2_GM.h"

namespace {

using Flag = bool GP2_GM::*;
using GM = GP2_GM;

// A region whose every square is face up (`up`: the face-up squares) is closed.
void close_if_revealed(GP2_GM& gm, const dc::FlipRegion& r, uint32_t up) {
    if ((up & r.squares()) == r.squares()) gm.*r.open = false;
}

struct Phase {
    Flag due;
    dc::Kind kind;
    bool clears_soldier_flags = false;  // the soldier pair's flags are cleared before this scan
};
constexpr std::array<Phase, 7> kPhases = {{{&GM::B6_R14, dc::Pao},
                                           {&GM::B2_R10, dc::Shi},
                                           {&GM::B3_R11, dc::Xiang},
                                           {&GM::B4_R12, dc::Che},
                                           {&GM::B5_R13, dc::Ma},
                                           {&GM::B7_R15, dc::Bing},
                                           {&GM::B1_R9, dc::Jiang, true}}};

// The player's face-up kinds that send the turn to the big-piece stage, in the order their first
// keys are tested, and their big-piece flags, in the order they are cleared.
constexpr std::array<dc::Kind, 4> kBigKinds = {dc::Pao, dc::Shi, dc::Xiang, dc::Jiang};
struct BigFlag {
    dc::Kind kind;
    Flag flag;
};
constexpr std::array<BigFlag, 4> kBigFlags = {{{dc::Shi, &GM::Big_Shi},
                                               {dc::Pao, &GM::Big_Pao},
                                               {dc::Xiang, &GM::Big_Xiang},
                                               {dc::Jiang, &GM::Big_Jiang}}};

}  // namespace

void GP2_GM::Check_A(int i) {
    if (i < 1 || i > static_cast<int>(dc::kFlipRegions.size())) return;
    close_if_revealed(*this, dc::kFlipRegions[i - 1], face_up().up());
}

namespace {

// The type scan a round of the phase machine runs, or NoKind when every one has run.
dc::Kind due_scan(GP2_GM& gm) {
    for (const Phase& p : kPhases) {
        if (!(gm.*p.due)) continue;
        if (p.clears_soldier_flags) gm.Bing1_RC = gm.Bing2_RC = false;
        return p.kind;
    }
    if (gm.Round2) {
        gm.Round2 = false;
        return dc::Pao;
    }
    return dc::NoKind;
}

}  // namespace

void GP2_GM::Com_Check() {
    for (;;) {
        if (F_Kill || GameOver) {
            log().info("做一個防呆判斷 不執行 Com_Check ");
            return;
        }
        // Check_A1 .. Check_A3 on one reading of the board: closing a region changes no square.
        const uint32_t up = face_up().up();
        for (const dc::FlipRegion& r : dc::kFlipRegions) close_if_revealed(*this, r, up);
        const dc::Kind kind = due_scan(*this);
        if (kind == dc::NoKind) break;
        if (!type_scan(kind)) return;
    }

    bool shows_big = false;
    for (dc::Kind k : kBigKinds)
        if (get(key::player_loc(k, 1)) != dc::kNone) {
            shows_big = true;
            break;
        }
    if (!shows_big) {
        start(Run_One_Sc_CT());
        log().info("沒發現裡面可攻擊的大棋,進入隨機--繞跑--判定");
        return;
    }
    for (const BigFlag& b : kBigFlags)
        if (get(key::player_loc(b.kind, 1)) == dc::kNone) this->*b.flag = false;
    start(Big_Att_One_Sc_CT());
    log().info("完成搜尋,發現有敵人的大棋進入Big_Att");
}
