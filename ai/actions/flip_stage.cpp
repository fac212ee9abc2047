// The computer's ordinary flip: a candidate drawn from the flip-candidate list, else a random square
// of a flip region. Every refused flip comes back to Com_Open by a nested call, inside the call that
// started the flip stage.
#include "ai/actions/flip_regions.h"
#include "ai/actions/flip_rules.h"
#include "ai/actions/log_line.h"
#include "ai/actions/pick.h"
#include "core/GP2_GM.h"

namespace {

// The flip count beyond which a refused region flip turns the safety tests off for the turn.
constexpr int kLateFlips = 21;

// The side whose general, advisor and elephant a flip stays away from.
dc::Side enemy_of(int com_side, bool undecided_as_black) {
    if (com_side == dc::Black || (undecided_as_black && com_side == dc::NoSide)) return dc::Red;
    if (com_side == dc::Red) return dc::Black;
    return dc::NoSide;
}

bool region_has_face_down(const GP2_GM& gm, const dc::FlipRegion& r) {
    for (int n = r.first; n <= r.last; ++n)
        if (!gm.board().up(n)) return true;
    return false;
}

}  // namespace

void GP2_GM::Com_Open() {
    if (action_started("做一個防呆判斷 不執行 Com_Open ")) return;
    if (!Open_A1 && !Open_A2 && !Open_A3) {
        Com_2Move();
        log().info("所有棋子已被翻開 回到Move的執行");
        return;
    }
    if (get(key::TKing(1)) == dc::kNone) {
        const int tries = get(key::Open_H_M_T) + 1;
        set(key::Open_H_M_T, tries);
        dc::log_value(log(), "自動翻棋被執行找了多少次 = ", tries);
        if (tries > 9) {
            log().info("自動翻棋被執行找了 =================================== 10 次 ");
            set(key::Open_H_M_T, 0);
            Open_Pass = true;
        }
        if (Open_A1 && Open_A2)
            RD_Open_A(random().range_inclusive(0, 1) == 0 ? 1 : 2);
        else if (Open_A1)
            RD_Open_A(1);
        else if (Open_A2)
            RD_Open_A(2);
        else
            RD_Open_A(3);
        return;
    }
    const int n = dc::tking_leading_run(store());
    const int b = n == 1 ? 1 : random().range_inclusive(1, n);
    set(key::TKing_Open, get(key::TKing(b)));
    dc::log_value(log(), "TKing_Open=", get(key::TKing_Open));
    TK_ing_Open();
}

void GP2_GM::RD_Open_A(int i) {
    if (i < 1 || i > static_cast<int>(dc::kFlipRegions.size())) return;
    const dc::FlipRegion& r = dc::kFlipRegions[i - 1];
    if (!(this->*r.open)) {
        Com_Open();
        return;
    }
    const int s = random().range_inclusive(r.first, r.last);
    dc::log_value(log(), r.text, s);
    if (board().up(s)) {
        // A region flag that outlived the region's last face-down square would draw forever.
        if (!region_has_face_down(*this, r)) {
            dc::log_value(log(), "flip region has no face-down square left, region flag cleared: A", i);
            this->*r.open = false;
        }
        Com_Open();
        return;
    }
    const int side = get(key::Com_is_red_or_back);
    const dc::Side enemy = enemy_of(side, true);
    if (enemy == dc::NoSide) dc::log_value(log(), "RD_Open: unknown computer side, flipped untested: ", side);
    if (!Open_Pass && enemy != dc::NoSide) {
        const bool hides_big = dc::is_big_of(board().code(s), enemy);
        const bool beside_big = !hides_big && dc::face_up_big_beside(store(), s, enemy);
        if (hides_big || beside_big) {
            if (get(key::Open_OnNow) > kLateFlips) Open_Pass = true;
            if (hides_big)
                Open_P_S_Chess();
            else
                Open_C_Small_Chess();
            return;
        }
    }
    F_Kill = false;
    Select_chess(s);
}

void GP2_GM::TK_ing_Open() {
    const int s = get(key::TKing_Open);
    const int side = get(key::Com_is_red_or_back);
    const dc::Side enemy = enemy_of(side, false);
    if (!dc::is_square(s)) {
        dc::log_value(log(), "TK_ing_Open: no square to flip: ", s);
        return;
    }
    if (enemy == dc::NoSide)
        dc::log_value(log(), "TK_ing_Open: unknown computer side, flipped untested: ", side);
    if (!Open_Pass && enemy != dc::NoSide && dc::big_beside(store(), s, enemy)) {
        Open_Pass = true;
        Com_Open();
        return;
    }
    F_Kill = false;
    Select_chess(s);
}
