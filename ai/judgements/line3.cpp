// Board line 3, squares 12..15: the eight members, `line_plans(3, member)` (plan.h). Their
// cannon-threat chain (`stepwise_chain`) has three placements: the line step when a player's cannon
// stands on the board line (guard on the far line neighbour, escape scan across, the near line
// neighbour as target), after which the column step always follows; then the column step with the
// cannon taken as above n when a player's cannon stands two or more squares up the column (guard n+4,
// target n-4), else as below (guard n-4, target n+4), escape scan along; then the fallback, the line
// neighbour away from the line squares on 13 and 14. The horse and the soldier pair each neighbour's
// capture and move test. Rows that name their members: the elephant, chariot and horse of JM_14_Back
// run the flat form (every escape scan under its own guard, then one search of 10, 13, 15, 18 with the
// first slot before the second); the chariot of JM_15_Red falls back to 19 and the horse of JM_12_Red
// to 16.
// Tests: tests/judgements/line3_test.cpp and tests/scenarios/judgements/line3/.
#include "ai/judgements/lines.h"

namespace dc::jm {

namespace {

// The flat form of a chain: its escape scans under their guards, then one search of `targets`, every
// one for the first slot before any for the second, whatever the cannon's position.
constexpr CannonChain flat(CannonChain c, const Squares& targets) {
    for (int i = 0; i < c.placements.len; ++i) c.placements.item[static_cast<size_t>(i)].tries = {};
    c.fallback = slot_major(targets);
    return c;
}

// The elephant, chariot and horse of JM_14_Back run the flat form over their four neighbours.
constexpr SectionRow kFlatChain[] = {
    {14, Red, Xiang},  // JM_14_Back
    {14, Red, Che},    // JM_14_Back
    {14, Red, Ma},     // JM_14_Back
};

// Edge members whose chain ends in a fallback after all: the column neighbour below n, tried again.
struct FallbackRow {
    SectionRow member;
    int target;
};
constexpr FallbackRow kColumnFallback[] = {
    {{15, Black, Che}, 19},  // JM_15_Red: the chariot
    {{12, Black, Ma}, 16},   // JM_12_Red: the horse
};

constexpr MemberPlan member(int n, Side judged) {
    MemberPlan p = template_member(n, stepwise_chain(n));
    // The horse and the soldier pair each neighbour's capture and move test.
    for (Kind k : {Ma, Bing}) p.section[k].option = paired(p.section[k].neighbours);
    for (const SectionRow& r : kFlatChain)
        if (names(r, n, judged))
            p.section[r.kind].chain = flat(p.section[r.kind].chain, p.section[r.kind].neighbours);
    for (const FallbackRow& r : kColumnFallback)
        if (names(r.member, n, judged)) p.section[r.member.kind].chain.fallback = each_slot(r.target);
    return p;
}

// The chain of square n against its member table (the cannon above looked for on the column squares
// two or more lines up).
static_assert(stepwise_chain_is(12, {14, 15}, -1, {8, 16}, 13, {0, 4}, 16, {13}, 8, 8, 16, -1));
static_assert(stepwise_chain_is(13, {15}, 12, {9, 17}, 14, {1, 5}, 17, {12, 14}, 9, 9, 17, 12));
static_assert(stepwise_chain_is(14, {12}, 15, {10, 18}, 13, {2, 6}, 18, {13, 15}, 10, 10, 18, 15));
static_assert(stepwise_chain_is(15, {12, 13}, -1, {11, 19}, 14, {3, 7}, 19, {14}, 11, 11, 19, -1));

// The cannon's rays: up the column, along the board line toward its longer end, down the column.
static_assert(rays_in(12) == Rays{Up, Right, Down} && rays_in(13) == Rays{Up, Right, Down});
static_assert(rays_in(14) == Rays{Up, Left, Down} && rays_in(15) == Rays{Up, Left, Down});

}  // namespace

constexpr LinePlans kLine3 = line_plans(3, member);

// JM_14_Back's flat chariot: no targets before the search of 10, 13, 15, 18.
static_assert(kLine3.member[2][1].section[Che].chain.fallback == slot_major({10, 13, 15, 18}));
static_assert(kLine3.member[2][1].section[Che].chain.placements[0].tries.empty());
static_assert(kLine3.member[2][0].section[Che].chain == stepwise_chain(14));
static_assert(kLine3.member[3][0].section[Che].chain.fallback == each_slot(19));
static_assert(kLine3.member[3][1].section[Che].chain.fallback.empty());
static_assert(kLine3.member[0][0].section[Ma].chain.fallback == each_slot(16));
static_assert(kLine3.member[0][1].section[Ma].option == paired({8, 13, 16}));
static_assert(kLine3.member[1][0].section[Shi].option == all_then_all({9, 12, 14, 17}));
static_assert(kLine3.member[1][0].section[Bing].chain.fallback.empty());

const std::vector<Member>& line3_members() {
    static const std::vector<Member> m = members_of(kLine3);
    return m;
}

}  // namespace dc::jm
