// The cannon approach test. The board is read as it stands, the judged cannon still on its own
// square: next to m, that square is a screen like any other.
#include <array>
#include <string>

#include "ai/evaluators/Chess_Pao_MoveAtt.h"
#include "core/GP2_GM.h"

namespace {

// The rays a cannon on m could hit along (two squares or more), in the order they are examined:
// up, along the board line, down.
struct CannonRays {
    int8_t n = 0;
    std::array<dc::Dir, 3> dir{};
};

constexpr std::array<CannonRays, dc::kSquares> make_cannon_rays() {
    std::array<CannonRays, dc::kSquares> r{};
    for (int m = 0; m < dc::kSquares; ++m)
        for (dc::Dir d : {dc::Up, dc::Left, dc::Right, dc::Down})
            if (dc::kGeo.ray_len[m][d] >= 2) r[m].dir[r[m].n++] = d;
    return r;
}

constexpr std::array<CannonRays, dc::kSquares> kCannonRays = make_cannon_rays();

static_assert(kCannonRays[0].n == 2 && kCannonRays[0].dir[0] == dc::Right &&
              kCannonRays[0].dir[1] == dc::Down);
static_assert(kCannonRays[9].n == 3 && kCannonRays[9].dir[0] == dc::Up && kCannonRays[9].dir[1] == dc::Right);
static_assert(kCannonRays[31].n == 2 && kCannonRays[31].dir[0] == dc::Up &&
              kCannonRays[31].dir[1] == dc::Left);
static_assert(kCannonRays[5].n == 2 && kCannonRays[5].dir[0] == dc::Right &&
              kCannonRays[5].dir[1] == dc::Down);

// A hit from m: a screen (the first square that is face down or not empty, with only empty squares
// before it) and beyond it, over empty squares, a piece of `foe`, face up when `face_up`, else face down.
// Empty means code 8, whatever the face, so a face-down square coded 8 is both a screen and ground
// that a later screen lies beyond.
bool hit(dc::BoardView board, int m, dc::Side foe, bool face_up) {
    const CannonRays& rays = kCannonRays[m];
    for (int i = 0; i < rays.n; ++i) {
        const auto& ray = dc::kGeo.ray[m][rays.dir[i]];
        const int len = dc::kGeo.ray_len[m][rays.dir[i]];
        for (int s = 0; s + 1 < len; ++s) {
            if (!board.empty(ray[s]) || board.down(ray[s])) {
                for (int t = s + 1; t < len; ++t) {
                    const int code = board.code(ray[t]);
                    if (code == dc::kEmpty) continue;
                    if (dc::side_of(code) == foe && (face_up ? board.up(ray[t]) : board.down(ray[t])))
                        return true;
                    break;
                }
            }
            if (!board.empty(ray[s])) break;
        }
    }
    return false;
}

}  // namespace

void Chess_Pao_MoveAtt::approach(dc::Side own, int m) {
    if (m < 0 || m >= dc::kSquares || (own != dc::Black && own != dc::Red)) {
        log().warn("cannon approach test: no square " + std::to_string(m) + " or side " +
                   std::to_string(own));
        return;
    }
    if (!gm_ct) return;
    const dc::Side foe = dc::other(own);
    if (hit(store(), m, foe, true)) {
        gm_ct->record(key::Family::Move, m);
        return;
    }
    log().info("炮移動可攻擊目標檢查");
    const int r = random().range(1, 18);
    if (r >= get(key::ATT_POWER)) return;
    // The computer peeks at the hidden codes here: the player cannot see them. The recorder takes
    // a move only to an empty square, so the peek is left out for another.
    const dc::BoardView board = store();
    if (board.empty(m) && hit(board, m, foe, false)) gm_ct->record(key::Family::Move, m);
}
