#pragma once
// The rules every evaluator of the computer player shares: sets of kinds, the threat sets, the
// landing safety test with the player-cannon cover list, the test at distance two, and the two
// draws that let the computer look at face-down pieces ("ATT_POWER") or skip them ("P_LV_Now").
//
// All tests read the store only. `com` is the computer's side; "enemy" is the other side.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "core/board.h"
#include "core/board_view.h"
#include "core/keys.h"
#include "core/squares.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "platform/store/pref_store.h"

namespace dc {

// A set of kinds.
class KindSet {
public:
    constexpr KindSet() = default;
    constexpr KindSet(std::initializer_list<Kind> kinds) {
        for (Kind k : kinds) bits_ |= bit(k);
    }
    // The kinds lo..hi in the order general .. soldier.
    static constexpr KindSet range(Kind lo, Kind hi) {
        KindSet s;
        for (int k = lo; k <= hi; ++k) s.bits_ |= bit(Kind(k));
        return s;
    }
    constexpr bool has(Kind k) const { return (bits_ & bit(k)) != 0; }
    constexpr uint8_t bits() const { return bits_; }  // bit k for kind k
    constexpr bool empty() const { return bits_ == 0; }
    constexpr KindSet operator|(KindSet o) const { return from_bits(bits_ | o.bits_); }
    constexpr KindSet operator-(KindSet o) const { return from_bits(bits_ & ~o.bits_); }
    friend constexpr bool operator==(KindSet, KindSet) = default;

private:
    static constexpr uint8_t bit(Kind k) { return static_cast<uint8_t>(1u << k); }
    static constexpr KindSet from_bits(uint8_t b) {
        KindSet s;
        s.bits_ = b;
        return s;
    }
    uint8_t bits_ = 0;
};

constexpr KindSet kinds(Kind lo, Kind hi) {
    return KindSet::range(lo, hi);
}
inline constexpr KindSet kAllKinds = kinds(Jiang, Bing);

// Threat set of a kind: the enemy kinds that take it from a neighbouring square (the capture table
// read backwards). A cannon threatens only through the cover list, so it is in no threat set.
constexpr std::array<KindSet, KIND_NB> make_threat_sets() {
    std::array<KindSet, KIND_NB> t{};
    for (int target = Jiang; target <= Bing; ++target)
        for (int attacker = Jiang; attacker <= Bing; ++attacker)
            if (can_take(Kind(attacker), Kind(target))) t[target] = t[target] | KindSet{Kind(attacker)};
    return t;
}
inline constexpr std::array<KindSet, KIND_NB> kThreat = make_threat_sets();

static_assert(kThreat[Jiang] == KindSet{Jiang, Bing});
static_assert(kThreat[Shi] == KindSet::range(Jiang, Shi));
static_assert(kThreat[Xiang] == KindSet::range(Jiang, Xiang));
static_assert(kThreat[Che] == KindSet::range(Jiang, Che));
static_assert(kThreat[Ma] == KindSet::range(Jiang, Ma));
static_assert(kThreat[Pao] == KindSet::range(Jiang, Ma));
static_assert(kThreat[Bing] == (KindSet::range(Shi, Ma) | KindSet{Bing}));

// True when `code` is a piece of side `owner` whose kind is in `set`.
constexpr bool is_of(int code, Side owner, KindSet set) {
    return owner != NoSide && side_of(code) == owner && set.has(kind_of(code));
}

// Squares at distance two (|line difference| + |column difference| = 2), in square order.
using TwoStep = std::array<SquareList<7>, kSquares>;
constexpr TwoStep make_two_step() {
    TwoStep t{};
    for (int m = 0; m < kSquares; ++m)
        for (int s = 0; s < kSquares; ++s) {
            const int lines = line_of(s) > line_of(m) ? line_of(s) - line_of(m) : line_of(m) - line_of(s);
            const int cols =
                column_of(s) > column_of(m) ? column_of(s) - column_of(m) : column_of(m) - column_of(s);
            if (lines + cols == 2) t[m].push(s);
        }
    return t;
}
inline constexpr TwoStep kTwoStep = make_two_step();
inline constexpr std::array<uint32_t, kSquares> kTwoStepBits = [] {
    std::array<uint32_t, kSquares> b{};
    for (int m = 0; m < kSquares; ++m) b[m] = kTwoStep[m].bits();
    return b;
}();

static_assert(kTwoStep[0].len == 3 && kTwoStep[1].len == 4 && kTwoStep[8].len == 5);
static_assert(kTwoStep[5].len == 6 && kTwoStep[9].len == 7 && kTwoStep[31].len == 3);

// The two neighbours of a corner square, the lower one first; {-1, -1} elsewhere.
struct CornerPair {
    int lo = -1, hi = -1;
};
constexpr CornerPair corner_pair(int m) {
    if (!is_corner(m)) return {};
    CornerPair p;
    for (int d = 0; d < DIR_NB; ++d) {
        const int n = kGeo.step[m][d];
        if (n < 0) continue;
        if (p.lo < 0) {
            p.lo = n;
        } else if (n < p.lo) {
            p.hi = p.lo;
            p.lo = n;
        } else {
            p.hi = n;
        }
    }
    return p;
}
static_assert(corner_pair(0).lo == 1 && corner_pair(0).hi == 4);
static_assert(corner_pair(31).lo == 27 && corner_pair(31).hi == 30);

// A member of an evaluator family that follows other rules than its kind's row.
template <class Rules>
struct MemberRow {
    Kind kind;
    int m;
    const Rules* rules;
};

// The rules of every member of an evaluator family, by kind and square: each kind's row of `base`,
// replaced for the members listed in `rows`.
template <class Rules, size_t N>
constexpr auto member_table(const std::array<Rules, KIND_NB>& base, const MemberRow<Rules> (&rows)[N]) {
    std::array<std::array<const Rules*, kSquares>, KIND_NB> t{};
    for (int k = 0; k < KIND_NB; ++k) t[k].fill(&base[k]);
    for (const MemberRow<Rules>& row : rows) t[row.kind][row.m] = row.rules;
    return t;
}

// ---- reads of the board ----
// The tests below run for every square the evaluators look at: inline, and on the face-up index,
// which answers "does one of these squares show such a piece" with a mask.

// The computer's side from "Com_is_red_or_back": Black or Red, NoSide for any other value.
inline Side com_side(const plat::PrefStore& store) {
    const int v = store.get_int(key::Com_is_red_or_back);
    return v == Black ? Black : v == Red ? Red : NoSide;
}
// The squares that show a face-up piece of `owner` of a kind in `set`.
inline uint32_t showing(const FaceUpIndex& up, Side owner, KindSet set) {
    return up.showing(owner, set.bits());
}

// Pieces of `kind` of the computer's side that the player has taken ("PlayBack<k>" when the
// computer plays black, "PlayRed<k>" when red), and pieces of the player's side of `kind` that the
// computer has taken ("ComRed<k>", resp. "ComBack<k>").
int own_lost(const plat::PrefStore& store, Side com, Kind kind);
int enemy_taken(const plat::PrefStore& store, Side com, Kind kind);

// ---- the landing safety test ----

// The squares the player-cannon cover list "P_Pao_baohu_1".."P_Pao_baohu_10" holds: an index that
// of() makes again whenever a mirrored integer (the list's are) has changed since it was last made.
class CoverIndex {
public:
    uint32_t of(const plat::PrefStore& store) {
        if (store.mirror_changes() != changes_) make(store);
        return squares_;
    }

private:
    void make(const plat::PrefStore& store) {
        squares_ = 0;
        for (const int s : key::P_Pao_baohu_values(store))
            if (s >= 0 && s < kSquares) squares_ |= 1u << s;
        changes_ = store.mirror_changes();
    }

