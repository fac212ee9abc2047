/*
 * Builds a complete engine, scene and offscreen view for a test to change and look at. board_scene
 * lays out the objects, and the Board constructor registers two copies of that scene, loads one,
 * hooks its buttons and then creates the view. A test reaches objects by name through obj, alters
 * them directly, and draws or taps through the view. The geometry helpers serve both the layout
 * and the tests, so probes and taps follow the squares if these move.
 */
#pragma once
// A board scene of the window's own, laid out as the game's, with every style the window draws;
// its buttons record their clicks instead of running game operations.

#include <memory>
#include <string>
#include <vector>

#include "core/names.h"
#include "platform/backends/sdl/window.h"
#include "scenes/scenes.h"

namespace fixture {

// Four columns by eight rows, counted from the top left, for n from 0 to 31. Square 5 is column 1,
// row 1, at (210, 360); square 31 ends at (660, 1130).
inline plat::Rect square_rect(int n) {
    return {60.0f + 150 * (n % 4), 250.0f + 110 * (n / 4), 150, 110};
}

struct Point {
    float x, y;
};
inline Point centre(int n) {
    const plat::Rect r = square_rect(n);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The full-screen background comes first and the full-screen door last, with each piece listed
// between its square and its marker.
inline plat::SceneDef board_scene(const std::string& name) {
    using plat::Style;
    plat::SceneDef s;
    s.name = name;
    s.objects.push_back({.name = "bg", .rect = {0, 0, 720, 1280}, .image = true, .color = {40, 50, 60, 255}});
    for (int n = 0; n < 32; ++n)
        s.objects.push_back({.name = "sq" + dc::square_digits(n),
                             .rect = square_rect(n),
                             .style = Style::Cell,
                             .button = true,
                             .interactable = false});
    // Insets of 20 at the sides and 5 above and below leave 110 x 100 of a 150 x 110 square, so
    // its corners stay free for pixel probes.
    for (int n = 0; n < 32; ++n) {
        const plat::Rect r = square_rect(n);
        s.objects.push_back({.name = "pc" + dc::square_digits(n),
                             .rect = {r.x + 20, r.y + 5, 110, 100},
                             .style = Style::Token,
                             .image = true,
                             .sprite = "BackOff"});
    }
    // Markers cover the same rectangles as the squares. Both start non-interactable, so a test
    // chooses which of them is live.
    for (int n = 0; n < 32; ++n)
        s.objects.push_back({.name = "mk" + dc::square_digits(n),
                             .rect = square_rect(n),
                             .style = Style::Marker,
                             .button = true,
                             .interactable = false});
    s.objects.push_back({.name = "lamp",
                         .rect = {40, 120, 200, 70},
                         .style = Style::Lamp,
                         .button = true,
                         .text = true,
                         .text_value = "電腦"});
    s.objects.push_back({.name = "panel",
                         .rect = {60, 400, 600, 400},
                         .style = Style::Panel,
                         .active = false,
                         .text = true,
                         .text_value = "結果"});
    // The rectangle is in screen coordinates, not relative to the parent: it lies inside the
    // panel's 60 to 660 by 400 to 800.
    s.objects.push_back({.name = "ok",
                         .parent = "panel",
                         .rect = {260, 700, 200, 70},
                         .style = Style::Button,
                         .button = true,
                         .text = true,
                         .text_value = "確定"});
    s.objects.push_back({.name = "note",
                         .rect = {110, 600, 500, 120},
                         .style = Style::Panel,
                         .active = false,
                         .text = true,
                         .text_value = "玩家先手"});
    s.objects.push_back({.name = "door", .rect = {0, 0, 720, 1280}, .style = Style::Door, .animator = true});
    return s;
}

// An engine on the board scene (and a second one, "other", to load), drawn offscreen; every
// button's click is written to `clicks`.
struct Board {
    // Declared before the view that is built on it, so it is destroyed after the view.
    plat::Engine e;
    std::unique_ptr<plat::sdl::Offscreen> view;
    std::vector<std::string> clicks;

    explicit Board(plat::sdl::ScreenConfig cfg = {}) {
        e.set_looks(game::looks());  // the game's pieces and squares
        e.add_scene(board_scene("board"));
        e.add_scene(board_scene("other"));
        e.load_scene_now("board");
        record();
        view = std::make_unique<plat::sdl::Offscreen>(e, std::move(cfg));
    }
    // Hooks the buttons present at the time of the call, so it must follow a scene load; a second
    // call on the same objects would log each click twice. The handlers keep `this`, so the Board
    // must stay where it was built.
    void record() {
        for (plat::UiObject* o : e.objects())
            if (o->is_button) o->on_click.push_back([this, name = o->name()] { clicks.push_back(name); });
    }
    // Callers here use the result unchecked, so the name must exist in the loaded scene.
    plat::UiObject* obj(const std::string& name) { return e.find_quiet(name).get(); }
    bool tap(int square) { return view->tap(centre(square).x, centre(square).y); }
    void enable(const std::vector<std::string>& names, bool on = true) {
        for (const auto& n : names) obj(n)->interactable = on;
    }
    // Adds game-like behaviour to a button's click.
    template <class F>
    void on(const std::string& name, F f) {
        // Appended behind the recorder the constructor added, so the click is still logged.
        obj(name)->on_click.push_back(f);
    }
};

}  // namespace fixture
