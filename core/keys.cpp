#include "core/keys.h"

#include <array>
#include <cstdio>

namespace key {

std::string numbered(const char* stem, int n) { return std::string(stem) + std::to_string(n); }

namespace {

// A family of handles numbered first..last, interned once from name(n).
template <int First, int Last, class Name>
const std::array<Key, Last - First + 1>& table(Name name) {
    static const std::array<Key, Last - First + 1> t = [&] {
        std::array<Key, Last - First + 1> a;
        for (int n = First; n <= Last; ++n) a[n - First] = Key::of(name(n));
        return a;
    }();
    return t;
}

Key at(const auto& t, int first, int n) {
    const int i = n - first;
    return i >= 0 && i < static_cast<int>(t.size()) ? t[i] : Key();
}

constexpr const char* kStems[] = {"Can_Att", "Can_Run", "Can_Move", "Can_TwoMove", "Can_KillDie", "Can_GoDie"};

}  // namespace

Key chessID(int n) { return at(table<0, 31>([](int i) { return numbered("chessID_", i); }), 0, n); }

Key Chess_close(int n) {
    return at(table<0, 31>([](int i) {
                  char buf[24];
                  std::snprintf(buf, sizeof buf, "Chess_close%02d", i);
                  return std::string(buf);
              }),
              0, n);
}

Key PlayBack(int k) { return at(table<1, 7>([](int i) { return numbered("PlayBack", i); }), 1, k); }
Key PlayRed(int k) { return at(table<1, 7>([](int i) { return numbered("PlayRed", i); }), 1, k); }
Key ComBack(int k) { return at(table<1, 7>([](int i) { return numbered("ComBack", i); }), 1, k); }
Key ComRed(int k) { return at(table<1, 7>([](int i) { return numbered("ComRed", i); }), 1, k); }

const char* family_stem(Family f) { return kStems[static_cast<int>(f)]; }

Key candidate(Family f, int slot, int entry) {
    // [family][slot 1..15][entry 1..4]
    static const auto t = [] {
        std::array<std::array<std::array<Key, 4>, 15>, static_cast<int>(Family::FAMILY_NB)> a;
        for (int fam = 0; fam < static_cast<int>(Family::FAMILY_NB); ++fam)
            for (int k = 1; k <= 15; ++k)
                for (int i = 1; i <= 4; ++i) {
                    std::string name = kStems[fam];
                    if (k > 1) name += std::to_string(k);
                    name += "_" + std::to_string(i);
                    a[fam][k - 1][i - 1] = Key::of(name);
                }
        return a;
    }();
    if (slot < 1 || slot > 15 || entry < 1 || entry > 4) return Key();
    return t[static_cast<int>(f)][slot - 1][entry - 1];
}

Key Com_AttCode(int slot) { return at(table<1, 15>([](int i) { return numbered("Com_AttCode_", i); }), 1, slot); }
Key TKing(int i) { return at(table<1, 20>([](int n) { return numbered("TKing_", n); }), 1, i); }
Key P_Pao_Kill(int i) { return at(table<1, 4>([](int n) { return numbered("P_Pao_Kill_", n); }), 1, i); }
Key P_Pao_baohu(int i) { return at(table<1, 10>([](int n) { return numbered("P_Pao_baohu_", n); }), 1, i); }

namespace {
std::string loc_name(const char* prefix, int kind, int i) {
    return std::string(prefix) + "B" + std::to_string(kind) + "_R" + std::to_string(kind + 8) + "_" + std::to_string(i);
}
const std::array<std::array<Key, 5>, 7>& loc_table(bool player) {
    static const auto make = [](const char* prefix) {
        std::array<std::array<Key, 5>, 7> a;
        for (int k = 1; k <= 7; ++k)
            for (int i = 1; i <= 5; ++i) a[k - 1][i - 1] = Key::of(loc_name(prefix, k, i));
        return a;
    };
    static const auto com = make("");
    static const auto ply = make("P_");
    return player ? ply : com;
}
}  // namespace

Key com_loc(int kind, int i) {
    if (kind < 1 || kind > 7 || i < 1 || i > 5) return Key();
    return loc_table(false)[kind - 1][i - 1];
}
Key player_loc(int kind, int i) {
    if (kind < 1 || kind > 7 || i < 1 || i > 5) return Key();
    return loc_table(true)[kind - 1][i - 1];
}

}  // namespace key
