// Board line 4, squares 16..19, both colours: the template's sections, the horse and the soldier
// pairing each neighbour's capture evaluator with its move test, and `column_chain` (plan.h): the
// threatening cannon on the board line (passed on to the column cases when the far side is guarded or
// the screen does not fit), else below n when a player cannon stands two or more squares down the
// column, else above; then the fallback target, the board-line neighbour away from the line cannon
// (none on a side edge). Every member is the mirror of its twin and none deviates.
// Tests: tests/judgements/line4_test.cpp and tests/scenarios/judgements/line4/.
#include "ai/judgements/lines.h"

namespace dc::jm {

namespace {

// One plan serves both colours.
constexpr MemberPlan member(int n, Side) {
    MemberPlan p = template_member(n, column_chain(n));
    for (Kind k : {Ma, Bing}) p.section[k].option = paired(p.section[k].neighbours);
    return p;
}

using enum Then;

// The cannon-threat chains against the member tables: the line case (cannon squares, far-side guard,
// escape scan across, screen), the cannon below (its squares, guard, escape scan along, screen), the
// cannon above, then the fallback target.
static_assert(column_chain(16) == CannonChain{{screen_placement({18, 19}, -1, Next, {12, 20}, 17, Next),
                                               screen_placement({24, 28}, 12, Fallback, {17}, 20, Fallback),
                                               screen_placement({}, 20, Fallback, {17}, 12, Fallback)},
                                              {}});
static_assert(column_chain(17) ==
              CannonChain{{screen_placement({19}, 16, Next, {13, 21}, 18, Next),
                           screen_placement({25, 29}, 13, Fallback, {16, 18}, 21, Fallback),
                           screen_placement({}, 21, Fallback, {16, 18}, 13, Fallback)},
                          each_slot(16)});
static_assert(column_chain(18) ==
              CannonChain{{screen_placement({16}, 19, Next, {14, 22}, 17, Next),
                           screen_placement({26, 30}, 14, Fallback, {17, 19}, 22, Fallback),
                           screen_placement({}, 22, Fallback, {17, 19}, 14, Fallback)},
                          each_slot(19)});
static_assert(column_chain(19) == CannonChain{{screen_placement({16, 17}, -1, Next, {15, 23}, 18, Next),
                                               screen_placement({27, 31}, 15, Fallback, {18}, 23, Fallback),
                                               screen_placement({}, 23, Fallback, {18}, 15, Fallback)},
                                              {}});

// The cannon's rays: up the column, the board line toward its longer end, down the column.
static_assert(rays_in(16) == Rays{Up, Right, Down} && rays_in(17) == Rays{Up, Right, Down});
static_assert(rays_in(18) == Rays{Up, Left, Down} && rays_in(19) == Rays{Up, Left, Down});

}  // namespace

constexpr LinePlans kLine4 = line_plans(4, member);

static_assert(kLine4.member[1][1].section[Ma].option == paired({13, 16, 18, 21}));
static_assert(kLine4.member[2][0].section[Che].option == all_then_all({14, 17, 19, 22}));
static_assert(kLine4.member[0][1].section[Bing].chain.placements[1].tries.empty());

const std::vector<Member>& line4_members() {
    static const std::vector<Member> m = members_of(kLine4);
    return m;
}

}  // namespace dc::jm
