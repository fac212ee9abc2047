// Laying the dealt codes onto the board keys, and drawing a square from its code.
#include "core/GP2_GM.h"
#include "core/pieces.h"

namespace {

constexpr plat::Color kOpaque{255, 255, 255, 255};
constexpr plat::Color kClear{0, 0, 0, 0};  // the empty square: nothing visible

}  // namespace

void GP2_GM::SetChess(const std::array<int, dc::kSquares>& code) {
    for (int n = 0; n < dc::kSquares; ++n) {
        chessSprite[n].set_active(true);
        if (get(key::chessclose) == 0) chessSprite[n].set_sprite(dc::kBackSprite);
        set(key::chessID(n), code[n]);
        log().info([&] { return key::chessID(n).name() + " =" + std::to_string(get(key::chessID(n))); });
        set(key::Chess_close(n), 0);
    }
}

void GP2_GM::Chess_Pic(int nn) {
    const int code = get(key::chessID(nn));
    // Codes without a sprite leave the picture as it is.
    const std::string_view sprite = dc::face_sprite(code);
    if (sprite.empty()) return;
    chessSprite[nn].set_sprite(sprite);
    chessSprite[nn].set_color(code == dc::kEmpty ? kClear : kOpaque);
}
