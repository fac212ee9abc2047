// The one slot-list append: first free entry whose previous entry differs; the list's own rule when
// no entry qualifies (overwrite the last entry, or drop).
#include <gtest/gtest.h>

#include <vector>

#include "ai/recorders/slot_list.h"
#include "core/board.h"

namespace {

using dc::WhenFull;
constexpr int N = dc::kNone;
// All values differ from one another and from N, so the result shows which append filled each
// entry.
constexpr int a = 1, b = 2, c = 3, d = 4, e = 6, v = 9, w = 5;
// Differs from N on purpose: a blocking key that holds N is a case of its own, and it must not
// block.
constexpr int kNoBlock = -1;

// One run of appends on a list: the starting entries, the squares appended, and the entries and
// return value expected at the end.
struct Case {
    const char* what;
    std::vector<int> before;   // the list's entries; its size is the list's capacity
    std::vector<int> appends;  // appended in order
    WhenFull when_full;
    int blocked;  // value of the key entry 1 is checked against, or kNoBlock
    std::vector<int> after;
    // Counted from 1, like the keys. It reflects the last append only, so earlier ones in the same
    // row show up just in the entries.
    int last_written;  // entry written by the last append, 0 for none
};

constexpr WhenFull O = WhenFull::OverwriteLast;
constexpr WhenFull D = WhenFull::Drop;
const std::vector<int> kEmpty4 = {N, N, N, N};
// Parentheses matter here: braces would make a list of two entries, 10 and N.
const std::vector<int> kEmpty10(10, N);
// Pads the given head with empty entries to the cover list's capacity, so ten({4, 9}) is 4, 9 and
// eight times N.
std::vector<int> ten(std::initializer_list<int> head) {
    std::vector<int> l(head);
    l.resize(10, N);
    return l;
}

// Only the entry directly before a free one is compared, so {N, b, N, N} takes b into entry 1. The
// two rules part at the last entry: {a, b, v, N} still takes v into entry 4, though entry 3 holds
// v, while the ten-entry list drops 11 when entry 9 holds 11. Five equal squares fill entries 1,
// 3, 5, 7 and 9 there, and a sixth is dropped with 0 returned. The rows copy kEmpty4 and kEmpty10,
// which must therefore be defined above them.
const Case kCases[] = {
    // Four-entry lists that overwrite entry 4 (candidate lists, player-cannon target list).
    {"empty list", kEmpty4, {v}, O, kNoBlock, {v, N, N, N}, 1},
    {"repeat skips entry 2", {v, N, N, N}, {v}, O, kNoBlock, {v, N, v, N}, 3},
    {"third repeat into entry 4", {v, N, v, N}, {v}, O, kNoBlock, {v, N, v, v}, 4},
    {"different square", {a, N, N, N}, {v}, O, kNoBlock, {a, v, N, N}, 2},
    {"entry 4 written untested", {a, v, N, N}, {v}, O, kNoBlock, {a, v, N, v}, 4},
    {"skipped entry filled later", {a, v, N, N}, {v, b}, O, kNoBlock, {a, v, b, v}, 3},
    {"entry 3 holds v", {a, b, v, N}, {v}, O, kNoBlock, {a, b, v, v}, 4},
    {"entry 4 free", {a, b, c, N}, {v}, O, kNoBlock, {a, b, c, v}, 4},
    {"full list", {a, b, c, d}, {v}, O, kNoBlock, {a, b, c, v}, 4},
    {"full list, entry 4 holds v", {a, b, c, v}, {v}, O, kNoBlock, {a, b, c, v}, 4},
    {"full list, earlier square", {a, b, c, d}, {a}, O, kNoBlock, {a, b, c, a}, 4},
    {"gap after a repeat", {a, N, a, N}, {b}, O, kNoBlock, {a, b, a, N}, 2},
    {"a then b after a", {a, N, N, N}, {a, b}, O, kNoBlock, {a, b, a, N}, 2},
    {"second scan repeats two", {a, b, N, N}, {a, b}, O, kNoBlock, {a, b, a, b}, 4},
    {"second scan repeats three", {a, b, c, N}, {a, b, c}, O, kNoBlock, {a, b, c, c}, 4},
    {"square 0", {0, N, N, N}, {0}, O, kNoBlock, {0, N, 0, N}, 3},
    {"two cannons, five squares", kEmpty4, {a, b, c, d, e}, O, kNoBlock, {a, b, c, e}, 4},
    {"two cannons, scanned twice", kEmpty4, {a, b, c, d, e, a, b, c, d, e}, O, kNoBlock, {a, b, c, e}, 4},
    {"purged entry refilled", {N, b, N, N}, {w}, O, kNoBlock, {w, b, N, N}, 1},
    {"purged entry takes its neighbour", {N, b, N, N}, {b}, O, kNoBlock, {b, b, N, N}, 1},
    // Second-cannon rule: entry 1 is refused while the other list's entry 1 holds the square.
    {"blocked entry 1", kEmpty4, {v}, O, v, {N, v, N, N}, 2},
    {"blocked, repeated", kEmpty4, {v, v}, O, v, {N, v, N, v}, 4},
    {"blocked, another square", {N, v, N, N}, {w}, O, v, {w, v, N, N}, 1},
    {"not blocked by another square", kEmpty4, {v}, O, w, {v, N, N, N}, 1},
    {"not blocked by an empty entry", kEmpty4, {v}, O, N, {v, N, N, N}, 1},
    // Ten-entry list that drops a square no entry takes (player-cannon cover list).
    {"cover: square 0", kEmpty10, {0}, D, kNoBlock, ten({0}), 1},
    {"cover: twice then another", kEmpty10, {7, 7, 12}, D, kNoBlock, ten({7, 12, 7}), 2},
    {"cover: repeat of the last", ten({4, 9}), {9}, D, kNoBlock, ten({4, 9, N, 9}), 4},
    {"cover: five repeats", kEmpty10, {v, v, v, v, v}, D, kNoBlock, ten({v, N, v, N, v, N, v, N, v}), 9},
    {"cover: sixth repeat dropped",
     ten({v, N, v, N, v, N, v, N, v}),
     {v},
     D,
     kNoBlock,
     ten({v, N, v, N, v, N, v, N, v}),
     0},
    {"cover: gap then filled",
     ten({v, N, v, N, v, N, v, N, v}),
     {w},
     D,
     kNoBlock,
     ten({v, w, v, N, v, N, v, N, v}),
     2},
    {"cover: square 0 twice", ten({0}), {0}, D, kNoBlock, ten({0, N, 0}), 3},
    {"cover: full, new square",
     {1, 2, 3, 4, 5, 6, 7, 10, 11, 12},
     {20},
     D,
     kNoBlock,
     {1, 2, 3, 4, 5, 6, 7, 10, 11, 12},
     0},
    {"cover: full, listed square",
     {1, 2, 3, 4, 5, 6, 7, 10, 11, 12},
     {3},
     D,
     kNoBlock,
     {1, 2, 3, 4, 5, 6, 7, 10, 11, 12},
     0},
    {"cover: entry 10 tested",
     ten({1, 2, 3, 4, 5, 6, 7, 10, 11}),
     {11},
     D,
     kNoBlock,
     ten({1, 2, 3, 4, 5, 6, 7, 10, 11}),
     0},
    {"cover: entry 10 taken",
     ten({1, 2, 3, 4, 5, 6, 7, 10, 11}),
     {12},
     D,
     kNoBlock,
     {1, 2, 3, 4, 5, 6, 7, 10, 11, 12},
     10},
};

// The number of keys is the capacity the append sees: four for the overwriting lists, ten for the
// cover list.
std::vector<plat::Key> list_keys(size_t n) {
    std::vector<plat::Key> k;
    for (size_t i = 1; i <= n; ++i) k.push_back(plat::Key::of("slot_list_test_" + std::to_string(i)));
    return k;
}

// Loads each row into a store, runs its appends in order, then compares both the entries and the
// last return value.
TEST(SlotListAppend, Rules) {
    const plat::Key blocked = plat::Key::of("slot_list_test_blocked");
    for (const Case& t : kCases) {
        SCOPED_TRACE(t.what);
        // A new store for each row, since the rows share the same key names and would otherwise
        // see each other's entries.
        plat::PrefStore store;
        const auto keys = list_keys(t.before.size());
        for (size_t i = 0; i < keys.size(); ++i) store.set_int(keys[i], t.before[i]);
        // Rows without a block leave this key unset and pass a default Key to the append instead.
        if (t.blocked != kNoBlock) store.set_int(blocked, t.blocked);
        // Not a value any row expects, so a row with no appends would fail instead of passing
        // unnoticed.
        int written = -1;
        for (int sq : t.appends)
            written = dc::slot_list_append(store, keys, sq, t.when_full,
                                           t.blocked != kNoBlock ? blocked : plat::Key());
        std::vector<int> after;
        for (plat::Key k : keys) after.push_back(store.get_int(k));
        EXPECT_EQ(after, t.after);
        EXPECT_EQ(written, t.last_written);
        if (t.blocked != kNoBlock) {
            EXPECT_EQ(store.get_int(blocked), t.blocked) << "the other list is only read";
        }
    }
}

// A key that was never stored reads as 0, which is square 0 and not the empty value. All ten
// entries therefore look taken, square 5 is dropped and 0 is returned. Lists have to be set to N
// before the first append.
TEST(SlotListAppend, NeverWrittenKeysCountAsSquareZero) {
    plat::PrefStore store;
    const auto keys = list_keys(10);
    EXPECT_EQ(dc::slot_list_append(store, keys, 5, WhenFull::Drop), 0);
    // Checks that the refused append did not create keys as a side effect.
    for (plat::Key k : keys) EXPECT_FALSE(store.has(k));
}

}  // namespace
