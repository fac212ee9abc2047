#pragma once
// Square lists of the flip selection: diagonal neighbours, the two-step lines, and the orders in which
// the flip-candidate rules offer them and the neighbours (dc::kNeighbours, core/board.h): increasing
// square number, but for the rows each rule's table names.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/board.h"
#include "core/squares.h"

namespace dc {

// Up to four squares: a neighbour or diagonal list, or an order of them.
using SquareList4 = SquareList<4>;
using SquareTable = std::array<SquareList4, kSquares>;

static_assert(std::is_same_v<SquareTable, Neighbours>, "the neighbour orders reorder dc::kNeighbours");

// n-5, n-3, n+3, n+5: the squares one line and one column away.
constexpr SquareTable make_diagonals() {
    SquareTable t{};
    for (int n = 0; n < kSquares; ++n)
        for (Dir v : {Up, Down})
            for (Dir h : {Left, Right}) {
                const int s = kGeo.step[n][v];
                if (s >= 0 && kGeo.step[s][h] >= 0) t[n].push(kGeo.step[s][h]);
            }
    return t;
}
inline constexpr SquareTable kDiagonals = make_diagonals();

// A square whose list a rule offers in an order of its own.
struct OrderRow {
    int8_t square;
    SquareList4 order;
};

constexpr bool same_squares(const SquareList4& a, const SquareList4& b) {
    if (a.len != b.len) return false;
    for (int8_t s : a)
        if (!b.has(s)) return false;
    return true;
}

template <size_t N>
constexpr SquareTable with_rows(const SquareTable& base, const OrderRow (&rows)[N]) {
    SquareTable t = base;
    for (const OrderRow& r : rows) t[r.square] = r.order;
    return t;
}

// Every row of `t` offers the squares of `base`, only in another order.
constexpr bool reorders(const SquareTable& t, const SquareTable& base) {
    for (int n = 0; n < kSquares; ++n)
        if (!same_squares(t[n], base[n])) return false;
    return true;
}

// The last flip rules: the piece's neighbours.
inline constexpr SquareTable kLastOrder = with_rows(kNeighbours, {
                                                                     {1, {0, 5, 2}},  // piece on 1
                                                                     {2, {1, 6, 3}},  // piece on 2
                                                                 });
// The trap flip rules: the piece's neighbours.
inline constexpr SquareTable kTrapOrder = with_rows(kNeighbours, {
                                                                     {1, {0, 5, 2}},
                                                                     {2, {1, 6, 3}},
                                                                     {26, {22, 25, 30, 27}},
                                                                 });
// The help flip rules' diagonal rule.
inline constexpr SquareTable kDiagonalOrder = with_rows(kDiagonals, {
                                                                        {6, {1, 11, 9, 3}},
                                                                    });
// P_Pao_Kill_Open: the player's cannon's neighbours.
inline constexpr SquareTable kPlayerPaoOrder = with_rows(kNeighbours, {
                                                                          {2, {1, 6, 3}},
                                                                      });
// P_Che_Kill_Open, P_Ma_Kill_Open: the player's chariot's or horse's neighbours.
inline constexpr SquareTable kPlayerCheMaOrder = with_rows(kNeighbours, {
                                                                            {27, {23, 31, 26}},
                                                                        });
// P_Bing_Kill_Open: the player's soldier's neighbours.
inline constexpr SquareTable kPlayerBingOrder = with_rows(kNeighbours, {
                                                                           {9, {5, 10, 8, 13}},
                                                                           {10, {11, 14, 6, 9}},
                                                                           {13, {17, 14, 12, 9}},
                                                                           {14, {15, 10, 18, 13}},
                                                                           {17, {21, 13, 16, 18}},
                                                                           {18, {17, 14, 22, 19}},
                                                                           {21, {17, 25, 22, 20}},
                                                                           {22, {21, 18, 26, 23}},
                                                                           {26, {30, 25, 22, 27}},
                                                                           {27, {23, 31, 26}},
                                                                       });

static_assert(reorders(kLastOrder, kNeighbours) && reorders(kTrapOrder, kNeighbours));
static_assert(reorders(kDiagonalOrder, kDiagonals));
static_assert(reorders(kPlayerPaoOrder, kNeighbours) && reorders(kPlayerCheMaOrder, kNeighbours) &&
              reorders(kPlayerBingOrder, kNeighbours));
static_assert(kDiagonals[0].len == 1 && kDiagonals[0].sq[0] == 5 && kDiagonals[31].sq[0] == 26);
static_assert(kDiagonals[4].len == 2 && kDiagonals[4].sq[0] == 1 && kDiagonals[4].sq[1] == 9);

// The two-step line rule: from square a, the directions towards line 0, along a's line towards its
// far end, and towards line 7, each where two squares s1, s2 follow a; what it offers beyond them
// are the neighbours of s2 other than s1.
struct LineStep {
    int8_t s1, s2;
    SquareList4 offers;
};
struct LineSteps {
    uint8_t size = 0;
    std::array<LineStep, 3> dirs{};
};

constexpr std::array<LineSteps, kSquares> make_line_steps() {
    std::array<LineSteps, kSquares> t{};
    for (int a = 0; a < kSquares; ++a)
        for (Dir d : {Up, column_of(a) < 2 ? Right : Left, Down}) {
            const int s1 = kGeo.step[a][d];
            const int s2 = s1 >= 0 ? kGeo.step[s1][d] : -1;
            if (s2 < 0) continue;
            LineStep step{static_cast<int8_t>(s1), static_cast<int8_t>(s2), {}};
            for (int8_t n : kNeighbours[s2])
                if (n != s1) step.offers.push(n);
            t[a].dirs[t[a].size++] = step;
        }
    return t;
}
inline constexpr std::array<LineSteps, kSquares> kLineSteps = make_line_steps();

static_assert(kLineSteps[0].size == 2 && kLineSteps[0].dirs[0].s2 == 2 && kLineSteps[0].dirs[1].s2 == 8);
static_assert(kLineSteps[9].size == 3 && kLineSteps[9].dirs[2].offers.len == 3);
static_assert(kLineSteps[30].dirs[1].s1 == 29 && kLineSteps[30].dirs[1].offers.len == 1 &&
              kLineSteps[30].dirs[1].offers.sq[0] == 24);

}  // namespace dc
