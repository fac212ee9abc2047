#pragma once
// What a destination evaluator looks at around its square m: the square's class, its neighbours,
// its approach watch list (neighbours first, then the further squares) and its diagonals with the
// two squares between m and each. Computed once from the board; the rows that break the distance
// rule are the two named tables below.

#include <array>
#include <cstdint>
#include <span>

#include "core/board.h"
#include "core/squares.h"

namespace dc {

enum class SquareClass : uint8_t { Corner, EndEdge, SideEdge, Interior };

constexpr int distance(int a, int b) {
    const int lines = line_of(a) > line_of(b) ? line_of(a) - line_of(b) : line_of(b) - line_of(a);
    const int cols = column_of(a) > column_of(b) ? column_of(a) - column_of(b) : column_of(b) - column_of(a);
    return lines + cols;
}

// An end edge square watches, beyond its neighbours, only the square two along its line and the
// diagonal and the square beyond it on the next line, all towards the far end of its line.
struct EndEdgeRow {
    int8_t m;
    std::array<int8_t, 3> further;
};
inline constexpr std::array<EndEdgeRow, 4> kEndEdgeFurther = {{
    {1, {3, 6, 7}},
    {2, {0, 5, 4}},
    {29, {31, 26, 27}},
    {30, {28, 25, 24}},
}};

// The interior squares beside a corner leave that corner (their diagonal) off the watch list; it
// stays one of their diagonals.
struct CornerSkipRow {
    int8_t m;
    int8_t corner;
};
inline constexpr std::array<CornerSkipRow, 4> kCornerSkipped = {{{5, 0}, {6, 3}, {25, 28}, {26, 31}}};

struct Diagonal {
    int8_t sq;
    std::array<int8_t, 2> between;  // the two neighbours of m that also neighbour sq
};

struct DestSquare {
    SquareClass cls{};
    int8_t n_diag = 0;
    SquareList<4> nb;                // ascending
    SquareList<19> watch;            // nb first, then the further squares by distance
    std::array<Diagonal, 4> diag{};  // m-5, m-3, m+3, m+5 where on the board
    // The same squares as sets (bit s for square s): the neighbours, the watch list, the further
    // squares and the diagonals.
    uint32_t nb_bits = 0, watch_bits = 0, further_bits = 0, diag_bits = 0;

    constexpr std::span<const int8_t> neighbours() const { return {nb.begin(), nb.end()}; }
    constexpr std::span<const int8_t> further() const { return {watch.begin() + nb.len, watch.end()}; }
    constexpr std::span<const Diagonal> diagonals() const { return {diag.data(), size_t(n_diag)}; }
};

constexpr std::array<DestSquare, kSquares> make_dest_geometry() {
    std::array<DestSquare, kSquares> g{};
    for (int m = 0; m < kSquares; ++m) {
        DestSquare& d = g[m];
        d.nb = kNeighbours[m];
        const bool end_line = line_of(m) == 0 || line_of(m) == 7;
        const bool end_column = column_of(m) == 0 || column_of(m) == 3;
        d.cls = end_line && end_column ? SquareClass::Corner
                : end_line             ? SquareClass::EndEdge
                : end_column           ? SquareClass::SideEdge
                                       : SquareClass::Interior;

        for (int8_t n : d.neighbours()) d.watch.push(n);
        if (d.cls == SquareClass::EndEdge) {
            for (const EndEdgeRow& row : kEndEdgeFurther)
                if (row.m == m)
                    for (int8_t s : row.further) d.watch.push(s);
        } else if (d.cls != SquareClass::Corner) {
            const int reach = d.cls == SquareClass::SideEdge ? 2 : 3;
            int skipped = -1;
            for (const CornerSkipRow& row : kCornerSkipped)
                if (row.m == m) skipped = row.corner;
            for (int dist = 2; dist <= reach; ++dist)
                for (int s = 0; s < kSquares; ++s)
                    if (distance(m, s) == dist && s != skipped) d.watch.push(s);
        }

        for (int s = 0; s < kSquares; ++s) {
            if (distance(m, s) != 2 || line_of(s) == line_of(m) || column_of(s) == column_of(m)) continue;
            Diagonal& dg = d.diag[d.n_diag++];
            dg.sq = static_cast<int8_t>(s);
            int k = 0;
            for (int8_t n : d.neighbours())
                if (distance(n, s) == 1) dg.between[k++] = n;
            d.diag_bits |= 1u << s;
        }
        d.nb_bits = kNeighbourBits[m];
        d.watch_bits = d.watch.bits();
        d.further_bits = d.watch_bits & ~d.nb_bits;
    }
    return g;
}

inline constexpr std::array<DestSquare, kSquares> kDest = make_dest_geometry();

static_assert(kDest[0].cls == SquareClass::Corner && kDest[0].watch.len == 2 && kDest[0].n_diag == 1);
static_assert(kDest[0].diag[0].sq == 5 && kDest[0].diag[0].between[0] == 1 &&
              kDest[0].diag[0].between[1] == 4);
static_assert(kDest[1].cls == SquareClass::EndEdge && kDest[1].watch.len == 6 && kDest[1].n_diag == 2);
static_assert(kDest[4].cls == SquareClass::SideEdge && kDest[4].watch.len == 7 && kDest[8].watch.len == 8);
static_assert(kDest[5].watch.len == 14 && kDest[9].watch.len == 18 && kDest[13].watch.len == 19);
static_assert(kDest[31].cls == SquareClass::Corner && kDest[31].diag[0].sq == 26);
static_assert(kDest[5].nb_bits == 0x252u && kDest[5].diag_bits == 0x505u && kDest[0].further_bits == 0);
static_assert(kDest[26].n_diag == 4 && kDest[26].diag[3].sq == 31 && kDest[26].watch.len == 14);

}  // namespace dc
