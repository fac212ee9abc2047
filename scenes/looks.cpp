// The game's own looks, told to the window: the pieces' discs and the characters they bear, the
// board's squares and the door.
#include "core/pieces.h"
#include "frontend/door.h"
#include "scenes/frontend_shared.h"
#include "scenes/scenes.h"

namespace game {

namespace {

constexpr plat::Color kIvory{248, 236, 208, 255};
constexpr plat::Color kIvoryEdge{226, 204, 160, 255};
constexpr plat::Color kBlackInk{28, 28, 30, 255};
constexpr plat::Color kRedInk{180, 32, 28, 255};
constexpr plat::Color kBackFace{38, 108, 100, 255};
constexpr plat::Color kBackEdge{22, 72, 68, 255};
constexpr plat::Color kGold{214, 178, 84, 255};
constexpr plat::Color kSquare{228, 190, 128, 255};
constexpr plat::Color kSquareLine{128, 86, 48, 255};

}  // namespace

plat::Looks looks() {
    using Kind = plat::SpriteLook::Kind;
    plat::Looks l;
    for (int code = 0; code < static_cast<int>(dc::kPieceFaces.size()); ++code) {
        const dc::PieceFace& f = dc::kPieceFaces[static_cast<size_t>(code)];
        if (f.sprite.empty()) continue;
        // A face with the pieces' characters has every other text of the game too.
        if (f.glyph) l.characters.push_back(f.glyph);
        l.sprites.push_back({.name = std::string(f.sprite),
                             .kind = f.glyph ? Kind::Glyph : Kind::Blank,
                             .glyph = f.glyph,
                             .face = kIvory,
                             .edge = kIvoryEdge,
                             .ink = dc::side_of(code) == dc::Red ? kRedInk : kBlackInk});
    }
    l.sprites.push_back({.name = std::string(dc::kBackSprite),
                         .kind = Kind::Back,
                         .face = kBackFace,
                         .edge = kBackEdge,
                         .ink = kGold});
    l.cell = kSquare;
    l.cell_line = kSquareLine;
    l.door = {.trigger = std::string(fe::kDoorTrigger),
              .time_setting = std::string(kTransitionTimeSetting),
              .time = fe::kTransitionTime};
    return l;
}

}  // namespace game
