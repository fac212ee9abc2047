#include "core/ChessBoard.h"

#include <algorithm>

#include "core/GP2_GM.h"

namespace {

using Layout = ChessBoard::Layout;

constexpr int kDealRow = 8;  // squares in a deal row

// Codes other than general, advisor and cannon, in the order the pool is drawn from.
constexpr std::array<int, 22> kRestPool = {3,  3,  4,  4,  5,  5,  7,  7,  7,  7,  7,
                                           11, 11, 12, 12, 13, 13, 15, 15, 15, 15, 15};
constexpr std::array<int, 32> kFullSet = {1, 2,  2,  3,  3,  4,  4,  5,  5,  6,  6,  7,  7,  7,  7,  7,
                                          9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 15, 15, 15};

constexpr bool same_deal_row(int a, int b) {
    return a / kDealRow == b / kDealRow;
}
constexpr bool on_board(int n) {
    return n >= 0 && n < dc::kSquares;
}

// The undealt squares `side` away from n along its deal row and `vertical` away across the rows, in
// the order n-vertical, n-side, n+side, n+vertical; squares off the board or off n's row are left out.
std::vector<int> undealt_around(const Layout& a, int n, int side, int vertical) {
    std::vector<int> out;
    out.reserve(4);
    for (int m : {n - vertical, n - side, n + side, n + vertical}) {
        const bool sideways = m == n - side || m == n + side;
        if (!on_board(m) || (sideways && !same_deal_row(n, m))) continue;
        if (a[m] == 0) out.push_back(m);
    }
    return out;
}

int pick_index(plat::Generator& g, size_t count) {
    return g.range(0, static_cast<int>(count));
}

template <class V>
auto take(plat::Generator& g, V& list) {
    const int i = pick_index(g, list.size());
    auto v = list[i];
    list.erase(list.begin() + i);
    return v;
}

void remove_one(std::vector<int>& pool, int code) {
    if (auto it = std::find(pool.begin(), pool.end(), code); it != pool.end()) pool.erase(it);
}

struct Deal {
    plat::Generator& g;
    Layout a{};
    std::vector<int> rest{kRestPool.begin(), kRestPool.end()};
    std::array<int, 4> cannons = {6, 6, 14, 14};  // 0 once that cannon stands on the board
    std::array<int, 4> advisors{};                // squares: black, black, red, red

    // A cannon on a random undealt deal cannon square of `sq`; false when there is none.
    bool cannon_beside(int sq, int code, int entry) {
        std::vector<int> spots = ChessBoard::GetCannonChessIndex(a, sq);
        if (spots.empty()) return false;
        a[spots[pick_index(g, spots.size())]] = code;
        cannons[entry] = 0;
        return true;
    }

    // A trap on one of a pair of enemy pieces, chosen at random; the other when the chosen has no room.
    void cannon_trap_on_pair(int first, int second, int code, int entry) {
        const bool pick_second = g.range_inclusive(0, 1) == 1;
        const int chosen = pick_second ? second : first, other = pick_second ? first : second;
        if (!cannon_beside(chosen, code, entry)) cannon_beside(other, code, entry);
    }

    void cannons_at_random(int entry_first, int code) {
        for (int e = entry_first; e < entry_first + 2; ++e)
            if (cannons[e] == code) {
                std::vector<int> free = ChessBoard::GetNullSlot(a);
                a[free[pick_index(g, free.size())]] = code;
                cannons[e] = 0;
            }
    }

    // The general's undealt deal neighbours: by chance one enemy soldier, the rest from the pool
    // without that soldier.
    void general_neighbourhood(int general, int enemy_soldier) {
        std::vector<int> around = ChessBoard::GetNeighborChessIndex(a, general);
        if (g.range_inclusive(0, 99) < 15 && !around.empty()) {
            a[take(g, around)] = enemy_soldier;
            remove_one(rest, enemy_soldier);
        }
        for (int sq : around) {
            // The pool always holds other codes here (13 at the least); never spin on it.
            if (std::none_of(rest.begin(), rest.end(), [&](int code) { return code != enemy_soldier; }))
                return;
            int i;
            do i = pick_index(g, rest.size());
            while (rest[i] == enemy_soldier);
            a[sq] = rest[i];
            rest.erase(rest.begin() + i);
        }
    }

