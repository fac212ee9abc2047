#pragma once
// C_Input: the board input between the player's taps on the square buttons and the square actions,
// and the board's markers (last move, ban) and the banned square's button.
// `Click_On_chess(nn)` is "Click_On_chess<nn>".

#include <array>
#include <cstdint>
#include <optional>

#include "core/board.h"
#include "platform/engine/engine.h"

class GP2_GM;

class C_Input : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "C_Input";
    C_Input() : Behaviour(kClass) {}

    void on_created() override;

    GP2_GM* gm_btt_ct = nullptr;
    std::array<plat::ObjRef, dc::kSquares> c;  // click highlight of square n ("c_<n>")
    plat::ObjRef Stop_Hand;                    // shown while the player has a banned square

    // The tap on "chess<nn>". Taps are ignored while the computer is to move or the game is over:
    // only the player's own turn may reach the square action from here.
    void Click_On_chess(int nn);
    plat::Routine BG_Chess();
    void Show_Last_Hand();
    void Show_Stop_Hand();
    void Ban_Chess_CT();

private:
    using Markers = std::array<plat::ObjRef, dc::kSquares>;
    // Lights the marker of `square` in `row` (none when off the board) and puts out the others.
    // Only this writes the markers, so once a row is shown only the two that change are written;
    // `lit` is the square the row last showed, empty until the first showing.
    static void light(const Markers& row, std::optional<int>& lit, int square);

    // Markers, looked up once when the scene starts.
    Markers last_call_, stop_;
    std::optional<int> last_lit_, stop_lit_;
    // The click highlights that may be shown, a bit a square: all of them until BG_Chess first
    // puts them out, then those lit since (only this class shows them).
    uint32_t highlit_ = ~0u;
};
