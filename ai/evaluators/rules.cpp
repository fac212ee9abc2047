/*
 * Reads capture counts from the store under keys picked by the computer's side, and decides by a
 * weighted draw whether a face-down target is ignored.
 */
#include "ai/evaluators/rules.h"

#include "core/keys.h"

namespace dc {

namespace {
// "P_LV_Now" 1..4: a face-down target is dropped when the draw of 0..9 is below this.
constexpr std::array<int, 5> kSkipBelow = {0, 8, 5, 3, 1};
}  // namespace

int own_lost(const plat::PrefStore& store, Side com, Kind kind) {
    return store.get_int(com == Red ? key::PlayRed(kind) : key::PlayBack(kind));
}

int enemy_taken(const plat::PrefStore& store, Side com, Kind kind) {
    return store.get_int(com == Red ? key::ComBack(kind) : key::ComRed(kind));
}

bool face_down_skip(plat::Random& random, const plat::PrefStore& store, plat::Log& log, int m,
                    bool log_line) {
    if (!BoardView(store).down(m)) return false;
    if (store.get_int(key::candidate(key::Family::Run, 1, 1)) != kNone) return false;
    if (log_line) log.info("************************");
    const int level = store.get_int(key::P_LV_Now);
    // Checked before drawing, so other levels use up no random number and cannot index outside
    // kSkipBelow. At level 2, draws 0 to 4 drop the target, five in ten.
    if (level < 1 || level > 4) return false;
    return random.range_inclusive(0, 9) < kSkipBelow[level];
}

}  // namespace dc
