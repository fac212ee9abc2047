// Laying the dealt codes onto the board keys, and drawing a square from its code.
#include "core/GP2_GM.h"

namespace {

// Sprite of each piece code; codes without one leave the picture as it is.
constexpr std::array<const char*, 16> kSprite = {nullptr, "B1", "B2",  "B3",  "B4",  "B5",  "B6",  "B7",
                                                 "08",    "R9", "R10", "R11", "R12", "R13", "R14", "R15"};
constexpr plat::Color kOpaque{255, 255, 255, 255};
constexpr plat::Color kClear{0, 0, 0, 0};  // the empty square: nothing visible

}  // namespace

void GP2_GM::SetChess(const std::array<int, dc::kSquares>& code) {
    for (int n = 0; n < dc::kSquares; ++n) {
        chessSprite[n].set_active(true);
        if (get(key::chessclose) == 0) chessSprite[n].set_sprite("BackOff");
        set(key::chessID(n), code[n]);
        log().info(
            [&] { return "chessID_" + std::to_string(n) + " =" + std::to_string(get(key::chessID(n))); });
        set(key::Chess_close(n), 0);
    }
}

void GP2_GM::Chess_Pic(int nn) {
    const int code = get(key::chessID(nn));
    if (code < 1 || code >= static_cast<int>(kSprite.size())) return;
    chessSprite[nn].set_sprite(kSprite[code]);
    chessSprite[nn].set_color(code == dc::kEmpty ? kClear : kOpaque);
}
