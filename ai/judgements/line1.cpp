// Board line 1, squares 4..7, both colours: the template's sections, `exclusive_chain(n, Down)`: a
// threatening cannon on the board line or below in the column (only one square lies above), and this
// line's rows (the paired option scans, the soldiers that count an adjacent cannon, the general's
// forced-action log).
// Tests: tests/judgements/line1_frame_test.cpp, line1_stepping_test.cpp, line1_soldier_test.cpp,
// line1_cannon_test.cpp and tests/scenarios/judgements/line1/.
#include "ai/judgements/lines.h"

namespace dc::jm {

namespace {

// The horse's and the soldier's option scans pair each neighbour's capture and move test;
// JM_4_Back, JM_4_Red: all captures first, then all moves, as the other kinds.
constexpr std::array<bool, 4> kPairedOptionScan = {false, true, true, true};

// The soldier also counts an adjacent enemy cannon as a threat.
constexpr MemberRow kSoldierFearsCannon[] = {
    {4, Red},    // JM_4_Back
    {6, Red},    // JM_6_Back
    {5, Black},  // JM_5_Red
    {7, Black},  // JM_7_Red
};

// The general's forced actions log "ComOnAtt=" and the target instead of the fixed text.
constexpr int kGeneralLogsTarget[] = {
    5,  // JM_5_Back, JM_5_Red
};

constexpr MemberPlan member(int n, Side judged) {
    MemberPlan p = template_member(n, exclusive_chain(n, Down));
    if (kPairedOptionScan[column_of(n)])
        for (Kind k : {Ma, Bing}) p.section[k].option = paired(p.section[k].neighbours);
    soldier_fears_cannon(p, kSoldierFearsCannon, n, judged);
    for (int g : kGeneralLogsTarget)
        if (g == n) p.section[Jiang].forced_log = ForcedLog::Target;
    return p;
}

// The cannon-threat chain of square n against its member table (the cannon below in the column).
static_assert(exclusive_chain_is(4, Down, {6, 7}, -1, {0, 8}, 5, 0, {5}, 8, {0}));
static_assert(exclusive_chain_is(5, Down, {7}, 4, {1, 9}, 6, 1, {4, 6}, 9, {1, 4}));
static_assert(exclusive_chain_is(6, Down, {4}, 7, {2, 10}, 5, 2, {5, 7}, 10, {2, 7}));
static_assert(exclusive_chain_is(7, Down, {4, 5}, -1, {3, 11}, 6, 3, {6}, 11, {3}));

// The cannon's rays: the board line toward its longer end, then down the column.
static_assert(rays_in(4) == Rays{Right, Down} && rays_in(5) == Rays{Right, Down});
static_assert(rays_in(6) == Rays{Left, Down} && rays_in(7) == Rays{Left, Down});

}  // namespace

constexpr LinePlans kLine1 = line_plans(1, member);

static_assert(kLine1.member[1][0].section[Ma].option == Calls{{Eval::Att, 1},
                                                              {Eval::Move, 1},
                                                              {Eval::Att, 4},
                                                              {Eval::Move, 4},
                                                              {Eval::Att, 6},
                                                              {Eval::Move, 6},
                                                              {Eval::Att, 9},
                                                              {Eval::Move, 9}});
static_assert(kLine1.member[0][0].section[Bing].option == all_then_all({0, 5, 8}));

const std::vector<Member>& line1_members() {
    static const std::vector<Member> m = members_of(kLine1);
    return m;
}

}  // namespace dc::jm
