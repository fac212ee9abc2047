#pragma once
// Reading a drawing back: what a board square shows, from its pixels.

#include <string>

#include "platform/backends/sdl/window.h"

namespace look {

enum class Shows { Empty, Back, Black, Red };

inline const char* name(Shows s) {
    switch (s) {
        case Shows::Empty:
            return "empty";
        case Shows::Back:
            return "face-down back";
        case Shows::Black:
            return "black piece";
        case Shows::Red:
            return "red piece";
    }
    return "?";
}

// Counts colours in the disc a square's piece would cover: the back's teal face, the face-up
// pieces' ivory, and the ink of their characters.
inline Shows square(const plat::sdl::Offscreen& v, const plat::Rect& r) {
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2, rad = std::min(r.w, r.h) * 0.32f;
    int all = 0, teal = 0, ivory = 0, red = 0, dark = 0;
    for (int y = static_cast<int>(cy - rad); y <= static_cast<int>(cy + rad); ++y)
        for (int x = static_cast<int>(cx - rad); x <= static_cast<int>(cx + rad); ++x) {
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > rad * rad) continue;
            const plat::Color c = v.pixel(x, y);
            ++all;
            if (c.g > c.r + 30 && c.b > c.r + 20) ++teal;
            if (c.r > 225 && c.g > 210 && c.b > 170) ++ivory;
            if (c.r > 130 && c.g < 90 && c.b < 90) ++red;
            if (c.r < 80 && c.g < 80 && c.b < 80) ++dark;
        }
    if (teal * 2 > all) return Shows::Back;
    if (ivory * 5 > all) return red > dark ? Shows::Red : Shows::Black;
    return Shows::Empty;
}

inline bool near(plat::Color a, plat::Color b, int tol = 24) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tol && d(a.g, b.g) <= tol && d(a.b, b.b) <= tol;
}

inline std::string str(plat::Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

}  // namespace look
