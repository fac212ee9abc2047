#pragma once
// The board as the game's rules read it: the code and the face of each square. It reads the store's
// mirror of the board keys, which every write and load keeps current, so every read sees what was
// just written; it is taken by value, and a store converts to it.

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "core/board.h"
#include "core/keys.h"
#include "platform/store/pref_store.h"

namespace dc {

class BoardView {
public:
    BoardView(const plat::PrefStore& store)  // a view of the store's board
        : codes_(key::chessID_values(store).data()), faces_(key::Chess_close_values(store).data()) {}

    // A square off the board reads as its invalid key does: code 0, face 0.
    int code(int n) const { return on_board(n) ? codes_[n] : 0; }
    // "Chess_close<nn>" 1 is face up, 0 face down; any other value is neither.
    bool up(int n) const { return face(n) == 1; }
    bool down(int n) const { return face(n) == 0; }
    bool empty(int n) const { return code(n) == kEmpty; }
    // A face-up piece of that code stands on n.
    bool up_with(int n, int c) const { return up(n) && code(n) == c; }

private:
    static bool on_board(int n) { return static_cast<unsigned>(n) < static_cast<unsigned>(kSquares); }
    int face(int n) const { return on_board(n) ? faces_[n] : 0; }

    const int* codes_;
    const int* faces_;
};

// The face-up squares of the board, by code: an index that of() makes again whenever a mirrored
// integer of the store has changed since it was last made, so it never answers from a stale board.
class FaceUpIndex {
public:
    const FaceUpIndex& of(const plat::PrefStore& store) {
        if (store.mirror_changes() != changes_) make(store);
        assert(matches(store));
        return *this;
    }
    // The index and the view agree with what the store's keys hold (the Debug builds' check).
    bool matches(const plat::PrefStore& store) const {
        const BoardView board(store);
        for (int n = 0; n < kSquares; ++n) {
            const int code = store.get_int(key::chessID(n)), face = store.get_int(key::Chess_close(n));
            if (board.code(n) != code || board.up(n) != (face == 1) || board.down(n) != (face == 0) ||
                (up_ >> n & 1u) != (face == 1 ? 1u : 0u) ||
                (face == 1 && static_cast<unsigned>(code) < by_code_.size() && (with(code) >> n & 1u) == 0))
                return false;
        }
        for (int c = 0; c < static_cast<int>(by_code_.size()); ++c)
            if ((with(c) & ~up_) != 0) return false;
        return true;
    }
    uint32_t up() const { return up_; }  // every face-up square, empty ones included
    uint32_t with(int c) const {         // face-up squares holding code c
        return static_cast<unsigned>(c) < by_code_.size() ? by_code_[c] : 0;
    }
    // Face-up squares holding a piece of `owner` whose kind is in `kinds` (bit k for kind k). Each
    // answer is kept until the index is made again: the rules ask the same few sets over and over.
    uint32_t showing(Side owner, uint8_t kinds) const {
        if (owner != Black && owner != Red) return 0;
        Kept& k = kept_[owner == Red][kinds];
        if (k.made != made_) k = {made_, find(owner, kinds)};
        return k.squares;
    }
    // The first square of `squares` at or after `from`, kSquares when none.
    static int next(uint32_t squares, int from) {
        if (from >= kSquares) return kSquares;
        const uint32_t rest = squares >> from << from;
        return rest == 0 ? kSquares : std::countr_zero(rest);
    }

private:
    static constexpr unsigned kKindBits = 0xFEu;  // Jiang .. Bing
    struct Kept {
        uint32_t made = 0;  // the made_ it was found at; 0: never
        uint32_t squares = 0;
    };

    uint32_t find(Side owner, unsigned kinds) const {
        const uint32_t* side = by_code_.data() + code_of(owner, NoKind);
        uint32_t squares = 0;
        for (kinds &= kKindBits; kinds != 0; kinds &= kinds - 1) squares |= side[std::countr_zero(kinds)];
        return squares;
    }

    void make(const plat::PrefStore& store) {
        if (++made_ == 0) {  // a count come round again: no kept answer may pass for current
            kept_ = {};
            made_ = 1;
        }
        const BoardView board(store);
        up_ = 0;
        by_code_.fill(0);
        for (int n = 0; n < kSquares; ++n) {
            if (!board.up(n)) continue;
            up_ |= 1u << n;
            if (static_cast<unsigned>(board.code(n)) < by_code_.size()) by_code_[board.code(n)] |= 1u << n;
        }
        changes_ = store.mirror_changes();
    }

    uint64_t changes_ = UINT64_MAX;  // no store's count
    uint32_t up_ = 0;
    std::array<uint32_t, 16> by_code_{};
    uint32_t made_ = 0;  // how often the index was made
    mutable std::array<std::array<Kept, 256>, 2> kept_{};
};

}  // namespace dc
