#pragma once
// Every PrefStore key the game uses, declared once as a handle (interned at start from its exact
// name). Families are functions of their member number. Each subsystem keeps its scalar keys in its
// own section below.

#include <array>
#include <span>
#include <string>

#include "core/slots.h"
#include "platform/store/pref_store.h"

namespace key {

using plat::Key;

// The lengths of the lists the computer's turn keeps in the store: the flip-candidate list
// "TKing_1".."TKing_20", the player-cannon target list "P_Pao_Kill_1".."P_Pao_Kill_4" and its cover
// list "P_Pao_baohu_1".."P_Pao_baohu_10".
inline constexpr int kTKingEntries = 20;
inline constexpr int kPPaoKillEntries = 4;
inline constexpr int kPPaoBaohuEntries = 10;
// The piece-location entries of a kind ("B<k>_R<k+8>_<i>", "P_B<k>_R<k+8>_<i>"): the player's, one
// for each piece of the kind on a full side; the computer's, one for each attacker slot of the kind
// (entry i takes slot first_slot(kind) + i - 1), so its fifth soldier has none. Every kind has keys
// for the most entries any has.
constexpr int player_loc_entries(dc::Kind k) {
    return k < dc::KIND_NB ? dc::kPieceCount[k] : 0;
}
constexpr int com_loc_entries(dc::Kind k) {
    return dc::slots_of(k);
}
inline constexpr int kLocEntries = dc::kPieceCount[dc::Bing];
static_assert(player_loc_entries(dc::Jiang) == 1 && player_loc_entries(dc::Shi) == 2 &&
              player_loc_entries(dc::Bing) == kLocEntries && com_loc_entries(dc::Jiang) == 1 &&
              com_loc_entries(dc::Pao) == 2 && com_loc_entries(dc::Bing) == 4);

// The families are tables interned once at start; a lookup is an array access (the computer's
// turn makes thousands). A member number out of range gives an invalid key, which reads 0 and is
// never written. Only the accessors below read these tables.
namespace detail {
template <size_t N>
using Keys = std::array<Key, N>;
constexpr size_t kFamilies = 6;  // key::Family's members
constexpr size_t kFamilyKeys = dc::kAttackerSlots * dc::kListEntries;
constexpr size_t kLocKeys = (dc::KIND_NB - 1) * kLocEntries;
// The board's keys are mirrored (PrefStore::mirrored()), each family in square order.
Keys<32> board_keys(bool faces);
// The mirror position of a mirrored family's first key; its keys stand side by side from there.
int mirror_base(std::span<const Key> keys);
Keys<7> tally_keys(const char* stem);
Keys<kFamilies * kFamilyKeys> candidate_keys();
template <size_t N>
Keys<N> numbered_keys(const char* stem, int first, bool mirrored = false);
Keys<kLocKeys> location_keys(const char* prefix);
template <size_t N>
inline Key pick(const Keys<N>& t, int i) {
    return static_cast<unsigned>(i) < N ? t[i] : Key();
}
inline const Keys<32> kChessID = board_keys(false);
inline const Keys<32> kChessClose = board_keys(true);
inline const int kChessIDMirror = mirror_base(kChessID), kChessCloseMirror = mirror_base(kChessClose);
inline const Keys<7> kPlayBack = tally_keys("PlayBack"), kPlayRed = tally_keys("PlayRed"),
                     kComBack = tally_keys("ComBack"), kComRed = tally_keys("ComRed");
inline const Keys<kFamilies* kFamilyKeys> kCandidates = candidate_keys();
inline const Keys<dc::kAttackerSlots> kComAttCode = numbered_keys<dc::kAttackerSlots>("Com_AttCode_", 1);
inline const Keys<kTKingEntries> kTKing = numbered_keys<kTKingEntries>("TKing_", 1);
// The player-cannon lists are read at every landing test and piece section: mirrored.
inline const Keys<kPPaoKillEntries> kPPaoKill = numbered_keys<kPPaoKillEntries>("P_Pao_Kill_", 1, true);
inline const Keys<kPPaoBaohuEntries> kPPaoBaohu = numbered_keys<kPPaoBaohuEntries>("P_Pao_baohu_", 1, true);
inline const int kPPaoKillMirror = mirror_base(kPPaoKill), kPPaoBaohuMirror = mirror_base(kPPaoBaohu);
inline const Keys<kLocKeys> kComLoc = location_keys(""), kPlayerLoc = location_keys("P_");
}  // namespace detail

// ---- board (game core) ----
inline Key chessID(int n) {
    return detail::pick(detail::kChessID, n);
}  // "chessID_<n>", n 0..31
inline Key Chess_close(int n) {
    return detail::pick(detail::kChessClose, n);
}  // "Chess_close<nn>"

// ---- capture tallies, kind k 1..7 (ranged as kTally below) ----
inline Key PlayBack(int k) {
    return detail::pick(detail::kPlayBack, k - 1);
}
inline Key PlayRed(int k) {
    return detail::pick(detail::kPlayRed, k - 1);
}
inline Key ComBack(int k) {
    return detail::pick(detail::kComBack, k - 1);
}
inline Key ComRed(int k) {
    return detail::pick(detail::kComRed, k - 1);
}
// A tally family's seven keys, kind k at k - 1: the computer's captures or the player's, of the
// colour taken.
inline std::span<const Key, 7> tallies(bool computer, dc::Side taken) {
    if (computer) return taken == dc::Red ? detail::kComRed : detail::kComBack;
    return taken == dc::Red ? detail::kPlayRed : detail::kPlayBack;
}

// ---- computer player's blackboard ----
enum class Family : uint8_t { Att, Run, Move, TwoMove, KillDie, GoDie, FAMILY_NB };
static_assert(static_cast<size_t>(Family::FAMILY_NB) == detail::kFamilies);
const char* family_stem(Family f);  // "Can_Att", ...
// `<Family><slot>_<entry>`, slot 1..15 (slot 1 written without its number), entry 1..4.
inline Key candidate(Family f, int slot, int entry) {
    if (slot < 1 || slot > dc::kAttackerSlots || entry < 1 || entry > dc::kListEntries) return Key();
    return detail::kCandidates[static_cast<size_t>(f) * detail::kFamilyKeys +
                               static_cast<size_t>((slot - 1) * dc::kListEntries + (entry - 1))];
}
// The four entry keys of slot `slot`'s list (slot 1..15), entry 1 first.
inline std::span<const Key, dc::kListEntries> candidate_list(Family f, int slot) {
    return std::span<const Key, dc::kListEntries>(detail::kCandidates.data() +
                                                      static_cast<size_t>(f) * detail::kFamilyKeys +
                                                      static_cast<size_t>((slot - 1) * dc::kListEntries),
                                                  dc::kListEntries);
}
inline Key Com_AttCode(int slot) {
    return detail::pick(detail::kComAttCode, slot - 1);
}  // k 1..15
inline Key TKing(int i) {
    return detail::pick(detail::kTKing, i - 1);
}  // i 1..20
inline Key P_Pao_Kill(int i) {
    return detail::pick(detail::kPPaoKill, i - 1);
}  // i 1..4
inline Key P_Pao_baohu(int i) {
    return detail::pick(detail::kPPaoBaohu, i - 1);
}  // i 1..10
// Each list's keys, entry 1 first.
inline std::span<const Key, kTKingEntries> TKing_list() {
    return detail::kTKing;
}
inline std::span<const Key, kPPaoKillEntries> P_Pao_Kill_list() {
    return detail::kPPaoKill;
}
inline std::span<const Key, kPPaoBaohuEntries> P_Pao_baohu_list() {
    return detail::kPPaoBaohu;
}
// Piece-location keys of kind k (1..7), entry i (1..5): "B<k>_R<k+8>_<i>" for the computer's
// face-up pieces, "P_B<k>_R<k+8>_<i>" for the player's.
inline Key com_loc(int kind, int i) {
    return kind >= 1 && kind <= 7 && i >= 1 && i <= kLocEntries
               ? detail::kComLoc[(kind - 1) * kLocEntries + i - 1]
               : Key();
}
inline Key player_loc(int kind, int i) {
    return kind >= 1 && kind <= 7 && i >= 1 && i <= kLocEntries
               ? detail::kPlayerLoc[(kind - 1) * kLocEntries + i - 1]
               : Key();
}
// The piece-location keys of kind k (1..7) a side has (com_loc_entries, player_loc_entries), entry 1
// first: a kind's entries stand side by side in its side's table.
inline std::span<const Key> com_locs(dc::Kind kind) {
    return {detail::kComLoc.data() + static_cast<size_t>(kind - 1) * kLocEntries,
            static_cast<size_t>(com_loc_entries(kind))};
}
inline std::span<const Key> player_locs(dc::Kind kind) {
    return {detail::kPlayerLoc.data() + static_cast<size_t>(kind - 1) * kLocEntries,
            static_cast<size_t>(player_loc_entries(kind))};
}

// ---- the mirrored families, as the store's mirror holds them ----
// The integers of a mirrored family in key order: what get_int reads of each key, read as one array
// (PrefStore::mirrored()). The rules read the board through dc::BoardView, which reads these.
inline std::span<const int, 32> chessID_values(const plat::PrefStore& s) {
    return std::span<const int, 32>(s.mirrored() + detail::kChessIDMirror, 32);
}
inline std::span<const int, 32> Chess_close_values(const plat::PrefStore& s) {
    return std::span<const int, 32>(s.mirrored() + detail::kChessCloseMirror, 32);
}
inline std::span<const int, kPPaoKillEntries> P_Pao_Kill_values(const plat::PrefStore& s) {
    return std::span<const int, kPPaoKillEntries>(s.mirrored() + detail::kPPaoKillMirror, kPPaoKillEntries);
}
inline std::span<const int, kPPaoBaohuEntries> P_Pao_baohu_values(const plat::PrefStore& s) {
    return std::span<const int, kPPaoBaohuEntries>(s.mirrored() + detail::kPPaoBaohuMirror,
                                                   kPPaoBaohuEntries);
}

// A name with a decimal number appended, for the families above.
std::string numbered(const char* stem, int n);

// The ranges the stored counters and scores are read into and a script's `store` is held to: a
// hand-edited store or a scenario cannot make the game's arithmetic overflow. The game itself never
// comes near the top of a counter; a tally counts the pieces of one colour taken (at most a side's
// 16), a live score the value of a side's pieces still on the board. A counter (the score too) is
// held to its range at every write as well: one read at its top stays there as play adds to it.
inline constexpr int kStoredMax = 1'000'000'000;
inline constexpr plat::KeyRange kCounter{0, kStoredMax, true};
inline constexpr plat::KeyRange kTally{0, dc::kSquares / 2};
inline constexpr plat::KeyRange kLiveScore{0, dc::kFullSideValue};
// What the player keeps from game to game: named first when the store could not save it.
inline constexpr plat::KeyUse kProgress = plat::KeyUse::Progress;

// ---- game core ----
inline const Key chessclose = Key::of("chessclose");
inline const Key RedOrBack = Key::of("RedOrBack");
inline const Key Player_is_red_or_back = Key::of("Player_is_red_or_back");
inline const Key Com_is_red_or_back = Key::of("Com_is_red_or_back");
inline const Key On_ATT = Key::of("On_ATT");
inline const Key ATT_code = Key::of("ATT_code");
inline const Key Old_PL = Key::of("Old_PL");
inline const Key ComOnAtt = Key::of("ComOnAtt");
inline const Key DeatChess = Key::of("DeatChess");
inline const Key Last_Hand = Key::of("Last_Hand");
inline const Key Step_OnNow = Key::of("Step_OnNow", kCounter);
inline const Key Open_OnNow = Key::of("Open_OnNow", kCounter);
inline const Key KongBu8 = Key::of("KongBu8", kCounter);
inline const Key P_live_SC_IN = Key::of("P_live_SC_IN");
inline const Key Kill_sc_rc = Key::of("Kill_sc_rc");
inline const Key playerban = Key::of("playerban", kCounter);
inline const Key comban = Key::of("comban", kCounter);
inline const Key RC_Ban_P = Key::of("RC_Ban_P");
inline const Key RC_Ban_C = Key::of("RC_Ban_C");
inline const Key Lookcode = Key::of("Lookcode");
inline const Key Chess_Cant_Move = Key::of("Chess_Cant_Move");
inline const Key Last_Chess = Key::of("Last_Chess");
inline const Key Last_PL = Key::of("Last_PL");
inline const Key P_Last_Chess = Key::of("P_Last_Chess");
inline const Key P_Last_PL = Key::of("P_Last_PL");
inline const Key Winner = Key::of("Winner");

// ---- front end ----
inline const Key Player_SC = Key::of("Player_SC", kCounter, kProgress);  // floored at 0 by every rule
inline const Key P_LV_Now = Key::of("P_LV_Now", {0, 4}, kProgress);      // 0 before the menu first sets it
inline const Key ATT_POWER = Key::of("ATT_POWER", {0, 9});
inline const Key Test_Mode = Key::of("Test_Mode");
inline const Key Time_Lose = Key::of("Time_Lose", kCounter);
inline const Key RC_H_manyToplay = Key::of("RC_H_manyToplay", kCounter, kProgress);
inline const Key kongbu_bt_ct = Key::of("kongbu_bt_ct");
inline const Key mang_bt_ct = Key::of("mang_bt_ct");
inline const Key T_kongbu_bt_ct = Key::of("T_kongbu_bt_ct");
inline const Key T_mang_bt_ct = Key::of("T_mang_bt_ct");
inline const Key P_live_SC = Key::of("P_live_SC", kLiveScore);
inline const Key Com_live_SC = Key::of("Com_live_SC", kLiveScore);
inline const Key Win_RC = Key::of("Win_RC", kCounter, kProgress);
inline const Key lv_lock = Key::of("lv_lock");
inline const Key Ads_CanSkip_RC = Key::of("Ads_CanSkip_RC");
inline const Key ShowTheStar =
    Key::of("ShowTheStar", {-1, kStoredMax, true}, kProgress);  // -1: never ask again
inline const Key F_Time_P = Key::of("F_Time_P", kCounter, kProgress);
inline const Key F_Time_P_Kao = Key::of("F_Time_P_Kao", kCounter, kProgress);
inline const Key S_ct = Key::of("S_ct");  // text: "true" / "false", the menu music switch

// ---- computer turn driver ----
inline const Key Open_H_M_T = Key::of("Open_H_M_T", kCounter);  // the flip stage's tries, 0 after the tenth
inline const Key Pao_DG = Key::of("Pao_DG");

// ---- computer action layer and flip selection ----
inline const Key TKing_Open = Key::of("TKing_Open");

}  // namespace key
