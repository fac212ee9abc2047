// Board line 5, squares 20..23, both colours: the template's sections, the horse and the soldier
// pairing each neighbour's capture evaluator with its move test in the option scan, and `column_chain`
// (plan.h): the line case when a player cannon stands two or more steps away on the board line,
// passed on to the column cases when guarded or missed; then the cannon below (a player cannon on
// n+8) or else above; then the fallback target (20 on square 21, 23 on square 22, none on the side
// edges). Rows: on 20 the elephant, chariot and horse turn no hidden own piece over in a cannon-threat
// action; on 21 the general's move tests and the safe cannon's run in the order 20, 17, 25, 22; the
// soldiers of JM_20_Red, JM_22_Red, JM_21_Back and JM_23_Back count an adjacent enemy cannon as a
// threat.
// Tests: tests/judgements/line5_red_test.cpp (the red members, JM_<n>_Back), line5_black_test.cpp (the
// black ones, JM_<n>_Red) and tests/scenarios/judgements/line5/.
#include "ai/judgements/lines.h"

namespace dc::jm {

namespace {

// The soldier also counts an adjacent enemy cannon as a threat.
constexpr MemberRow kSoldierFearsCannon[] = {
    {20, Black},  // JM_20_Red
    {22, Black},  // JM_22_Red
    {21, Red},    // JM_21_Back
    {23, Red},    // JM_23_Back
};

// The elephant, chariot and horse turn no face-down own piece over in a cannon-threat action: their
// screens take a face-up enemy alone, in either slot.
constexpr int kSteppersFlipNothing[] = {
    20,  // JM_20_Back, JM_20_Red
};

// The general's move tests and the safe cannon's in an order of their own (the captures, escapes
// and immediate capture keep the neighbour order).
struct MoveOrder {
    int n;
    Squares order;
};
constexpr MoveOrder kMoveOrders[] = {
    {21, {20, 17, 25, 22}},  // JM_21_Back, JM_21_Red
};

constexpr MemberPlan member(int n, Side judged) {
    MemberPlan p = template_member(n, column_chain(n));
    for (Kind k : {Ma, Bing}) p.section[k].option = paired(p.section[k].neighbours);
    soldier_fears_cannon(p, kSoldierFearsCannon, n, judged);
    for (int s : kSteppersFlipNothing)
        if (s == n)
            for (Kind k : {Xiang, Che, Ma}) p.section[k].flip[First] = {};
    for (const MoveOrder& r : kMoveOrders)
        if (r.n == n) {
            p.section[Jiang].option = captures_then_moves(p.section[Jiang].neighbours, r.order);
            p.cannon_moves = r.order;
        }
    return p;
}

using enum Then;

// The cannon-threat chains against the member tables: the line case (cannon squares, far-side guard,
// escape scan across, screen), the cannon below (its squares, guard, escape scan along, screen), the
// cannon above, then the fallback target.
static_assert(column_chain(20) == CannonChain{{screen_placement({22, 23}, -1, Next, {16, 24}, 21, Next),
                                               screen_placement({28}, 16, Fallback, {21}, 24, Fallback),
                                               screen_placement({}, 24, Fallback, {21}, 16, Fallback)},
                                              {}});
static_assert(column_chain(21) == CannonChain{{screen_placement({23}, 20, Next, {17, 25}, 22, Next),
                                               screen_placement({29}, 17, Fallback, {20, 22}, 25, Fallback),
                                               screen_placement({}, 25, Fallback, {20, 22}, 17, Fallback)},
                                              each_slot(20)});
static_assert(column_chain(22) == CannonChain{{screen_placement({20}, 23, Next, {18, 26}, 21, Next),
                                               screen_placement({30}, 18, Fallback, {21, 23}, 26, Fallback),
                                               screen_placement({}, 26, Fallback, {21, 23}, 18, Fallback)},
                                              each_slot(23)});
static_assert(column_chain(23) == CannonChain{{screen_placement({20, 21}, -1, Next, {19, 27}, 22, Next),
                                               screen_placement({31}, 19, Fallback, {22}, 27, Fallback),
                                               screen_placement({}, 27, Fallback, {22}, 19, Fallback)},
                                              {}});

// The cannon's rays: up the column, along the board line toward its longer end, down the column.
static_assert(rays_in(20) == Rays{Up, Right, Down} && rays_in(21) == Rays{Up, Right, Down});
static_assert(rays_in(22) == Rays{Up, Left, Down} && rays_in(23) == Rays{Up, Left, Down});

}  // namespace

constexpr LinePlans kLine5 = line_plans(5, member);

static_assert(kLine5.member[1][0].section[Jiang].option == Calls{{Eval::Att, 17},
                                                                 {Eval::Att, 20},
                                                                 {Eval::Att, 22},
                                                                 {Eval::Att, 25},
                                                                 {Eval::Move, 20},
                                                                 {Eval::Move, 17},
                                                                 {Eval::Move, 25},
                                                                 {Eval::Move, 22}});
static_assert(kLine5.member[1][1].section[Jiang].option == kLine5.member[1][0].section[Jiang].option);
static_assert(kLine5.member[1][0].section[Shi].option == all_then_all({17, 20, 22, 25}));
static_assert(kLine5.member[0][0].section[Xiang].flip[First].empty() &&
              kLine5.member[0][1].section[Ma].flip[First].empty() &&
              kLine5.member[0][0].section[Shi].flip[First] == kinds(Jiang, Ma));
static_assert(kLine5.member[2][0].section[Che].flip[First] == kinds(Jiang, Ma));
static_assert(!(kLine5.member[0][0].section[Bing].threat == kLine5.member[0][1].section[Bing].threat));

const std::vector<Member>& line5_members() {
    static const std::vector<Member> m = members_of(kLine5);
    return m;
}

}  // namespace dc::jm
