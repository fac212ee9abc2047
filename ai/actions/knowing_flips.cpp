// The knowing flips: the computer reads a hidden code and turns over the lowest face-down square that
// hides its own piece of a rolled kind, with a chance set by the rank level. Every other outcome is
// the ordinary flip.
#include <array>

#include "ai/actions/flip_geometry.h"
#include "ai/actions/flip_rules.h"
#include "ai/actions/log_line.h"
#include "ai/actions/pick.h"
#include "core/GP2_GM.h"

namespace {

using dc::Kind;

// One precondition of a rolled kind: a computer's (or the player's) piece-location key holds 99, one
// of two such keys does, or the player's tally of the computer's pieces of a kind is not at its limit.
struct Condition {
    enum Test : uint8_t { LocNone, EitherLocNone, TallyNot };
    Test test;
    bool player = false;
    Kind kind = dc::NoKind;
    int entry = 1;  // LocNone, EitherLocNone (and entry 2 as the other)
    int limit = 0;  // TallyNot
};
constexpr Condition loc_none(Kind k, int entry) {
    return {Condition::LocNone, false, k, entry};
}
constexpr Condition tally_not(Kind k, int limit) {
    return {Condition::TallyNot, false, k, 1, limit};
}
constexpr Condition player_pair_not_shown(Kind k) {
    return {Condition::EitherLocNone, true, k, 1};
}

struct RolledKind {
    Kind kind;
    const char* word;  // the kind's word in the refusal line
    int count;
    std::array<Condition, 4> conditions;
};

struct KnowingFlip {
    const char* kind_text;  // the gate, kind and refusal lines start with it
    bool undecided_as_black;
    bool safety_test;
    bool own_kind_no_threat;  // the enemy piece of the rolled kind is no threat to it here
    int kinds;
    std::array<RolledKind, 4> rows;
};

// Open_Big_Chess: the general, an advisor, an elephant or a cannon, while the computer shows few of
// its big pieces.
constexpr KnowingFlip kBigChess{
    " // 將=0 // 士=1 // 相=2  // 炮=3 翻棋自動出擊 = ",
    false,
    true,
    false,
    4,
    {{
        {dc::Jiang,
         "將=0 條件不足",
         4,
         {loc_none(dc::Jiang, 1), tally_not(dc::Jiang, 1), loc_none(dc::Shi, 2), loc_none(dc::Pao, 2)}},
        {dc::Shi,
         "士=1 條件不足",
         4,
         {loc_none(dc::Shi, 2), tally_not(dc::Shi, 2), loc_none(dc::Pao, 2), loc_none(dc::Xiang, 2)}},
        {dc::Xiang,
         "相=2 條件不足",
         3,
         {loc_none(dc::Xiang, 2), tally_not(dc::Xiang, 2), loc_none(dc::Pao, 2)}},
        {dc::Pao,
         "炮=3 條件不足",
         4,
         {loc_none(dc::Pao, 2), tally_not(dc::Pao, 2), loc_none(dc::Shi, 2), loc_none(dc::Xiang, 2)}},
    }},
};

// Open_C_Small_Chess: a chariot, horse or soldier that no face-up enemy beside it can take.
constexpr KnowingFlip kSmallChess{
    " // 車=0 // 馬=1 // 兵=2  //  翻棋自動出擊 = ",
    true,
    true,
    true,
    3,
    {{
        {dc::Che, "車=0 條件不足", 2, {loc_none(dc::Che, 2), tally_not(dc::Che, 2)}},
        {dc::Ma, "馬=1 條件不足", 2, {loc_none(dc::Ma, 2), tally_not(dc::Ma, 2)}},
        {dc::Bing, "兵=2 條件不足", 2, {loc_none(dc::Bing, 5), tally_not(dc::Bing, 5)}},
    }},
};

// Open_P_S_Chess: a chariot, horse or soldier, flipped without a safety test.
constexpr KnowingFlip kPSChess{
    " // 車=0 // 馬=1 // 兵=2 翻棋自動出擊 = ",
    true,
    false,
    false,
    3,
    {{
        {dc::Che, "車=0 條件不足", 2, {player_pair_not_shown(dc::Che), tally_not(dc::Che, 2)}},
        {dc::Ma, "馬=1 條件不足", 2, {player_pair_not_shown(dc::Ma), tally_not(dc::Ma, 2)}},
        {dc::Bing, "兵=2 條件不足", 2, {loc_none(dc::Jiang, 1), tally_not(dc::Bing, 5)}},
    }},
};

plat::Key loc_key(bool player, Kind k, int entry) {
    return player ? key::player_loc(k, entry) : key::com_loc(k, entry);
}

// `side`: the computer's side value, 1 or 2; the tallies count its pieces the player has captured.
bool holds(const GP2_GM& gm, const Condition& c, int side) {
    switch (c.test) {
        case Condition::LocNone:
            return gm.get(loc_key(c.player, c.kind, c.entry)) == dc::kNone;
        case Condition::EitherLocNone:
            return gm.get(loc_key(c.player, c.kind, 1)) == dc::kNone ||
                   gm.get(loc_key(c.player, c.kind, 2)) == dc::kNone;
        case Condition::TallyNot:
            return gm.get(side == dc::Red ? key::PlayRed(c.kind) : key::PlayBack(c.kind)) != c.limit;
    }
    return false;
}

// A face-up enemy beside `sq` that can take the rolled kind, or the player's cannon able to take it.
bool unsafe(const GP2_GM& gm, const KnowingFlip& kf, Kind kind, dc::Side enemy, int sq) {
    const dc::KindSet threats = dc::kThreat[kind];
    for (int8_t n : dc::kNeighbours[sq]) {
        if (!gm.board().up(n)) continue;
        const int code = gm.board().code(n);
        const Kind k = dc::kind_of(code);
        if (dc::side_of(code) == enemy && threats.has(k) && !(kf.own_kind_no_threat && k == kind))
            return true;
    }
    for (const plat::Key k : key::P_Pao_Kill_list())
        if (gm.get(k) == sq) return true;
    return false;
}

void knowing_flip(GP2_GM& gm, const KnowingFlip& kf) {
    const std::string kind_text = kf.kind_text;
    const int r = gm.random().range_inclusive(1, 5);
    if (r > gm.get(key::P_LV_Now)) {
        gm.log().info([&] {
            return kind_text + "不執行翻大棋進行攻擊" + std::to_string(r) + "隨機號" +
                   std::to_string(gm.get(key::P_LV_Now)) + "玩家等級號";
        });
        gm.Com_Open();
        return;
    }
    const int k = gm.random().range_inclusive(0, kf.kinds - 1);
    dc::log_value(gm.log(), kind_text, k);
    int side = gm.get(key::Com_is_red_or_back);
    if (kf.undecided_as_black && side == dc::NoSide) side = dc::Black;
    if (side != dc::Black && side != dc::Red) {
        // Ending here would leave the turn without an action.
        dc::log_value(gm.log(), "knowing flip: unknown computer side, ordinary flip instead: ", side);
        gm.Com_Open();
        return;
    }
    const RolledKind& row = kf.rows[k];
    for (int i = 0; i < row.count; ++i)
        if (!holds(gm, row.conditions[i], side)) {
            gm.log().info([&] { return kind_text + row.word; });
            gm.Com_Open();
            return;
        }
    const int own = dc::code_of(static_cast<dc::Side>(side), row.kind);
    for (int n = 0; n < dc::kSquares; ++n) {
        if (!gm.board().down(n) || gm.board().code(n) != own) continue;
        if (kf.safety_test && unsafe(gm, kf, row.kind, dc::other(static_cast<dc::Side>(side)), n)) break;
        gm.F_Kill = false;
        gm.Select_chess(n);
        return;
    }
    gm.Com_Open();
}

}  // namespace

void GP2_GM::Open_Big_Chess() {
    knowing_flip(*this, kBigChess);
}
void GP2_GM::Open_C_Small_Chess() {
    knowing_flip(*this, kSmallChess);
}
void GP2_GM::Open_P_S_Chess() {
    knowing_flip(*this, kPSChess);
}
