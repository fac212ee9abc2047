// The phase machine of the computer's turn: a round closes the fully revealed flip regions and runs
// the first type scan still due; after the last one it starts the first stage of the action chain.
// Each round is what one call of Com_Check did when every scan handed back by calling it again, so
// the calls and log lines keep that order.
#include <array>

#include "ai/actions/big_att.h"
#include "ai/actions/flip_regions.h"
#include "core/GP2_GM.h"

namespace {

// A region whose every square is face up (`up`: the face-up squares) is closed.
void close_if_revealed(GP2_GM& gm, const dc::FlipRegion& r, uint32_t up) {
    if ((up & r.squares) == r.squares) gm.*r.open = false;
}

// The type scans in the order they are due; each is due while its kind's scan flag is set.
struct Phase {
    dc::Kind kind;
    bool clears_soldier_flags = false;  // the soldier pair's flags are cleared before this scan
    bool GP2_GM::*due = GP2_GM::kScanFlags[kind];
};
constexpr std::array<Phase, 7> kPhases = {
    {{dc::Pao}, {dc::Shi}, {dc::Xiang}, {dc::Che}, {dc::Ma}, {dc::Bing}, {dc::Jiang, true}}};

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

    // The player's face-up kinds that the big-piece stage takes (a read of their first entries).
    bool shows_big = false;
    for (const dc::BigCapture& b : dc::kBigCaptures)
        if (get(key::player_loc(b.kind, 1)) != dc::kNone) {
            shows_big = true;
            break;
        }
    if (!shows_big) {
        start(Run_One_Sc_CT());
        log().info("沒發現裡面可攻擊的大棋,進入隨機--繞跑--判定");
        return;
    }
    for (const dc::BigCapture& b : dc::kBigCaptures)
        if (get(key::player_loc(b.kind, 1)) == dc::kNone) this->*b.flag = false;
    start(Big_Att_One_Sc_CT());
    log().info("完成搜尋,發現有敵人的大棋進入Big_Att");
}