    uint64_t changes_ = UINT64_MAX;  // no store's count
    uint32_t squares_ = 0;
};
// A neighbour of m shows a piece of `owner` of a kind in `set` (face-down neighbours never count).
inline bool next_to(const FaceUpIndex& up, int m, Side owner, KindSet set) {
    return (kNeighbourBits[m] & showing(up, owner, set)) != 0;
}
// Square m is safe for the computer's piece of `kind`: no neighbour shows an enemy of its threat
// set, and the player's cannons do not cover m (`covered`: the cover list's squares).
inline bool landing_safe(const FaceUpIndex& up, uint32_t covered, int m, Side com, Kind kind) {
    return !next_to(up, m, other(com), kThreat[kind]) && (covered >> m & 1u) == 0;
}

// ---- the test at distance two ----

// Some square at distance two from m shows an enemy of a kind in `looked_for`: a capture on m
// would then be a trade (the capturing piece can be taken back).
inline bool two_step_danger(const FaceUpIndex& up, int m, Side com, KindSet looked_for) {
    return (kTwoStepBits[m] & showing(up, other(com), looked_for)) != 0;
}

// ---- draws ----

// The knowing capture's draw: r = 1..10, and the computer may peek at a face-down piece when r is
// below "ATT_POWER". The draw is made on every call. Inline: the capture evaluators draw it for
// most occupied targets.
inline bool knowing_peek(plat::Random& random, const plat::PrefStore& store) {
    const int r = random.range_inclusive(1, 10);
    return r < store.get_int(key::ATT_POWER);
}

// The cannon's face-down skip: while the first cannon slot has no escape square on record
// ("Can_Run_1" 99), a face-down target m is dropped with a chance set by "P_LV_Now" (a draw of
// 0..9 at levels 1..4, none at other levels). `log_line` writes the skip's line first.
// True when the target is dropped.
bool face_down_skip(plat::Random& random, const plat::PrefStore& store, plat::Log& log, int m, bool log_line);

}  // namespace dc
