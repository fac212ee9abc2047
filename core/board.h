#pragma once
// The board: squares, piece codes, sides, kinds, and the geometry that follows from a square.
//
// Square n (0..31) stands on board line n / 4 (a row of 4) and column n % 4 (a column of 8).
// Piece codes: 1..7 black general, advisor, elephant, chariot, horse, cannon, soldier; 8 empty;
// 9..15 red in the same order.

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/squares.h"

namespace dc {

constexpr int kSquares = 32;
constexpr int kEmpty = 8;  // code of an empty square
constexpr int kNone = 99;  // an empty slot, or no value

enum Kind : uint8_t { NoKind = 0, Jiang = 1, Shi, Xiang, Che, Ma, Pao, Bing, KIND_NB };
enum Side : uint8_t { NoSide = 0, Black = 1, Red = 2 };

constexpr bool is_piece(int code) {
    return (code >= 1 && code <= 7) || (code >= 9 && code <= 15);
}
namespace detail {
// The side and the kind of the codes 0..15 (the rules ask them of every square they look at).
inline constexpr std::array<Side, 16> kSideOf = [] {
    std::array<Side, 16> t{};
    for (int c = 1; c <= 7; ++c) {
        t[c] = Black;
        t[c + 8] = Red;
    }
    return t;
}();
inline constexpr std::array<Kind, 16> kKindOf = [] {
    std::array<Kind, 16> t{};
    for (int c = 1; c <= 7; ++c) t[c] = t[c + 8] = Kind(c);
    return t;
}();
}  // namespace detail
constexpr Side side_of(int code) {
    return static_cast<unsigned>(code) < detail::kSideOf.size() ? detail::kSideOf[code] : NoSide;
}
constexpr Kind kind_of(int code) {
    return static_cast<unsigned>(code) < detail::kKindOf.size() ? detail::kKindOf[code] : NoKind;
}
static_assert(side_of(0) == NoSide && side_of(7) == Black && side_of(8) == NoSide && side_of(15) == Red &&
              side_of(16) == NoSide && side_of(-1) == NoSide);
static_assert(kind_of(1) == Jiang && kind_of(15) == Bing && kind_of(8) == NoKind && kind_of(99) == NoKind);
constexpr int code_of(Side s, Kind k) {
    return s == Red ? k + 8 : k;
}
constexpr Side other(Side s) {
    return s == Black ? Red : s == Red ? Black : NoSide;
}

constexpr int line_of(int sq) {
    return sq / 4;
}
constexpr int column_of(int sq) {
    return sq % 4;
}
constexpr bool is_corner(int sq) {
    return sq == 0 || sq == 3 || sq == 28 || sq == 31;
}

// Pieces of a kind on a full side, and its value.
constexpr std::array<int, KIND_NB> kPieceCount = {0, 1, 2, 2, 2, 2, 2, 5};
constexpr std::array<int, KIND_NB> kPieceValue = {0, 7, 8, 6, 5, 3, 9, 1};
// A full side's worth, 74: the top of the live scores, and the stake of every game (the entry fee
// a new game takes, the basic line a win pays, what a draw gives back).
constexpr int kFullSideValue = 74;
static_assert([] {
    int v = 0;
    for (int k = Jiang; k < KIND_NB; ++k) v += kPieceCount[k] * kPieceValue[k];
    return v;
}() == kFullSideValue);
// The entry fee a new game takes from a score: the stake, or all of a smaller score.
constexpr int entry_fee(int score) {
    return std::clamp(score, 0, kFullSideValue);
}

// The capture table by neighbour: a general, advisor, elephant, chariot or horse takes an enemy of
// its own kind or a later one (general, advisor, ..., soldier), but the general never takes a
// soldier; the soldier takes only the general and soldiers. The cannon takes only by jumping.
constexpr bool can_take(Kind attacker, Kind target) {
    if (attacker == NoKind || target == NoKind || attacker == Pao) return false;
    if (attacker == Bing) return target == Jiang || target == Bing;
    if (attacker == Jiang && target == Bing) return false;
    return target >= attacker;
}

// Directions in the order the neighbours are listed: n-4, n+4, n-1, n+1.
enum Dir : uint8_t { Up, Down, Left, Right, DIR_NB };

struct Geometry {
    // Neighbour of each square in each direction, -1 off the board.
    std::array<std::array<int8_t, DIR_NB>, kSquares> step{};
    // Squares from n outwards in each direction, ray_len of them.
    std::array<std::array<std::array<int8_t, 7>, DIR_NB>, kSquares> ray{};
    std::array<std::array<int8_t, DIR_NB>, kSquares> ray_len{};
};

constexpr Geometry make_geometry() {
    Geometry g{};
    for (int n = 0; n < kSquares; ++n) {
        g.step[n][Up] = static_cast<int8_t>(n >= 4 ? n - 4 : -1);
        g.step[n][Down] = static_cast<int8_t>(n < 28 ? n + 4 : -1);
        g.step[n][Left] = static_cast<int8_t>(column_of(n) > 0 ? n - 1 : -1);
        g.step[n][Right] = static_cast<int8_t>(column_of(n) < 3 ? n + 1 : -1);
    }
    for (int n = 0; n < kSquares; ++n)
        for (int d = 0; d < DIR_NB; ++d) {
            int len = 0;
            for (int s = g.step[n][d]; s >= 0; s = g.step[s][d]) g.ray[n][d][len++] = static_cast<int8_t>(s);
            g.ray_len[n][d] = static_cast<int8_t>(len);
        }
    return g;
}

inline constexpr Geometry kGeo = make_geometry();

static_assert(kGeo.step[0][Up] == -1 && kGeo.step[0][Left] == -1 && kGeo.step[0][Right] == 1 &&
              kGeo.step[0][Down] == 4);
static_assert(kGeo.step[31][Down] == -1 && kGeo.step[31][Right] == -1 && kGeo.step[31][Up] == 27);
static_assert(kGeo.step[4][Left] == -1 && kGeo.step[7][Right] == -1);
static_assert(kGeo.ray_len[0][Down] == 7 && kGeo.ray[0][Down][6] == 28 && kGeo.ray_len[0][Right] == 3);

// The neighbours of each square in ascending order (n-4, n-1, n+1, n+4, those on the board), and
// the same squares as a set (bit s for square s): the one neighbour table of every rule.
using Neighbours = std::array<SquareList<4>, kSquares>;
inline constexpr Neighbours kNeighbours = [] {
    Neighbours t{};
    for (int n = 0; n < kSquares; ++n)
        for (Dir d : {Up, Left, Right, Down})
            if (kGeo.step[n][d] >= 0) t[n].push(kGeo.step[n][d]);
    return t;
}();
inline constexpr std::array<uint32_t, kSquares> kNeighbourBits = [] {
    std::array<uint32_t, kSquares> b{};
    for (int n = 0; n < kSquares; ++n) b[n] = kNeighbours[n].bits();
    return b;
}();

static_assert(kNeighbours[0].len == 2 && kNeighbours[5].len == 4 && kNeighbours[31].sq[0] == 27);
static_assert(kNeighbours[5] == SquareList<4>{1, 4, 6, 9} && kNeighbours[28] == SquareList<4>{24, 29});
static_assert(kNeighbourBits[0] == 0x12u && kNeighbourBits[5] == 0x252u && kNeighbourBits[31] == 0x48000000u);

}  // namespace dc
