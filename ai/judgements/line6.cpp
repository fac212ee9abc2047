// Board line 6, squares 24..27, both colours: the template's sections with each neighbour's capture
// and move test paired for the horse and the soldier, and `exclusive_chain(n, Up)`: the line case,
// or else the cannon above in the column (only one square lies below), then the fallback targets.
// Rows: the soldiers of JM_24_Red, JM_25_Back, JM_26_Red and JM_27_Back count an adjacent enemy
// cannon as a threat.
// Tests: tests/judgements/line6_test.cpp (squares 24 and 25 in both colours, 26 and 27 as the red
// members), line6_end_black_test.cpp (JM_26_Red and JM_27_Red), a table per section and branch, and
// tests/scenarios/judgements/line6/.
#include "ai/judgements/lines.h"

namespace dc::jm {

namespace {

// The soldier also counts an adjacent enemy cannon as a threat.
constexpr MemberRow kSoldierFearsCannon[] = {
    {24, Black},  // JM_24_Red
    {25, Red},    // JM_25_Back
    {27, Red},    // JM_27_Back
    {26, Black},  // JM_26_Red
};

constexpr MemberPlan member(int n, Side judged) {
    MemberPlan p = template_member(n, exclusive_chain(n, Up));
    for (Kind k : {Ma, Bing}) p.section[k].option = paired(p.section[k].neighbours);
    soldier_fears_cannon(p, kSoldierFearsCannon, n, judged);
    return p;
}

// The cannon-threat chain of square n against its member table (the cannon above in the column).
static_assert(exclusive_chain_is(24, Up, {26, 27}, -1, {20, 28}, 25, 28, {25}, 20, {28}));
static_assert(exclusive_chain_is(25, Up, {27}, 24, {21, 29}, 26, 29, {24, 26}, 21, {24, 29}));
static_assert(exclusive_chain_is(26, Up, {24}, 27, {22, 30}, 25, 30, {25, 27}, 22, {27, 30}));
static_assert(exclusive_chain_is(27, Up, {24, 25}, -1, {23, 31}, 26, 31, {26}, 23, {31}));

// The cannon's rays: up the column, then along the board line toward its longer end.
static_assert(rays_in(24) == Rays{Up, Right} && rays_in(25) == Rays{Up, Right});
static_assert(rays_in(26) == Rays{Up, Left} && rays_in(27) == Rays{Up, Left});
static_assert(kGeo.ray[26][Up][5] == 2 && kGeo.ray_len[26][Left] == 2 && kGeo.ray_len[27][Left] == 3);

}  // namespace

constexpr LinePlans kLine6 = line_plans(6, member);

// [column][0: JM_<n>_Red, 1: JM_<n>_Back]
static_assert(kLine6.member[0][1].section[Bing].threat == kThreat[Bing]);
static_assert(kLine6.member[0][0].section[Bing].threat == (kThreat[Bing] | KindSet{Pao}));
static_assert(kLine6.member[2][0].section[Bing].threat == (kThreat[Bing] | KindSet{Pao}));
static_assert(kLine6.member[3][0].section[Bing].threat == kThreat[Bing]);
static_assert(kLine6.member[1][1].section[Ma].option == paired({21, 24, 26, 29}));
static_assert(kLine6.member[3][1].section[Che].option == all_then_all({23, 26, 31}));

const std::vector<Member>& line6_members() {
    static const std::vector<Member> m = members_of(kLine6);
    return m;
}

}  // namespace dc::jm
