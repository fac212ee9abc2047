#pragma once
// A short list of squares, built at compile time (neighbours, lines, orders) or on the stack: the
// one square-list type of the game.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace dc {

template <int Cap>
struct SquareList {
    std::array<int8_t, Cap> sq{};
    uint8_t len = 0;

    constexpr SquareList() = default;
    constexpr SquareList(std::initializer_list<int> l) {
        for (int s : l) push(s);
    }
    constexpr void push(int s) { sq[len++] = static_cast<int8_t>(s); }
    constexpr bool empty() const { return len == 0; }
    constexpr int size() const { return len; }
    constexpr const int8_t* begin() const { return sq.data(); }
    constexpr const int8_t* end() const { return sq.data() + len; }
    constexpr int8_t operator[](int i) const { return sq[static_cast<size_t>(i)]; }
    constexpr bool has(int s) const {
        for (int8_t x : *this)
            if (x == s) return true;
        return false;
    }
    // The squares as a set: bit s for square s.
    constexpr uint32_t bits() const {
        uint32_t b = 0;
        for (int8_t x : *this) b |= 1u << x;
        return b;
    }
    friend constexpr bool operator==(const SquareList& a, const SquareList& b) {
        if (a.len != b.len) return false;
        for (int i = 0; i < a.len; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
};

}  // namespace dc
