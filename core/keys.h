#pragma once
// Every PrefStore key the game uses, declared once as a handle (interned at start from its exact
// name). Families are functions of their member number. Each subsystem keeps its scalar keys in its
// own section below.

#include <string>

#include "platform/store/pref_store.h"

namespace key {

using plat::Key;

// ---- board (game core) ----
Key chessID(int n);      // "chessID_<n>", n 0..31
Key Chess_close(int n);  // "Chess_close<nn>", n 0..31

// ---- capture tallies, kind k 1..7 ----
Key PlayBack(int k);
Key PlayRed(int k);
Key ComBack(int k);
Key ComRed(int k);

// ---- computer player's blackboard ----
enum class Family : uint8_t { Att, Run, Move, TwoMove, KillDie, GoDie, FAMILY_NB };
// `<Family><slot>_<entry>`, slot 1..15 (slot 1 written without its number), entry 1..4.
Key candidate(Family f, int slot, int entry);
const char* family_stem(Family f);  // "Can_Att", ...
Key Com_AttCode(int slot);          // "Com_AttCode_<k>", k 1..15
Key TKing(int i);                   // "TKing_<i>", i 1..20
Key P_Pao_Kill(int i);              // "P_Pao_Kill_<i>", i 1..4
Key P_Pao_baohu(int i);             // "P_Pao_baohu_<i>", i 1..10
// Piece-location keys of kind k (1..7), entry i (1..5): "B<k>_R<k+8>_<i>" for the computer's
// face-up pieces, "P_B<k>_R<k+8>_<i>" for the player's.
Key com_loc(int kind, int i);
Key player_loc(int kind, int i);

// A name with a decimal number appended, for the families above.
std::string numbered(const char* stem, int n);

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
inline const Key Step_OnNow = Key::of("Step_OnNow");
inline const Key Open_OnNow = Key::of("Open_OnNow");
inline const Key KongBu8 = Key::of("KongBu8");
inline const Key P_live_SC_IN = Key::of("P_live_SC_IN");
inline const Key Kill_sc_rc = Key::of("Kill_sc_rc");
inline const Key playerban = Key::of("playerban");
inline const Key comban = Key::of("comban");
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
inline const Key Player_SC = Key::of("Player_SC");
inline const Key P_LV_Now = Key::of("P_LV_Now");
inline const Key ATT_POWER = Key::of("ATT_POWER");
inline const Key Test_Mode = Key::of("Test_Mode");
inline const Key Time_Lose = Key::of("Time_Lose");
inline const Key RC_H_manyToplay = Key::of("RC_H_manyToplay");
inline const Key kongbu_bt_ct = Key::of("kongbu_bt_ct");
inline const Key mang_bt_ct = Key::of("mang_bt_ct");
inline const Key T_kongbu_bt_ct = Key::of("T_kongbu_bt_ct");
inline const Key T_mang_bt_ct = Key::of("T_mang_bt_ct");
inline const Key P_live_SC = Key::of("P_live_SC");
inline const Key Com_live_SC = Key::of("Com_live_SC");

// ---- computer turn driver ----
inline const Key Open_H_M_T = Key::of("Open_H_M_T");
inline const Key Pao_DG = Key::of("Pao_DG");

// ---- computer action layer and flip selection ----
inline const Key TKing_Open = Key::of("TKing_Open");

// ---- candidate recorders ----

// ---- evaluators ----

// ---- knowing flips, big-piece captures, end game ----

}  // namespace key
