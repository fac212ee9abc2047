#pragma once
// Names of the game scene's per-square objects, built once: the square buttons "chess<nn>", the piece
// pictures "chessSprite<nn>", the markers "Last_Call_<n>" and "Stop_<n>", the click highlights "c_<n>".

#include <array>
#include <string>
#include <string_view>

#include "core/board.h"

namespace dc {

// The word of each kind in member names ("Ma_Att_<m>", "RunKill_RC_Ma_<m>", "Ma_Help_Open").
inline constexpr std::array<std::string_view, KIND_NB> kKindWords = {"",    "Jiang", "Shi", "Xiang",
                                                                     "Che", "Ma",    "Pao", "Bing"};
inline std::string_view kind_word(Kind k) {
    return k < KIND_NB ? kKindWords[k] : std::string_view();
}

// A kind's two codes as the names of its type scan, its scan flag and its piece-location keys write
// them: "B<black code>_R<red code>" ("B4_R12", the chariots': "Check_B4_R12", "P_B4_R12_1").
std::string kind_codes(Kind k);

// Square n's number as the per-square names write it, two digits ("07" in "chess07" and
// "Select_chess07"); n must be 0..31.
const std::string& square_digits(int n);

enum class SquareObject : uint8_t { Button, Sprite, LastCall, Stop, Highlight, SQUARE_OBJECT_NB };

// The name of square n's object of that kind; n must be 0..31.
const std::string& square_object_name(SquareObject what, int n);

inline const std::string& square_button_name(int n) {
    return square_object_name(SquareObject::Button, n);
}

// The capture tally of a group: who captured ("Play" / "Com") and the captured colour ("Back" /
// "Red"), kind 1..7; the tally button bears the key's name ("ComRed4").
enum class Captor : uint8_t { Player, Com, CAPTOR_NB };
const std::string& tally_name(Captor who, Side captured, int kind);

}  // namespace dc
