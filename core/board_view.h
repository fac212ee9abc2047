#pragma once
// The board as the game's rules read it: the code and the face of each square. It reads through the
// store, so every read sees what was just written; it is taken by value, and a store converts to it.

#include "core/board.h"
#include "core/keys.h"
#include "platform/store/pref_store.h"

namespace dc {

class BoardView {
public:
    BoardView(const plat::PrefStore& store) : store_(&store) {}  // a view of the store's board

    int code(int n) const { return store_->get_int(key::chessID(n)); }
    // "Chess_close<nn>" 1 is face up, 0 face down; any other value is neither.
    bool up(int n) const { return store_->get_int(key::Chess_close(n)) == 1; }
    bool down(int n) const { return store_->get_int(key::Chess_close(n)) == 0; }
    bool empty(int n) const { return code(n) == kEmpty; }
    // A face-up piece of that code stands on n.
    bool up_with(int n, int c) const { return up(n) && code(n) == c; }

private:
    const plat::PrefStore* store_;
};

}  // namespace dc
