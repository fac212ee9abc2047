// The game screen's small layout read back from its picture at the smallest window, the logical
// size and the default windows of common screens: each tally count beside its own picture and
// clear of the next, and the score panel's labels and numbers inside its border.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/names.h"
#include "platform/backends/sdl/window_place.h"
#include "scenes/scenes.h"
#include "tests/window/look.h"

namespace {

struct Size {
    int w, h;
};

std::vector<Size> sizes() {
    std::vector<Size> out = {{364, 648}, {720, 1280}};
    for (const plat::sdl::WindowPlace& work : {plat::sdl::WindowPlace{0, 27, 1280, 693},
                                               {0, 0, 1366, 728},
                                               {0, 0, 1920, 1040},
                                               {0, 0, 1080, 1880}}) {
        const plat::sdl::WindowPlace p = plat::sdl::largest_place(work, {0, 0, 32, 0});
        out.push_back({p.w, p.h});
    }
    return out;
}

struct Screen {
    plat::Engine e;
    std::unique_ptr<plat::sdl::Offscreen> view;
    plat::sdl::Viewport vp;
    explicit Screen(Size s) {
        game::install(e, plat::HostOptions{.seed = 1});
        e.load_scene_now(game::game_scene(e));
        view = std::make_unique<plat::sdl::Offscreen>(e, plat::sdl::ScreenConfig{}, s.w, s.h);
        vp = plat::sdl::Viewport::fit(s.w, s.h);
        view->advance(2.5);  // past the start banner
        view->draw();
    }
    const plat::UiObject& obj(const std::string& name) { return *e.find_quiet(name).get(); }
    float px_x(float lx) const { return vp.ox + lx * vp.scale; }
    float px_y(float ly) const { return vp.oy + ly * vp.scale; }
};

// The pixels of a drawn text that carry its ink: its bounding box in output pixels.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool empty() const { return x1 < 0; }
};
Box ink_of(const plat::sdl::Offscreen& v, int x, int y, int w, int h, plat::Color ink) {
    Box b;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (look::near(v.pixel(px, py), {ink.r, ink.g, ink.b, 255}, 70)) {
                b.x0 = std::min(b.x0, px), b.y0 = std::min(b.y0, py);
                b.x1 = std::max(b.x1, px), b.y1 = std::max(b.y1, py);
            }
    return b;
}

// A count's digit starts at its picture's edge, and a wider gap keeps it from the next picture.
TEST(Layout, EachTallyCountSitsBesideItsOwnPictureAndClearOfTheNext) {
    for (const Size& size : sizes()) {
        Screen s(size);
        const std::string at = std::to_string(size.w) + "x" + std::to_string(size.h);
        for (const dc::Captor who : {dc::Captor::Com, dc::Captor::Player})
            for (const dc::Side colour : {dc::Black, dc::Red})
                for (int k = dc::Shi; k < dc::Bing; ++k) {
                    const plat::UiObject& picture = s.obj(dc::tally_name(who, colour, k));
                    const plat::UiObject& next = s.obj(dc::tally_name(who, colour, k + 1));
                    // The count is the text that lies on the tally's button.
                    const plat::UiObject* count = nullptr;
                    for (const plat::UiObject* o : s.e.objects())
                        if (o->parent() == &picture && o->is_text) count = o;
                    ASSERT_NE(count, nullptr) << picture.name();
                    const plat::Rect& c = count->rect;
                    const int x = static_cast<int>(s.px_x(c.x)), y = static_cast<int>(s.px_y(c.y));
                    const Box ink = ink_of(*s.view, x, y, static_cast<int>(std::ceil(c.w * s.vp.scale)) + 1,
                                           static_cast<int>(std::ceil(c.h * s.vp.scale)), count->text_color);
                    ASSERT_FALSE(ink.empty()) << at << " " << count->name();
                    // A picture is a disc as wide as its box.
                    const float own_edge = s.px_x(picture.rect.x + picture.rect.w);
                    const float next_edge = s.px_x(next.rect.x);
                    const float own_gap = ink.x0 - own_edge, next_gap = next_edge - (ink.x1 + 1);
                    EXPECT_LE(own_gap, 2 * s.vp.scale + 1)
                        << at << " " << count->name() << ": by its picture";
                    EXPECT_GE(next_gap, 4 * s.vp.scale)
                        << at << " " << count->name() << ": clear of the next";
                    EXPECT_GE(next_gap, 2 * std::max(0.0f, own_gap) + 2) << at << " " << count->name();
                }
    }
}

// Every label and number of the score panel keeps a margin inside its border, at its rounded
// corners too.
TEST(Layout, TheScorePanelsTextsKeepAMarginInsideItsBorder) {
    for (const Size& size : sizes()) {
        Screen s(size);
        const std::string at = std::to_string(size.w) + "x" + std::to_string(size.h);
        const plat::Rect p = s.obj("in_game_panel").rect;
        // The painter's panel: a border of 3 units, a corner radius of 22.
        const float border = std::max(1.0f, std::round(3 * s.vp.scale)), radius = 22 * s.vp.scale;
        const float margin = std::max(2.0f, 3 * s.vp.scale);
        const float x0 = s.px_x(p.x), y0 = s.px_y(p.y), x1 = s.px_x(p.x + p.w), y1 = s.px_y(p.y + p.h);
        int checked = 0;
        for (const auto& t : s.view->drawn_texts()) {
            if (t.x < x0 || t.y < y0 || t.x + t.w > x1 + 1 || t.y + t.h > y1 + 1) continue;
            const Box ink = ink_of(*s.view, t.x, t.y, t.w, t.h, t.color);
            if (ink.empty()) continue;
            ++checked;
            const float inner = border + margin;
            EXPECT_GE(ink.x0, x0 + inner) << at << " \"" << t.text << "\" left";
            EXPECT_GE(ink.y0, y0 + inner) << at << " \"" << t.text << "\" top";
            EXPECT_LE(ink.x1 + 1, x1 - inner) << at << " \"" << t.text << "\" right";
            EXPECT_LE(ink.y1 + 1, y1 - inner) << at << " \"" << t.text << "\" bottom";
            // Near a corner the ink keeps inside the rounded border as well.
            for (const float cx : {x0 + radius, x1 - radius})
                for (const float cy : {y0 + radius, y1 - radius})
                    for (const int px : {ink.x0, ink.x1 + 1})
                        for (const int py : {ink.y0, ink.y1 + 1}) {
                            const bool in_corner =
                                (px < cx) == (cx < x0 + radius + 1) && (py < cy) == (cy < y0 + radius + 1);
                            if (!in_corner) continue;
                            EXPECT_LE(std::hypot(px - cx, py - cy), radius - inner)
                                << at << " \"" << t.text << "\" at a corner";
                        }
        }
        EXPECT_GE(checked, 9) << at << ": the panel's texts were found";
    }
}

}  // namespace
