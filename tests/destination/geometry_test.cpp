// The squares each destination evaluator looks at, against the lists written out square by square.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "ai/evaluators/destination_geometry.h"

namespace {

// One square's expected list, split as the evaluators use it: neighbours are one step along a line
// or column, further squares lie beyond them. Square 9 has neighbours 5, 8, 10 and 13, which is 9
// - 4, 9 - 1, 9 + 1 and 9 + 4.
struct WatchRow {
    // Selects the entry of kDest and also the row of kDiagonals. That second table has no square
    // number of its own, so its rows must stay in board order.
    int m;
    std::vector<int> neighbours, further;
};

// The approach watch list of every square: its neighbours, then the further squares.
const WatchRow kWatch[] = {
    {0, {1, 4}, {}},
    {1, {0, 2, 5}, {6, 3, 7}},
    {2, {1, 3, 6}, {0, 5, 4}},
    {3, {2, 7}, {}},
    {4, {0, 5, 8}, {1, 6, 9, 12}},
    {5, {1, 4, 6, 9}, {2, 7, 8, 10, 13, 3, 11, 12, 14, 17}},
    {6, {2, 5, 7, 10}, {1, 4, 9, 11, 14, 0, 8, 13, 15, 18}},
    {7, {3, 6, 11}, {2, 5, 10, 15}},
    {8, {4, 9, 12}, {0, 5, 13, 10, 16}},
    {9, {5, 8, 10, 13}, {6, 11, 12, 14, 17, 15, 7, 16, 18, 21, 0, 2, 1, 4}},
    {10, {6, 9, 11, 14}, {5, 8, 13, 15, 18, 4, 12, 17, 19, 22, 1, 3, 7, 2}},
    {11, {7, 10, 15}, {3, 6, 9, 14, 19}},
    {12, {8, 13, 16}, {4, 9, 20, 14, 17}},
    {13, {9, 12, 14, 17}, {10, 15, 16, 18, 21, 11, 19, 20, 22, 25, 1, 4, 6, 5, 8}},
    {14, {10, 13, 15, 18}, {9, 12, 17, 19, 22, 8, 16, 21, 23, 26, 2, 5, 7, 6, 11}},
    {15, {11, 14, 19}, {7, 10, 13, 18, 23}},
    {16, {12, 17, 20}, {8, 21, 13, 18, 24}},
    {17, {13, 16, 18, 21}, {9, 12, 14, 19, 22, 5, 8, 10, 23, 15, 29, 24, 26, 20, 25}},
    {18, {14, 17, 19, 22}, {13, 10, 15, 21, 16, 6, 9, 11, 12, 20, 25, 30, 27, 26, 23}},
    {19, {15, 18, 23}, {11, 14, 17, 22, 27}},
    {20, {16, 21, 24}, {12, 25, 17, 22, 28}},
    {21, {17, 20, 25, 22}, {18, 13, 16, 23, 26, 19, 27, 9, 12, 14, 28, 30, 29, 24}},
    {22, {18, 21, 23, 26}, {20, 17, 14, 25, 19, 16, 24, 10, 13, 15, 29, 31, 30, 27}},
    {23, {19, 22, 27}, {15, 18, 21, 26, 31}},
    {24, {20, 25, 28}, {16, 21, 29, 26}},
    {25, {24, 21, 29, 26}, {20, 17, 22, 27, 30, 23, 31, 13, 16, 18}},
    {26, {22, 25, 27, 30}, {18, 23, 21, 24, 29, 20, 28, 14, 17, 19}},
    {27, {23, 26, 31}, {19, 22, 25, 30}},
    {28, {24, 29}, {}},
    {29, {25, 28, 30}, {26, 31, 27}},
    {30, {26, 29, 31}, {28, 25, 24}},
    {31, {27, 30}, {}},
};

// Each diagonal as {diagonal, between, between}.
const std::vector<std::vector<std::array<int, 3>>> kDiagonals = {
    {{5, 1, 4}},
    {{4, 0, 5}, {6, 2, 5}},
    {{5, 1, 6}, {7, 3, 6}},
    {{6, 2, 7}},
    {{1, 0, 5}, {9, 5, 8}},
    {{0, 1, 4}, {2, 1, 6}, {8, 4, 9}, {10, 6, 9}},
    {{1, 2, 5}, {3, 2, 7}, {9, 5, 10}, {11, 7, 10}},
    {{2, 3, 6}, {10, 6, 11}},
    {{5, 4, 9}, {13, 9, 12}},
    {{4, 5, 8}, {6, 5, 10}, {12, 8, 13}, {14, 10, 13}},
    {{5, 6, 9}, {7, 6, 11}, {13, 9, 14}, {15, 11, 14}},
    {{6, 7, 10}, {14, 10, 15}},
    {{9, 8, 13}, {17, 13, 16}},
    {{8, 9, 12}, {10, 9, 14}, {16, 12, 17}, {18, 14, 17}},
    {{9, 10, 13}, {11, 10, 15}, {17, 13, 18}, {19, 15, 18}},
    {{10, 11, 14}, {18, 14, 19}},
    {{13, 12, 17}, {21, 17, 20}},
    {{12, 13, 16}, {14, 13, 18}, {20, 16, 21}, {22, 18, 21}},
    {{13, 14, 17}, {15, 14, 19}, {21, 17, 22}, {23, 19, 22}},
    {{14, 15, 18}, {22, 18, 23}},
    {{17, 16, 21}, {25, 21, 24}},
    {{16, 17, 20}, {18, 17, 22}, {24, 20, 25}, {26, 22, 25}},
    {{17, 18, 21}, {19, 18, 23}, {25, 21, 26}, {27, 23, 26}},
    {{18, 19, 22}, {26, 22, 27}},
    {{21, 20, 25}, {29, 25, 28}},
    {{20, 21, 24}, {22, 21, 26}, {28, 24, 29}, {30, 26, 29}},
    {{21, 22, 25}, {23, 22, 27}, {29, 25, 30}, {31, 27, 30}},
    {{22, 23, 26}, {30, 26, 31}},
    {{25, 24, 29}},
    {{24, 25, 28}, {26, 25, 30}},
    {{25, 26, 29}, {27, 26, 31}},
    {{26, 27, 30}},
};

// Widens the small integers and drops order and repeats, so a row may list its squares in any
// order, as the one for 21 does with 25 before 22.
std::set<int> as_set(std::span<const int8_t> s) {
    return {s.begin(), s.end()};
}

// The expected lists are typed out, not computed, so a mistake in the rule that builds kDest
// cannot repeat itself here. The gaps matter as much as the entries: 0 is a diagonal of 5 but is
// missing from the further squares of 5, and the move tests give a piece there a different verdict
// from one on diagonal 10.
TEST(DestinationGeometryTest, WatchListsNeighboursAndDiagonals) {
    for (const WatchRow& row : kWatch) {
        SCOPED_TRACE("square " + std::to_string(row.m));
        const dc::DestSquare& g = dc::kDest[row.m];
        EXPECT_EQ(as_set(g.neighbours()), std::set<int>(row.neighbours.begin(), row.neighbours.end()));
        EXPECT_EQ(as_set(g.further()), std::set<int>(row.further.begin(), row.further.end()));
        // The set comparison above cannot see a repeated square, so the sizes are compared as
        // well.
        EXPECT_EQ(g.further().size(), row.further.size()) << "a further square twice";

        // Each diagonal becomes a triple with its two between squares sorted. For square 0, both
        // (5, 1, 4) and (5, 4, 1) end up as (5, 1, 4), so their stored order does not matter.
        std::set<std::array<int, 3>> got, want;
        for (const dc::Diagonal& d : g.diagonals())
            got.insert({d.sq, std::min(d.between[0], d.between[1]), std::max(d.between[0], d.between[1])});
        for (auto d : kDiagonals[row.m]) want.insert({d[0], std::min(d[1], d[2]), std::max(d[1], d[2])});
        EXPECT_EQ(got, want);
    }
}

TEST(DestinationGeometryTest, SquareClasses) {
    using C = dc::SquareClass;
    for (int m = 0; m < dc::kSquares; ++m) {
        // The order of the conditions counts. Square 0 also satisfies m % 4 == 0 and would be
        // called a side edge if corners were not taken first. After that, 4 and 7 are side edges
        // (remainders 0 and 3), and 5 with remainder 1 is interior.
        const C want = dc::is_corner(m)                         ? C::Corner
                       : m == 1 || m == 2 || m == 29 || m == 30 ? C::EndEdge
                       : m % 4 == 0 || m % 4 == 3               ? C::SideEdge
                                                                : C::Interior;
        EXPECT_EQ(dc::kDest[m].cls, want) << m;
    }
}

}  // namespace
