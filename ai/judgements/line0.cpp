// Board line 0, squares 0..3, JM_0..JM_3 in both colours: the template's sections, a threatening
// cannon on the board line or below in the column, and this line's rows. The corners and end squares
// depart from the template, and from their colour mirror, more than the squares of any other line, so
// most rows name one colour. Each row is a `Row<V>` table setting one `Section` field for the kinds
// and members it names (`apply_rows`):
// - the escape scan's own order (JM_0, JM_1, JM_2_Back, JM_3_Back) and the forced exchange's (JM_1:
//   2, 5, 0);
// - face-down own pieces taken by the second slot's cannon-threat action (JM_0, JM_1, the advisor and
//   elephant of JM_2_Back) and by the forced exchange (JM_1, JM_2_Back), and JM_1_Red's first horse
//   slot, which spares a hidden general or advisor on 0 in both actions (`FlipExcept`);
// - no occupant test in the immediate capture on square 0 (`occupant_tested`), silent cannon-threat
//   actions there (`threat_action_logs`), and the soldiers that count an adjacent enemy cannon;
// - the chains: square 3 falls back on 7 in the line case only, JM_1_Back's horse has no line-case
//   fallback, JM_1_Red's advisor .. horse fall back on 5, then 0;
// - the cannon: JM_0_Back records a hit right behind an adjacent screen whatever the screen's face
//   (`screen_face_tested`), JM_0 writes two-digit reach logs and JM_2_Back its hit 0 as "00"
//   (`padded_log`), and JM_2_Back's threatened cannon records hit 0 only face up.
// JM_2_Red is its square's template member.
// Tests: tests/judgements/line0_squares01_test.cpp and line0_squares23_test.cpp (per square, each
// row with its twin's contrasting case) and tests/scenarios/judgements/line0/. A key compared with
// a square must hold 99, not be missing: a missing "Chess_Cant_Move" reads 0 and bans square 0, so
// the scenarios store it.
#include "ai/judgements/lines.h"

