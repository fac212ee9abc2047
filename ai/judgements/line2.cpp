// Board line 2, squares 8..11: the template's sections with the cannon-threat chain it shares with
// board line 3 (`stepwise_chain`, plan.h), and this line's rows. The threatening cannon is looked for
// on the board line first (line case: far-side guard on 9 and 10 only, escape scan across, action on
// the board-line screen); a line case that does not act goes on to the column case, the cannon above
// when a player's cannon stands two lines up, else taken to stand below; then the fallback target,
// the line case's far side (8 for square 9, 11 for square 10). The horse's and the soldier's option
// scans pair each neighbour's capture and move test. Rows name the members that deviate: the
// soldier's adjacent enemy cannon (JM_8_Back, JM_10_Back, JM_9_Red, JM_11_Red), the face-down own
// pieces an advisor's or elephant's cannon-threat action turns over (JM_8_Back, JM_8_Red, both
// colours of 9 and 10, and JM_10_Back's elephant on 14 through the try's `also_flips`), and the
// fallback 15 on square 11 (the horse of both members; the advisor, elephant and chariot of JM_11_Red).
// Tests: tests/judgements/line2_frame_test.cpp, line2_stepping_test.cpp and line2_cannon_test.cpp (a
// table per branch, a case per row, each row's other colour) and tests/scenarios/judgements/line2/.
#include "ai/judgements/lines.h"

namespace dc::jm {

namespace {

// The soldier also counts an adjacent enemy cannon as a threat.
constexpr MemberRow kSoldierFearsCannon[] = {
    {8, Red},     // JM_8_Back
    {10, Red},    // JM_10_Back
    {9, Black},   // JM_9_Red
    {11, Black},  // JM_11_Red
};

// Face-down own pieces that a slot's cannon-threat action turns over besides the template's
// (the first slot's general..horse).
struct FlipRow {
    int n;
    Side judged;
    Kind kind;
    Rank rank;
    KindSet kinds;
};
constexpr FlipRow kFlipRows[] = {
    {8, Red, Shi, First, kAllKinds},             // JM_8_Back: the advisor's first slot, any own kind
    {8, Black, Shi, Second, kinds(Jiang, Ma)},   // JM_8_Red: the advisor's second slot too
    {9, Red, Shi, Second, kinds(Jiang, Ma)},     // JM_9_Back: the advisor's second slot too
    {9, Black, Shi, Second, kinds(Jiang, Ma)},   // JM_9_Red: the same
    {10, Red, Shi, Second, kinds(Jiang, Ma)},    // JM_10_Back: the same
    {10, Black, Shi, Second, kinds(Jiang, Ma)},  // JM_10_Red: the same
};

// JM_10_Back: the elephant's first slot turns over any own kind on 14, the screen of the cannon
// below; everywhere else the template's general..horse.
constexpr SectionRow kFlipsAnyBelow[] = {{10, Red, Xiang}};

// The down neighbour 15 as the last target of the cannon-threat action.
constexpr SectionRow kFallbackDown[] = {
    {11, Red, Ma},       // JM_11_Back: the horse only
    {11, Black, Shi},    // JM_11_Red: the advisor,
    {11, Black, Xiang},  //   the elephant,
    {11, Black, Che},    //   the chariot
    {11, Black, Ma},     //   and the horse
};

constexpr MemberPlan member(int n, Side judged) {
    MemberPlan p = template_member(n, stepwise_chain(n));
    for (Kind k : {Ma, Bing}) p.section[k].option = paired(p.section[k].neighbours);
    soldier_fears_cannon(p, kSoldierFearsCannon, n, judged);
    for (const FlipRow& r : kFlipRows)
        if (names(r, n, judged)) p.section[r.kind].flip[r.rank] = p.section[r.kind].flip[r.rank] | r.kinds;
    for (const SectionRow& r : kFlipsAnyBelow)
        if (names(r, n, judged)) {
            Tries& tries = p.section[r.kind].chain.placements.item[kBelow].tries;
            for (int i = 0; i < tries.len; ++i)
                if (tries.item[static_cast<size_t>(i)].rank == First)
                    tries.item[static_cast<size_t>(i)].also_flips = kAllKinds;
        }
    for (const SectionRow& r : kFallbackDown)
        if (names(r, n, judged)) p.section[r.kind].chain.fallback = each_slot(kGeo.step[n][Down]);
    return p;
}

// The chain of square n against its member table (the cannon above looked for on the square two
// lines up).
static_assert(stepwise_chain_is(8, {10, 11}, -1, {4, 12}, 9, {0}, 12, {9}, 4, 4, 12, -1));
static_assert(stepwise_chain_is(9, {11}, 8, {5, 13}, 10, {1}, 13, {8, 10}, 5, 5, 13, 8));
static_assert(stepwise_chain_is(10, {8}, 11, {6, 14}, 9, {2}, 14, {9, 11}, 6, 6, 14, 11));
static_assert(stepwise_chain_is(11, {8, 9}, -1, {7, 15}, 10, {3}, 15, {10}, 7, 7, 15, -1));

// The cannon's rays: up the column, along the board line toward its longer end, down the column.
static_assert(rays_in(8) == Rays{Up, Right, Down} && rays_in(9) == Rays{Up, Right, Down});
static_assert(rays_in(10) == Rays{Up, Left, Down} && rays_in(11) == Rays{Up, Left, Down});

}  // namespace

constexpr LinePlans kLine2 = line_plans(2, member);

// [column][colour_index]: JM_8_Back is member[0][1], JM_11_Red member[3][0].
static_assert(kLine2.member[0][1].section[Shi].flip[First] == kAllKinds &&
              kLine2.member[0][1].section[Shi].flip[Second].empty());
static_assert(kLine2.member[0][0].section[Shi].flip[Second] == kinds(Jiang, Ma));
static_assert(kLine2.member[2][1].section[Xiang].chain.placements[kBelow].tries ==
              Tries{{14, First, kAllKinds}, {14, Second}});
static_assert(kLine2.member[2][0].section[Xiang].chain == kLine2.member[2][0].section[Che].chain);
static_assert(kLine2.member[3][1].section[Ma].chain.fallback == each_slot(15) &&
              kLine2.member[3][1].section[Che].chain.fallback.empty() &&
              kLine2.member[3][0].section[Jiang].chain.fallback.empty() &&
              kLine2.member[3][0].section[Shi].chain.fallback == each_slot(15));
static_assert(kLine2.member[1][0].section[Ma].option == paired({5, 8, 10, 13}) &&
              kLine2.member[1][0].section[Bing].option == paired({5, 8, 10, 13}) &&
              kLine2.member[1][0].section[Che].option == all_then_all({5, 8, 10, 13}));
static_assert(kLine2.member[0][1].section[Bing].threat == (kThreat[Bing] | KindSet{Pao}) &&
              kLine2.member[0][0].section[Bing].threat == kThreat[Bing] &&
              kLine2.member[0][1].section[Bing].takes == kThreat[Bing]);

const std::vector<Member>& line2_members() {
    static const std::vector<Member> m = members_of(kLine2);
    return m;
}

}  // namespace dc::jm
