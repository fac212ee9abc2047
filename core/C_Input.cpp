/*
 * Taps and markers take separate paths here. A tap passes a turn check, goes to GP2_GM, then
 * lights a highlight that a delayed routine puts out. The last-move and ban displays read their
 * square from the store when called, so a changed key shows only after another call. All of it
 * relies on the lookups made in on_created.
 */
#include "core/C_Input.h"

#include <bit>

#include "core/GP2_GM.h"
#include "core/names.h"

void C_Input::on_created() {
    gm_btt_ct = engine().find_behaviour<GP2_GM>();
    if (!gm_btt_ct) log().warn("C_Input: no GP2_GM in the scene; taps on the board are ignored");
    for (int n = 0; n < dc::kSquares; ++n) {
        c[n] = find(dc::square_object_name(dc::SquareObject::Highlight, n));
        last_call_[n] = find(dc::square_object_name(dc::SquareObject::LastCall, n));
        stop_[n] = find(dc::square_object_name(dc::SquareObject::Stop, n));
    }
    Stop_Hand = find("Stop_Hand");
}

// nn must be 0 to 31, since it indexes c and picks a bit of highlit_.
void C_Input::Click_On_chess(int nn) {
    if (!gm_btt_ct || gm_btt_ct->GameOver || !gm_btt_ct->PlayerStatus) return;
    gm_btt_ct->Select_chess(nn);
    c[nn].set_active(true);
    highlit_ |= 1u << nn;
    start(BG_Chess());
}

plat::Routine C_Input::BG_Chess() {
    co_await plat::wait(0.1);
    // Clears every highlight lit so far: squares 3 and 5 (mask 0x28) go dark together, lowest bit
    // first.
    for (uint32_t lit = highlit_; lit != 0; lit &= lit - 1) c[std::countr_zero(lit)].set_active(false);
    highlit_ = 0;
}

void C_Input::light(const Markers& row, std::optional<int>& lit, int square) {
    const auto on_board = [](int n) { return n >= 0 && n < dc::kSquares; };
    if (!lit) {
        for (int n = 0; n < dc::kSquares; ++n) row[n].set_interactable(square == n);
    } else if (*lit != square) {
        // Either square may be off the board, meaning no marker, so each is checked before
        // indexing.
        if (on_board(*lit)) row[*lit].set_interactable(false);
        if (on_board(square)) row[square].set_interactable(true);
    }
    lit = square;
}

void C_Input::Show_Last_Hand() {
    light(last_call_, last_lit_, store().get_int(key::Last_Hand));
}

void C_Input::Show_Stop_Hand() {
    const int banned = store().get_int(key::Lookcode);
    Stop_Hand.set_active(banned != dc::kNone);
    light(stop_, stop_lit_, banned);
}

void C_Input::Ban_Chess_CT() {
    const int banned = store().get_int(key::Lookcode);
    if (banned >= 0 && banned < dc::kSquares && gm_btt_ct)
        gm_btt_ct->square_button(banned).set_interactable(false);
}
