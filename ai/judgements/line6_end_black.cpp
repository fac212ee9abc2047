// The black piece on squares 26 and 27 (JM_26_Red, JM_27_Red): the template's sections, a
// threatening cannon on the board line or, else, above in the column, and these members' rows.
#include "ai/judgements/lines.h"

namespace dc::jm {

namespace {

constexpr int kBuilt[] = {26, 27};

// The soldier's threat test also counts an adjacent enemy cannon (which its immediate capture
// still never takes).
constexpr int kSoldierFearsCannon[] = {
    26,  // JM_26_Red
};

constexpr MemberPlan member(int n) {
    MemberPlan p = template_member(n, exclusive_chain(n, Up));
    for (Kind k : {Ma, Bing}) p.section[k].option = paired(p.section[k].neighbours);
    for (int s : kSoldierFearsCannon)
        if (s == n) p.section[Bing].threat = p.section[Bing].threat | KindSet{Pao};
    return p;
}

// The cannon-threat chains against the member tables: line case (cannon-position squares, far-side
// guard, escape scan across, screen), column case (guard, escape scan along, screen), fallbacks.
static_assert(
    exclusive_chain(26, Up) ==
    CannonChain{.placements = {Placement{.when = {24}, .guard = 27, .scan = {22, 30}, .tries = each_slot(25)},
                               Placement{.guard = 30, .scan = {25, 27}, .tries = each_slot(22)}},
                .fallback = {{27, First}, {30, First}, {27, Second}, {30, Second}}});
static_assert(exclusive_chain(27, Up) ==
              CannonChain{
                  .placements = {Placement{.when = {24, 25}, .scan = {23, 31}, .tries = each_slot(26)},
                                 Placement{.guard = 31, .scan = {26}, .tries = each_slot(23)}},
                  .fallback = each_slot(31)});

// The cannon's rays: up the column toward board line 0, then along the board line toward 24.
static_assert(rays_in(26) == Rays{Up, Left} && rays_in(27) == Rays{Up, Left});
static_assert(kGeo.ray[26][Up][5] == 2 && kGeo.ray_len[26][Left] == 2 && kGeo.ray_len[27][Left] == 3);

}  // namespace

const std::vector<Member>& line6_end_black_members() {
    static const std::vector<Member> m = [] {
        std::vector<Member> out;
        for (int n : kBuilt) out.push_back({n, Black, member(n)});
        return out;
    }();
    return m;
}

}  // namespace dc::jm