    // Board lines 0, 2, 4 and 6 get about eight black pieces between them.
    void even_line_balance() {
        std::vector<int> black, red;
        black.reserve(rest.size());
        red.reserve(rest.size());
        for (int code : rest) (code <= 7 ? black : red).push_back(code);
        int placed_black = 0;
        std::vector<int> free;
        free.reserve(dc::kSquares);
        for (int n = 0; n < dc::kSquares; ++n) {
            if (n % kDealRow >= 4) continue;
            if (a[n] >= 1 && a[n] <= 7) ++placed_black;
        }
        const int offset = g.range_inclusive(-1, 1);
        for (int n = 0; n < dc::kSquares; ++n)
            if (n % kDealRow < 4 && a[n] == 0) free.push_back(n);
        if (free.empty()) return;
        int share = std::max(0, 8 - placed_black + offset);
        share = std::min({share, static_cast<int>(free.size()), static_cast<int>(black.size())});
        for (int i = 0; i < share; ++i) {
            const int sq = take(g, free);
            const int code = take(g, black);
            a[sq] = code;
            remove_one(rest, code);
        }
        for (int sq : free) {
            if (red.empty()) break;
            const int code = take(g, red);
            a[sq] = code;
            remove_one(rest, code);
        }
    }

    void final_fill() {
        for (int n = 0; n < dc::kSquares; ++n)
            if (a[n] == 0 && !rest.empty()) a[n] = take(g, rest);
    }

    Layout run() {
        const int black_general = g.range_inclusive(0, 31);
        a[black_general] = 1;
        std::vector<int> free = ChessBoard::GetNullSlot(a);
        const int red_general = free[pick_index(g, free.size())];
        a[red_general] = 9;
        for (int i = 0; i < 4; ++i) {
            free = ChessBoard::GetNullSlot(a);
            advisors[i] = free[pick_index(g, free.size())];
            a[advisors[i]] = i < 2 ? 2 : 10;
        }

        // Black cannon trap: by a red advisor, or by the red general.
        if (const int trap = g.range_inclusive(0, 50); trap == 10)
            cannon_trap_on_pair(advisors[2], advisors[3], 6, 0);
        else if (trap == 9)
            cannon_beside(red_general, 6, 0);
        cannons_at_random(0, 6);

        // Red cannon trap: by a black advisor, or by the black general.
        if (const int trap = g.range_inclusive(0, 50); trap == 1)
            cannon_trap_on_pair(advisors[0], advisors[1], 14, 2);
        else if (trap == 0)
            cannon_beside(black_general, 14, 2);
        cannons_at_random(2, 14);

        general_neighbourhood(black_general, 15);
        general_neighbourhood(red_general, 7);
        even_line_balance();
        final_fill();
        return a;
    }
};

}  // namespace

void ChessBoard::on_created() {
    gp2_gm = engine().find_behaviour<GP2_GM>();
    if (!gp2_gm) log().warn("ChessBoard: no GP2_GM in the scene; a deal is not laid out");
}

std::vector<int> ChessBoard::GetNullSlot(const Layout& chessArray) {
    std::vector<int> out;
    out.reserve(dc::kSquares);
    for (int n = 0; n < dc::kSquares; ++n)
        if (chessArray[n] == 0) out.push_back(n);
    return out;
}

std::vector<int> ChessBoard::GetCannonChessIndex(const Layout& chessArray, int chessID) {
    return undealt_around(chessArray, chessID, 2, 2 * kDealRow);
}

std::vector<int> ChessBoard::GetNeighborChessIndex(const Layout& chessArray, int chessID) {
    return undealt_around(chessArray, chessID, 1, kDealRow);
}

ChessBoard::Layout ChessBoard::deal(plat::Generator& g) {
    return Deal{g}.run();
}

bool ChessBoard::is_full_set(const Layout& chessArray) {
    std::vector<int> left(kFullSet.begin(), kFullSet.end());
    for (int code : chessArray) remove_one(left, code);
    return left.empty();
}

void ChessBoard::Get_Chess_Code() {
    plat::Generator g = random().make_generator();
    const Layout layout = deal(g);
    if (!is_full_set(layout)) {
        log().error("ChessCodeCreation 格式異常:");
        return;
    }
    if (gp2_gm) gp2_gm->SetChess(layout);
}
