// Board line 5, the members judging a red piece, JM_20_Back..JM_23_Back: the template's sections, the
// horse and the soldier pairing each neighbour's capture and move test, a threatening cannon on the
// board line, below on the column or else above it, and this part's rows.
#include "ai/judgements/lines.h"

namespace dc::jm {

namespace {

constexpr int kFirstSquare = 20;

struct SectionRow {
    int n;
    Kind kind;
};

// The cannon-threat action takes face-up enemies only and turns no hidden own piece over.
constexpr SectionRow kNoFlipUnderCannon[] = {
    {20, Xiang},  // JM_20_Back: elephant
    {20, Che},    // JM_20_Back: chariot
    {20, Ma},     // JM_20_Back: horse
};

// The soldier's threat test also counts an adjacent enemy cannon (which its immediate capture still
// never takes).
constexpr int kSoldierFearsCannon[] = {
    21,  // JM_21_Back
    23,  // JM_23_Back
};

// The general's move tests and the safe cannon's, in an order of their own; the general's captures
// keep the neighbour order.
struct MoveOrder {
    int n;
    Squares order;
};
constexpr MoveOrder kOwnMoveOrder[] = {
    {21, {20, 17, 25, 22}},  // JM_21_Back
};

constexpr MemberPlan member(int n) {
    MemberPlan p = template_member(n, column_chain(n));
    for (Kind k : {Ma, Bing}) p.section[k].option = paired(p.section[k].neighbours);
    for (const SectionRow& r : kNoFlipUnderCannon)
        if (r.n == n) p.section[r.kind].flip[First] = {};
    for (int s : kSoldierFearsCannon)
        if (s == n) p.section[Bing].threat = p.section[Bing].threat | KindSet{Pao};
    for (const MoveOrder& r : kOwnMoveOrder) {
        if (r.n != n) continue;
        p.section[Jiang].option = captures_then_moves(p.section[Jiang].neighbours, r.order);
        p.cannon_moves = r.order;
    }
    return p;
}

constexpr std::array<MemberPlan, 4> build() {
    std::array<MemberPlan, 4> plans{};
    for (int c = 0; c < 4; ++c) plans[static_cast<size_t>(c)] = member(kFirstSquare + c);
    return plans;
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

static_assert(rays_in(20) == Rays{Up, Right, Down} && rays_in(21) == Rays{Up, Right, Down});
static_assert(rays_in(22) == Rays{Up, Left, Down} && rays_in(23) == Rays{Up, Left, Down});

static_assert(member(21).section[Jiang].option == Calls{{Eval::Att, 17},
                                                        {Eval::Att, 20},
                                                        {Eval::Att, 22},
                                                        {Eval::Att, 25},
                                                        {Eval::Move, 20},
                                                        {Eval::Move, 17},
                                                        {Eval::Move, 25},
                                                        {Eval::Move, 22}});
static_assert(member(21).section[Shi].option == all_then_all({17, 20, 22, 25}));
static_assert(member(20).section[Shi].flip[First] == kinds(Jiang, Ma) &&
              member(20).section[Ma].flip[First].empty());
static_assert(member(22).section[Bing].threat == member(20).section[Bing].threat);

}  // namespace

constexpr std::array<MemberPlan, 4> kLine5Red = build();

const std::vector<Member>& line5_red_members() {
    static const std::vector<Member> m = [] {
        std::vector<Member> out;
        for (int c = 0; c < 4; ++c) out.push_back({kFirstSquare + c, Red, kLine5Red[static_cast<size_t>(c)]});
        return out;
    }();
    return m;
}

}  // namespace dc::jm
