#pragma once
// Taps on the game's window on a display of the test's own, as the pointer does: the window's size
// from the display, the logical screen letterboxed into it.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/backends/sdl/view_state.h"
#include "platform/engine/engine.h"
#include "scenes/scenes.h"
#include "tests/window/app_run.h"

namespace window_taps {

// The logical rectangle of the object `name` of the scene `scene` names.
inline plat::Rect rect_of(std::string (*scene)(const plat::Engine&), const std::string& name) {
    plat::Engine e;
    game::install(e, {});
    e.load_scene_now(scene(e));
    return e.find_quiet(name).get()->rect;
}

// Taps the centre of the logical rectangle `r` in the game's window on `x`'s display.
inline bool tap(const app_run::Xvfb& x, const plat::Rect& r) {
    const std::string on = "DISPLAY=" + x.display() + " ";
    const std::string window =
        "$(" + on + "timeout 20 xdotool search --sync --onlyvisible --name darkchess | head -n 1)";
    const std::string size_cmd = on + "xdotool getwindowgeometry --shell " + window;
    std::unique_ptr<FILE, int (*)(FILE*)> size(popen(size_cmd.c_str(), "r"), pclose);
    int w = 0, h = 0;
    char line[128];
    while (size && std::fgets(line, sizeof line, size.get())) {
        std::sscanf(line, "WIDTH=%d", &w);
        std::sscanf(line, "HEIGHT=%d", &h);
    }
    if (w <= 0 || h <= 0) return false;
    const plat::sdl::Viewport v = plat::sdl::Viewport::fit(w, h);
    const int px = static_cast<int>(v.ox + (r.x + r.w / 2) * v.scale),
              py = static_cast<int>(v.oy + (r.y + r.h / 2) * v.scale);
    const std::string tap = on + "xdotool mousemove --window " + window + " " + std::to_string(px) + " " +
                            std::to_string(py) + " click 1";
    return std::system(tap.c_str()) == 0;
}

}  // namespace window_taps
