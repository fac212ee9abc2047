#include "ai/evaluators/rules.h"

#include "core/keys.h"

namespace dc {

namespace {
constexpr int kCoverEntries = 10;
// "P_LV_Now" 1..4: a face-down target is dropped when the draw of 0..9 is below this.
constexpr std::array<int, 5> kSkipBelow = {0, 8, 5, 3, 1};
}  // namespace

Side com_side(const plat::PrefStore& store) {
    const int v = store.get_int(key::Com_is_red_or_back);
    return v == Black ? Black : v == Red ? Red : NoSide;
}

int own_lost(const plat::PrefStore& store, Side com, Kind kind) {
    return store.get_int(com == Red ? key::PlayRed(kind) : key::PlayBack(kind));
}

int enemy_taken(const plat::PrefStore& store, Side com, Kind kind) {
    return store.get_int(com == Red ? key::ComBack(kind) : key::ComRed(kind));
}

bool covered(const plat::PrefStore& store, int m) {
    const int* cover = store.mirrored() + key::detail::kPPaoBaohuMirror;
    static_assert(key::detail::kPPaoBaohu.size() == kCoverEntries);
    for (int i = 0; i < kCoverEntries; ++i)
        if (cover[i] == m) return true;
    return false;
}

bool next_to(const plat::PrefStore& store, int m, Side owner, KindSet set) {
    const BoardView board(store);
    for (int d = 0; d < DIR_NB; ++d) {
        const int n = kGeo.step[m][d];
        if (n >= 0 && shows(board, n, owner, set)) return true;
    }
    return false;
}

bool landing_safe(const plat::PrefStore& store, int m, Side com, Kind kind) {
    return !next_to(store, m, other(com), kThreat[kind]) && !covered(store, m);
}

bool two_step_danger(const plat::PrefStore& store, int m, Side com, KindSet looked_for) {
    const BoardView board(store);
    for (int8_t s : kTwoStep[m])
        if (shows(board, s, other(com), looked_for)) return true;
    return false;
}

bool knowing_peek(plat::Random& random, const plat::PrefStore& store) {
    const int r = random.range_inclusive(1, 10);
    return r < store.get_int(key::ATT_POWER);
}

bool face_down_skip(plat::Random& random, const plat::PrefStore& store, plat::Log& log, int m,
                    bool log_line) {
    if (!BoardView(store).down(m)) return false;
    if (store.get_int(key::candidate(key::Family::Run, 1, 1)) != kNone) return false;
    if (log_line) log.info("************************");
    const int level = store.get_int(key::P_LV_Now);
    if (level < 1 || level > 4) return false;
    return random.range_inclusive(0, 9) < kSkipBelow[level];
}

}  // namespace dc
