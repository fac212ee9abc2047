// Board line 7, squares 28..31, the short side at the bottom of the board: the template's sections
// in this line's neighbour order (28: 24, 29; 29: 30, 25, 28; 30: 29, 26, 31; 31: 27, 30) for the
// threat test, option scans, escape scans and immediate capture, while the forced exchange goes in
// ascending order (`Section::exchange_order`; empty means the neighbour order). A threatening cannon
// stands on the line or up the column (`exclusive_chain(n, Up)`; no square lies below), the column
// case escaping along the line in the neighbour order; the corners have no far-side guard and no
// fallback target. The cannon keeps ascending order in its whole decision; its rays run up the
// column, then along the line, and only 29 and 30 can have a player's cannon right behind them.
// Named rows: the general's captures on 30 in the neighbour order (its moves ascending), and the
// soldiers that count an adjacent enemy cannon as a threat (JM_29_Back, JM_31_Back, JM_28_Red,
// JM_30_Red).
// Tests: tests/judgements/line7_test.cpp and tests/scenarios/judgements/line7/.
#include "ai/judgements/lines.h"

namespace dc::jm {

namespace {

constexpr int kLine = 7;

// The neighbour order of each column: the corners look up the column first, the end squares first
// toward the middle of the line, then up, then to their corner. It orders the threat test, the
// option scans, the escape scans and the immediate capture of the stepping kinds and the soldier;
// the forced exchange and everything the cannon decides go in ascending order.
constexpr std::array<Squares, 4> kNeighbourOrder = {{{24, 29}, {30, 25, 28}, {29, 26, 31}, {27, 30}}};

// The soldier also counts an adjacent enemy cannon as a threat.
constexpr MemberRow kSoldierFearsCannon[] = {
    {29, Red},    // JM_29_Back
    {31, Red},    // JM_31_Back
    {28, Black},  // JM_28_Red
    {30, Black},  // JM_30_Red
};

// The general's capture evaluators run in the neighbour order; its move tests, as on the other
// squares, in ascending order.
constexpr int kGeneralCapturesInNeighbourOrder[] = {
    30,  // JM_30_Back, JM_30_Red: captures 29, 26, 31, then moves 26, 29, 31
};

// The line case, else the column case above n; the column case's escape scan along the line follows
// the neighbour order (30 before 28 on square 29).
constexpr CannonChain chain(int n) {
    CannonChain c = exclusive_chain(n, Up);
    Squares along;
    for (int8_t m : kNeighbourOrder[column_of(n)])
        if (line_of(m) == kLine) along.push(m);
    c.placements.item[1].scan = along;
    return c;
}

constexpr MemberPlan member(int n, Side judged) {
    const Squares order = kNeighbourOrder[column_of(n)];
    const Squares ascending = ascending_neighbours(n);
    MemberPlan p = template_member(n, chain(n));
    for (Kind k : {Jiang, Shi, Xiang, Che, Ma, Bing}) {
        Section& s = p.section[k];
        s.neighbours = order;
        s.option = all_then_all(order);
        if (stepping(k)) s.exchange_order = ascending;
    }
    for (Kind k : {Ma, Bing}) p.section[k].option = paired(order);
    p.section[Jiang].option = all_then_all(ascending);
    for (int g : kGeneralCapturesInNeighbourOrder)
        if (g == n) p.section[Jiang].option = captures_then_moves(order, ascending);
    soldier_fears_cannon(p, kSoldierFearsCannon, n, judged);
    return p;
}

// Every neighbour order holds the square's neighbours, each once.
constexpr bool is_permutation_of_neighbours(int n) {
    const Squares order = kNeighbourOrder[column_of(n)];
    const Squares ascending = ascending_neighbours(n);
    if (order.len != ascending.len) return false;
    for (int8_t m : ascending)
        if (!order.has(m)) return false;
    return true;
}
static_assert(is_permutation_of_neighbours(28) && is_permutation_of_neighbours(29) &&
              is_permutation_of_neighbours(30) && is_permutation_of_neighbours(31));

// The cannon-threat chain of square n against its member table: cannon-position squares on the
// board line; line case guard, escape scan across, screen; column case escape scan along, screen;
// fallback targets.
constexpr bool chain_is(int n, Squares line, int line_guard, Squares across, int line_screen, Squares along,
                        int column_screen, Squares fallback) {
    const CannonChain c = chain(n);
    const Placement& l = c.placements[0];
    const Placement& col = c.placements[1];
    return c.placements.len == 2 && l.when == line && l.guard == line_guard && l.scan == across &&
           l.tries == each_slot(line_screen) && l.on_guard == Then::Fallback && l.on_miss == Then::Fallback &&
           col.when.empty() && col.guard == -1 && col.scan == along &&
           col.tries == each_slot(column_screen) && col.on_miss == Then::Fallback &&
           c.fallback == slot_major(fallback);
}
static_assert(chain_is(28, {30, 31}, -1, {24}, 29, {29}, 24, {}));
static_assert(chain_is(29, {31}, 28, {25}, 30, {30, 28}, 25, {28}));
static_assert(chain_is(30, {28}, 31, {26}, 29, {29, 31}, 26, {31}));
static_assert(chain_is(31, {28, 29}, -1, {27}, 30, {30}, 27, {}));

// The cannon's rays: up the column first, then along the line toward its longer end.
static_assert(rays_in(28) == Rays{Up, Right} && rays_in(29) == Rays{Up, Right});
static_assert(rays_in(30) == Rays{Up, Left} && rays_in(31) == Rays{Up, Left});

}  // namespace

constexpr LinePlans kLine7 = line_plans(kLine, member);

// Square 30: the general's captures in the neighbour order, its moves ascending; the horse and the
// soldier pair each neighbour's capture and move; the cannon keeps the ascending order.
static_assert(kLine7.member[2][0].section[Jiang].option == captures_then_moves({29, 26, 31}, {26, 29, 31}));
static_assert(kLine7.member[1][1].section[Jiang].option == all_then_all({25, 28, 30}));
static_assert(kLine7.member[1][0].section[Shi].option == all_then_all({30, 25, 28}));
static_assert(kLine7.member[2][1].section[Ma].option == paired({29, 26, 31}));
static_assert(kLine7.member[0][0].section[Bing].option == paired({24, 29}));
static_assert(kLine7.member[1][0].section[Che].exchange_order == Squares{25, 28, 30});
static_assert(kLine7.member[1][0].section[Pao].neighbours == Squares{25, 28, 30});
static_assert(kLine7.member[1][0].cannon_moves == Squares{25, 28, 30});

const std::vector<Member>& line7_members() {
    static const std::vector<Member> m = members_of(kLine7);
    return m;
}

}  // namespace dc::jm
