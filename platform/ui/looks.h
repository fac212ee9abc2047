#pragma once
// What the game tells the window about the looks that are its own: the picture each sprite name
// stands for, the colours of the board's cells, its door and the characters its font must have. The
// window draws what it is told; a sprite name it was not told of draws nothing, and a door without a
// trigger never moves. Headless ignores them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ui.h"

namespace plat {

struct SpriteLook {
    enum class Kind : uint8_t {
        Blank,  // nothing
        Glyph,  // a disc bearing a character
        Back,   // a disc with rings and no character
    };
    std::string name;
    Kind kind = Kind::Blank;
    char32_t glyph = 0;  // Glyph: the character
    Color face, edge;    // the disc's face, shaded towards its edge
    Color ink;           // the character and the inner ring; a Back's rings
};

// The door (Style::Door): given its trigger it shuts over the first half of the transition time,
// stays shut until the next scene is loaded (or the time has passed without one), then opens over
// the other half. The time is the setting's, or `time` when there is no such setting.
struct DoorLook {
    std::string trigger;
    std::string time_setting;
    double time = 0;
};

struct Looks {
    std::vector<SpriteLook> sprites;
    Color cell{200, 200, 200, 255};  // Style::Cell's fill, unless the object has a colour
    Color cell_line{90, 90, 90, 255};
    DoorLook door;
    // The font is a face that has every one of these; without one, the nearest face and a warning.
    std::u32string characters;

    const SpriteLook* sprite(std::string_view name) const {
        for (const SpriteLook& s : sprites)
            if (s.name == name) return &s;
        return nullptr;
    }
};

}  // namespace plat