namespace dc::jm {

namespace {

constexpr Side kBothColours = NoSide;

constexpr KindSet kStepping = kinds(Jiang, Ma);
constexpr KindSet kPaired = kinds(Shi, Ma);       // the kinds with two attacker slots
constexpr KindSet kFlippable = kinds(Jiang, Ma);  // face-down own general .. horse
constexpr uint32_t kAllSquares = ~0u;

// A row of the line's table: for the sections of `kinds` of the members it names (both colours of
// square n when `judged` is kBothColours), the value one Section field takes.
template <class V>
struct Row {
    int n;
    Side judged;
    KindSet kinds;
    V value;
};

template <class V, size_t N>
constexpr void apply_rows(MemberPlan& p, int n, Side judged, const Row<V> (&rows)[N], V Section::*field) {
    for (const Row<V>& r : rows)
        if (r.n == n && (r.judged == kBothColours || r.judged == judged))
            for (int k = Jiang; k <= Bing; ++k)
                if (r.kinds.has(Kind(k))) p.section[k].*field = r.value;
}

// Tries joined in order.
constexpr Tries join(Tries a, const Tries& b) {
    for (const Try& t : b) a.push(t);
    return a;
}

// ======== cannon-threat chains ========

// Square 3: the line case falls back on 7, the column case's screen; the column case on nothing.
constexpr CannonChain corner_3_chain() {
    CannonChain c = exclusive_chain(3, Down);
    c.fallback = each_slot(7);
    c.placements.item[1].on_miss = Then::Return;
    return c;
}

// The chain of each square, both colours, every section.
constexpr std::array<CannonChain, 4> kSquareChains = {exclusive_chain(0, Down), exclusive_chain(1, Down),
                                                      exclusive_chain(2, Down), corner_3_chain()};

// JM_1_Back's horse: the line case ends the judgement when guarded or missed, with no fallback.
constexpr CannonChain jm_1_back_horse_chain() {
    CannonChain c = kSquareChains[1];
    c.placements.item[0].on_guard = Then::Return;
    c.placements.item[0].on_miss = Then::Return;
    return c;
}

// JM_1_Red's advisor .. horse: the line case falls back on 5, then 0; the column case on 0 alone.
constexpr CannonChain jm_1_red_chain() {
    CannonChain c = kSquareChains[1];
    Placement& column = c.placements.item[1];
    column.tries = join(column.tries, c.fallback);
    column.on_miss = Then::Return;
    c.fallback = join(each_slot(5), each_slot(0));
    return c;
}

constexpr Row<CannonChain> kChains[] = {
    {1, Red, {Ma}, jm_1_back_horse_chain()},  // JM_1_Back
    {1, Black, kPaired, jm_1_red_chain()},    // JM_1_Red
};

// ======== stepping kinds ========

// The adjacent-threat branch's escape scan, where it leaves the neighbour order.
constexpr Row<Squares> kEscape[] = {
    {0, Red, kPaired | KindSet{Bing}, {4, 1}},                // JM_0_Back
    {0, Black, kPaired, {4, 1}},                              // JM_0_Red
    {1, kBothColours, kStepping, {5, 0, 2}},                  // JM_1_Back, JM_1_Red
    {2, Red, KindSet{Jiang, Shi, Che, Ma, Bing}, {6, 1, 3}},  // JM_2_Back
    {3, Red, kinds(Jiang, Xiang), {7, 2}},                    // JM_3_Back
};

// The forced exchange's targets, where they leave the neighbour order.
constexpr Row<Squares> kExchangeOrder[] = {
    {1, kBothColours, kStepping, {2, 5, 0}},  // JM_1_Back, JM_1_Red
};

// Face-down own kinds the forced exchange takes.
constexpr Row<KindSet> kExchangeFlips[] = {
    {1, Red, kPaired, kFlippable},           // JM_1_Back: advisor .. horse
    {1, Black, {Jiang}, kFlippable},         // JM_1_Red: general
    {1, Black, {Xiang}, kinds(Jiang, Shi)},  // JM_1_Red: elephant
    {1, Black, {Che}, kinds(Jiang, Xiang)},  // JM_1_Red: chariot
    {1, Black, {Ma}, kinds(Jiang, Che)},     // JM_1_Red: horse
    {2, Red, {Jiang}, kFlippable},           // JM_2_Back: general
    {2, Red, {Shi}, KindSet{Jiang, Bing}},   // JM_2_Back: advisor
    {2, Red, {Xiang}, kinds(Jiang, Shi)},    // JM_2_Back: elephant
};

// The cannon-threat action turns over a face-down own general .. horse for the second slot too.
constexpr std::array<KindSet, RANK_NB> kBothSlotsFlip = {kFlippable, kFlippable};
constexpr Row<std::array<KindSet, RANK_NB>> kFlips[] = {
    {0, kBothColours, kPaired, kBothSlotsFlip},   // JM_0_Back, JM_0_Red
    {1, kBothColours, kPaired, kBothSlotsFlip},   // JM_1_Back, JM_1_Red
    {2, Red, kinds(Shi, Xiang), kBothSlotsFlip},  // JM_2_Back: advisor, elephant
};

// JM_1_Red: the first horse slot takes no face-down own general or advisor on 0, in either action.
constexpr Row<FlipExcept> kFlipExcept[] = {
    {1, Black, {Ma}, {0, First, {Jiang, Shi}}},  // JM_1_Red
};

// The immediate capture tests no occupant: a neighbour some slot lists first is taken.
constexpr Row<bool> kOccupantTested[] = {
    {0, Red, kStepping | KindSet{Bing}, false},  // JM_0_Back
    {0, Black, kStepping, false},                // JM_0_Red
};

// The cannon-threat action writes no log line (the forced exchange still does).
constexpr Row<bool> kThreatActionLogs[] = {
    {0, Red, KindSet{Shi, Che, Ma}, false},  // JM_0_Back: advisor, chariot, horse
    {0, Black, kStepping, false},            // JM_0_Red
};

// ======== soldier ========

// The soldier's threat test also counts an adjacent enemy cannon (its immediate capture still
// takes one only in JM_0_Back, which tests no occupant).
constexpr KindSet kSoldierThreatWithCannon = kThreat[Bing] | KindSet{Pao};
constexpr Row<KindSet> kSoldierThreat[] = {
    {0, Red, {Bing}, kSoldierThreatWithCannon},    // JM_0_Back
    {1, Black, {Bing}, kSoldierThreatWithCannon},  // JM_1_Red
    {2, Red, {Bing}, kSoldierThreatWithCannon},    // JM_2_Back
    {3, Black, {Bing}, kSoldierThreatWithCannon},  // JM_3_Red
};

// ======== cannon ========

// The hits 2 and 8 right behind the screens 1 and 4 are recorded as behind a face-up screen,
// whatever the screen's face.
constexpr Row<bool> kScreenFaceTested[] = {
    {0, Red, {Pao}, false},  // JM_0_Back
};

// Squares the reach logs write with two digits: [hit log, cover log].
constexpr Row<std::array<uint32_t, REACH_LOG_NB>> kPaddedLogs[] = {
    {0, kBothColours, {Pao}, {kAllSquares, kAllSquares}},  // JM_0_Back, JM_0_Red
    {2, Red, {Pao}, {1u << 0, 0}},                         // JM_2_Back: "敵人炮可攻擊的位子00"
};

// Hits a threatened cannon records only face up.
constexpr Row<uint32_t> kThreatenedFaceUpOnly[] = {
    {2, Red, {Pao}, 1u << 0},  // JM_2_Back
};

constexpr MemberPlan member(int n, Side judged) {
    MemberPlan p = template_member(n, kSquareChains[column_of(n)]);
    apply_rows(p, n, judged, kChains, &Section::chain);
    apply_rows(p, n, judged, kEscape, &Section::escape);
    apply_rows(p, n, judged, kExchangeOrder, &Section::exchange_order);
    apply_rows(p, n, judged, kExchangeFlips, &Section::exchange_flip);
    apply_rows(p, n, judged, kFlips, &Section::flip);
    apply_rows(p, n, judged, kFlipExcept, &Section::flip_except);
    apply_rows(p, n, judged, kOccupantTested, &Section::occupant_tested);
    apply_rows(p, n, judged, kThreatActionLogs, &Section::threat_action_logs);
    apply_rows(p, n, judged, kSoldierThreat, &Section::threat);
    apply_rows(p, n, judged, kScreenFaceTested, &Section::screen_face_tested);
    apply_rows(p, n, judged, kPaddedLogs, &Section::padded_log);
    apply_rows(p, n, judged, kThreatenedFaceUpOnly, &Section::threatened_face_up_only);
    return p;
}

// The chains against the member tables: line case (cannon-position squares, far-side guard, escape
// scan across, screen), column case (guard, escape scan along, screen), fallbacks.
static_assert(kSquareChains[0] ==
              CannonChain{.placements = {Placement{.when = {2, 3}, .scan = {4}, .tries = each_slot(1)},
                                         Placement{.scan = {1}, .tries = each_slot(4)}}});
static_assert(kSquareChains[1] ==
              CannonChain{
                  .placements = {Placement{.when = {3}, .guard = 0, .scan = {5}, .tries = each_slot(2)},
                                 Placement{.scan = {0, 2}, .tries = each_slot(5)}},
                  .fallback = each_slot(0)});
static_assert(kSquareChains[2] ==
              CannonChain{
                  .placements = {Placement{.when = {0}, .guard = 3, .scan = {6}, .tries = each_slot(1)},
                                 Placement{.scan = {1, 3}, .tries = each_slot(6)}},
                  .fallback = each_slot(3)});
static_assert(kSquareChains[3] ==
              CannonChain{
                  .placements = {Placement{.when = {0, 1}, .scan = {7}, .tries = each_slot(2)},
                                 Placement{.scan = {2}, .tries = each_slot(7), .on_miss = Then::Return}},
                  .fallback = each_slot(7)});

// The cannon's rays: the board line, then down the column; a player's cannon right behind the
// computer's cannon can stand only beyond squares 1 and 2.
static_assert(rays_in(0) == Rays{Right, Down} && rays_in(1) == Rays{Right, Down});
static_assert(rays_in(2) == Rays{Left, Down} && rays_in(3) == Rays{Left, Down});
static_assert(kGeo.step[1][Left] == 0 && kGeo.step[2][Right] == 3);
static_assert(kGeo.step[0][Left] < 0 && kGeo.step[3][Right] < 0);

}  // namespace

constexpr LinePlans kLine0 = line_plans(0, member);

// JM_2_Red is its square's template member: no row names it.
static_assert([] {
    constexpr MemberPlan plain = template_member(2, kSquareChains[2]);
    for (int k = Jiang; k <= Bing; ++k)
        if (!(kLine0.member[2][0].section[k] == plain.section[k])) return false;
    return true;
}());
static_assert(kLine0.member[1][0].section[Ma].chain.fallback ==
              Tries{{5, First}, {5, Second}, {0, First}, {0, Second}});

const std::vector<Member>& line0_members() {
    static const std::vector<Member> m = members_of(kLine0);
    return m;
}

}  // namespace dc::jm
