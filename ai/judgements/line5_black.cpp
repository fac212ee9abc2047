// Board line 5, the black pieces (JM_20_Red .. JM_23_Red): the template's sections with each
// neighbour's capture and move test paired for the horse and the soldier, the column chain of
// cannon-threat cases (the line case, then a cannon below on n+8 or else above), and this part's rows.
#include "ai/judgements/lines.h"

namespace dc::jm {

namespace {

constexpr int kFirstSquare = 20;

// The soldier's threat test also counts an adjacent enemy cannon (which its immediate capture still
// never takes).
constexpr int kSoldierFearsCannon[] = {
    20,  // JM_20_Red
    22,  // JM_22_Red
};

// The elephant, chariot and horse turn no face-down own piece over in a cannon-threat action: their
// screens take a face-up enemy alone, in either slot.
constexpr int kSteppersFlipNothing[] = {
    20,  // JM_20_Red
};

// The general's move tests and the safe cannon's in an order of their own (the captures, escapes
// and immediate capture keep the neighbour order).
struct MoveOrder {
    int n;
    Squares order;
};
constexpr MoveOrder kMoveOrders[] = {
    {21, {20, 17, 25, 22}},  // JM_21_Red
};

constexpr MemberPlan member(int n) {
    MemberPlan p = template_member(n, column_chain(n));
    for (Kind k : {Ma, Bing}) p.section[k].option = paired(p.section[k].neighbours);
    for (int s : kSoldierFearsCannon)
        if (s == n) p.section[Bing].threat = p.section[Bing].threat | KindSet{Pao};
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

constexpr std::array<MemberPlan, 4> build() {
    std::array<MemberPlan, 4> l{};
    for (int c = 0; c < 4; ++c) l[static_cast<size_t>(c)] = member(kFirstSquare + c);
    return l;
}

// The cannon-threat chain of square n against its member table: line-cannon squares, line case
// guard, escape scan across, screen; column case below: guard, escape scan along, screen; column
// case above: guard, screen; fallback targets.
constexpr bool chain_is(int n, Squares line, int line_guard, Squares across, int line_screen, int below_guard,
                        Squares along, int below_screen, int above_guard, int above_screen,
                        Squares fallback) {
    const CannonChain c = column_chain(n);
    const Placement& l = c.placements[0];
    const Placement& below = c.placements[1];
    const Placement& above = c.placements[2];
    return c.placements.len == 3 && l.when == line && l.guard == line_guard && l.scan == across &&
           l.tries == each_slot(line_screen) && l.on_guard == Then::Next && l.on_miss == Then::Next &&
           below.when == Squares{n + 8} && below.guard == below_guard && below.scan == along &&
           below.tries == each_slot(below_screen) && below.on_guard == Then::Fallback &&
           below.on_miss == Then::Fallback && above.when.empty() && above.guard == above_guard &&
           above.scan == along && above.tries == each_slot(above_screen) &&
           c.fallback == slot_major(fallback);
}
static_assert(chain_is(20, {22, 23}, -1, {16, 24}, 21, 16, {21}, 24, 24, 16, {}));
static_assert(chain_is(21, {23}, 20, {17, 25}, 22, 17, {20, 22}, 25, 25, 17, {20}));
static_assert(chain_is(22, {20}, 23, {18, 26}, 21, 18, {21, 23}, 26, 26, 18, {23}));
static_assert(chain_is(23, {20, 21}, -1, {19, 27}, 22, 19, {22}, 27, 27, 19, {}));

// The cannon's rays: up the column, along the board line toward its longer end, down the column.
static_assert(rays_in(20) == Rays{Up, Right, Down} && rays_in(21) == Rays{Up, Right, Down});
static_assert(rays_in(22) == Rays{Up, Left, Down} && rays_in(23) == Rays{Up, Left, Down});

}  // namespace

constexpr std::array<MemberPlan, 4> kLine5Black = build();

static_assert(kLine5Black[1].section[Jiang].option == Calls{{Eval::Att, 17},
                                                            {Eval::Att, 20},
                                                            {Eval::Att, 22},
                                                            {Eval::Att, 25},
                                                            {Eval::Move, 20},
                                                            {Eval::Move, 17},
                                                            {Eval::Move, 25},
                                                            {Eval::Move, 22}});
static_assert(kLine5Black[1].section[Shi].option == all_then_all({17, 20, 22, 25}));
static_assert(kLine5Black[0].section[Xiang].flip[First].empty() &&
              kLine5Black[0].section[Shi].flip[First] == kinds(Jiang, Ma));
static_assert(kLine5Black[2].section[Che].flip[First] == kinds(Jiang, Ma));

const std::vector<Member>& line5_black_members() {
    static const std::vector<Member> m = [] {
        std::vector<Member> out;
        for (int c = 0; c < 4; ++c)
            out.push_back({kFirstSquare + c, Black, kLine5Black[static_cast<size_t>(c)]});
        return out;
    }();
    return m;
}

}  // namespace dc::jm
