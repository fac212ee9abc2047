/*
 * Builds the key tables that the accessors of keys.h index, while the program's static data is
 * being initialised. Each builder lays its keys out in the order its accessor computes, so a loop
 * order here and the index arithmetic there must change together.
 */
#include "core/keys.h"

#include "core/names.h"

namespace key {

std::string numbered(const char* stem, int n) {
    return std::string(stem) + std::to_string(n);
}

namespace {
// In the order of key::Family, which indexes it. Being constexpr, it is ready before the tables in
// the header are built from it.
constexpr const char* kStems[] = {"Can_Att",     "Can_Run",     "Can_Move",
                                  "Can_TwoMove", "Can_KillDie", "Can_GoDie"};
}  // namespace

const char* family_stem(Family f) {
    return kStems[static_cast<int>(f)];
}

namespace detail {

Keys<32> board_keys(bool faces) {
    Keys<32> a;
    for (int n = 0; n < dc::kSquares; ++n)
        a[n] = Key::mirrored(faces ? "Chess_close" + dc::square_digits(n) : numbered("chessID_", n));
    return a;
}

int mirror_base(std::span<const Key> keys) {
    const int first = keys.empty() ? -1 : keys[0].mirror();
    // Key i must sit at first + i, because the *_values() spans read the family as one array. A
    // gap throws during static initialisation, which ends the program before it can read a wrong
    // square.
    for (size_t i = 0; i < keys.size(); ++i)
        if (first < 0 || keys[i].mirror() != first + static_cast<int>(i))
            throw std::logic_error("the keys from " + keys[0].name() + " are not mirrored side by side");
    return first;
}

Keys<7> tally_keys(const char* stem) {
    Keys<7> a;
    for (int k = 1; k <= 7; ++k) a[k - 1] = Key::of(numbered(stem, k), kTally);
    return a;
}

template <size_t N>
Keys<N> numbered_keys(const char* stem, int first, bool mirrored) {
    Keys<N> a;
    for (size_t i = 0; i < N; ++i) {
        const std::string name = numbered(stem, first + static_cast<int>(i));
        a[i] = mirrored ? Key::mirrored(name) : Key::of(name);
    }
    return a;
}
// The template's body is in this file alone, so each table length used by the header needs its
// instantiation here or the program does not link.
template Keys<kPPaoKillEntries> numbered_keys<kPPaoKillEntries>(const char*, int, bool);
template Keys<kPPaoBaohuEntries> numbered_keys<kPPaoBaohuEntries>(const char*, int, bool);
template Keys<dc::kAttackerSlots> numbered_keys<dc::kAttackerSlots>(const char*, int, bool);
template Keys<kTKingEntries> numbered_keys<kTKingEntries>(const char*, int, bool);

Keys<kFamilies * kFamilyKeys> candidate_keys() {
    Keys<kFamilies * kFamilyKeys> a;
    // Can_Run (family 1), slot 2, entry 3 lands at 1 * 60 + 1 * 4 + 2 = 66 under the name
    // "Can_Run2_3".
    size_t at = 0;  // in the order of key::candidate's index
    for (const char* stem : kStems)
        for (int k = 1; k <= dc::kAttackerSlots; ++k)
            for (int i = 1; i <= dc::kListEntries; ++i)
                a[at++] =
                    Key::of(std::string(stem) + (k > 1 ? std::to_string(k) : "") + "_" + std::to_string(i));
    return a;
}

// Each kind gets five entries, used or not, so that a kind's keys start at (k - 1) * 5: kind 2,
// entry 3 is at 7.
Keys<kLocKeys> location_keys(const char* prefix) {
    Keys<kLocKeys> a;
    for (int k = dc::Jiang; k < dc::KIND_NB; ++k)
        for (int i = 1; i <= kLocEntries; ++i)
            a[(k - 1) * kLocEntries + i - 1] =
                Key::of(prefix + dc::kind_codes(dc::Kind(k)) + "_" + std::to_string(i));
    return a;
}

}  // namespace detail
}  // namespace key
