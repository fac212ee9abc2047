// What the window draws: the board's squares and sprites, and each style's lit and unlit looks.
#include <gtest/gtest.h>

#include <set>

#include "tests/window/fixture.h"
#include "tests/window/look.h"

namespace {

using fixture::Board;
using fixture::square_rect;
using look::Shows;

constexpr plat::Color kOpaque{255, 255, 255, 255};
// Zero alpha hides a piece whatever its sprite: R12 drawn in this colour reads as an empty square.
constexpr plat::Color kClear{0, 0, 0, 0};

TEST(Drawing, EverySquareShowsWhatItsPictureHolds) {
    Board b;
    ASSERT_TRUE(b.view->ok()) << b.view->error();
    // Sprite and colour decide the look together: R12 reads Empty with kClear, and the name
    // "nothing" reads Empty even at full opacity. Squares 0 and 31 are the two ends of the board.
    const struct {
        int square;
        const char* sprite;
        plat::Color color;
        Shows shows;
    } cases[] = {
        {0, "BackOff", kOpaque, Shows::Back},  {1, "R9", kOpaque, Shows::Red},
        {2, "B1", kOpaque, Shows::Black},      {3, "08", kClear, Shows::Empty},
        {4, "R15", kOpaque, Shows::Red},       {5, "B7", kOpaque, Shows::Black},
        {6, "R12", kClear, Shows::Empty},      {7, "", kOpaque, Shows::Empty},
        {8, "nothing", kOpaque, Shows::Empty}, {31, "B6", kOpaque, Shows::Black},
    };
    for (const auto& c : cases) {
        plat::UiObject* p = b.obj("pc" + dc::square_digits(c.square));
        p->sprite = c.sprite;
        p->color = c.color;
    }
    b.view->draw();
    // Remembers the squares the cases set, so that the loop below can pick out the untouched ones,
    // which must still show the BackOff sprite the fixture gives every piece.
    std::set<int> set;
    for (const auto& c : cases) {
        set.insert(c.square);
        EXPECT_EQ(look::name(look::square(*b.view, square_rect(c.square))), look::name(c.shows))
            << "square " << c.square << " with sprite \"" << c.sprite << "\"";
    }
    for (int n = 0; n < 32; ++n) {
        // The probe lies 8 units inside the square, while the piece starts 20 units in from the
        // left edge. For square 0 that is x = 68 against a piece from x = 80, so no sprite colours
        // it.
        const plat::Rect r = square_rect(n);
        // Every square is drawn, its corner clear of the piece.
        const plat::Color corner = b.view->pixel(static_cast<int>(r.x + 8), static_cast<int>(r.y + 8));
        EXPECT_TRUE(corner.r > 190 && corner.g > 150 && corner.b > 100 && corner.b < 200)
            << "square " << n << " corner " << look::str(corner);
        if (!set.count(n)) {
            EXPECT_EQ(look::square(*b.view, r), Shows::Back) << "square " << n;
        }
    }
}

// Puts one face on each of squares 0 to 13 and reduces each square's pixels to one hash. The set
// refuses a hash it already holds, so two faces drawn alike fail.
TEST(Drawing, TheFourteenFacesDiffer) {
    Board b;
    const char* faces[] = {"B1", "B2",  "B3",  "B4",  "B5",  "B6",  "B7",
                           "R9", "R10", "R11", "R12", "R13", "R14", "R15"};
    for (int n = 0; n < 14; ++n) b.obj("pc" + dc::square_digits(n))->sprite = faces[n];
    b.view->draw();
    std::set<uint64_t> seen;
    for (int n = 0; n < 14; ++n) {
        const plat::Rect r = square_rect(n);
        uint64_t h = 1469598103934665603ull;
        for (int y = static_cast<int>(r.y); y < r.y + r.h; ++y)
            for (int x = static_cast<int>(r.x); x < r.x + r.w; ++x) {
                const plat::Color c = b.view->pixel(x, y);
                // Packs the channels into 24 bits, red lowest and alpha left out, then mixes by
                // xor and multiply, so the order of the pixels counts as well as their colours.
                // The unsigned product wraps modulo 2^64.
                h = (h ^ (c.r | c.g << 8 | c.b << 16)) * 1099511628211ull;
            }
        EXPECT_TRUE(seen.insert(h).second) << faces[n] << " looks like another face";
    }
}

// Switches the two in opposite directions before a single redraw: the marker starts unlit and is
// lit, the lamp starts lit and is put out.
TEST(Drawing, MarkersAndLampsLightWhileInteractable) {
    Board b;
    // The square is emptied first because the fixture's BackOff piece would make the last check
    // read Back instead of Empty.
    b.obj("pc05")->sprite = "08";
    b.obj("pc05")->color = kClear;
    b.view->draw();
    // Square 5 starts at (210, 360), so the probe is (217, 367), left of the piece's area, which
    // begins at x = 230.
    const plat::Rect r = square_rect(5);
    const int cx = static_cast<int>(r.x + 7), cy = static_cast<int>(r.y + 7);  // inside a corner bracket
    const plat::Color unlit = b.view->pixel(cx, cy);
    const plat::Color lamp_on = b.view->pixel(140, 130);
    b.obj("mk05")->interactable = true;
    b.obj("lamp")->interactable = false;
    b.view->draw();
    EXPECT_FALSE(look::near(b.view->pixel(cx, cy), unlit)) << "the lit marker shows on its square";
    EXPECT_FALSE(look::near(b.view->pixel(140, 130), lamp_on)) << "the unlit lamp looks unlit";
    // The marker's brackets leave the square's middle to the piece.
    EXPECT_EQ(look::square(*b.view, r), Shows::Empty);
}

TEST(Drawing, PanelsAndTheirButtonsShowWithTheirParent) {
    Board b;
    b.view->draw();
    const plat::Color board = b.view->pixel(360, 500);
    // Only the panel is activated. Its child "ok" is never touched, so the button found at (300,
    // 735) shows through its parent's state.
    b.obj("panel")->set_active(true);
    b.view->draw();
    const plat::Color panel = b.view->pixel(360, 500);
    EXPECT_FALSE(look::near(panel, board));
    EXPECT_FALSE(look::near(b.view->pixel(300, 735), panel)) << "the panel's button is drawn on it";
}

// The scale is the smaller of w / 720 and h / 1280, and the space left over is split evenly. For
// 1000x1000 the scale is 1000 / 1280 = 0.78125, the scene is 562.5 wide, and each side bar is
// (1000 - 562.5) / 2 = 218.75.
TEST(Drawing, TheLogicalScreenIsLetterboxedIntoAnyOutput) {
    const struct {
        int w, h;
        float scale, ox, oy;
    } cases[] = {{720, 1280, 1, 0, 0},
                 {360, 640, 0.5f, 0, 0},
                 {1000, 1000, 0.78125f, 218.75f, 0},
                 {1080, 3000, 1.5f, 0, 540}};
    for (const auto& c : cases) {
        const auto v = plat::sdl::Viewport::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.ox, c.ox) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.oy, c.oy) << c.w << "x" << c.h;
        float lx = 0, ly = 0;
        // The centre of the logical screen must come back as (360, 640) from every output size,
        // within float rounding.
        EXPECT_TRUE(v.to_logical(c.ox + 360 * c.scale, c.oy + 640 * c.scale, lx, ly));
        EXPECT_NEAR(lx, 360, 1e-3);
        EXPECT_NEAR(ly, 640, 1e-3);
        if (c.ox > 0) {
            EXPECT_FALSE(v.to_logical(c.ox - 1, 500, lx, ly)) << "a point in the bars";
        }
    }
    // Drawn square: bars black at the sides, the scene between them.
    plat::Engine e;
    e.add_scene(fixture::board_scene("board"));
    e.load_scene_now("board");
    // With side bars of 218.75, x = 100 falls in the left bar and must be exactly black, while
    // (500, 500) is the middle of the scene.
    plat::sdl::Offscreen wide(e, {}, 1000, 1000);
    wide.draw();
    EXPECT_TRUE(look::near(wide.pixel(100, 500), {0, 0, 0, 255}, 0));
    EXPECT_FALSE(look::near(wide.pixel(500, 500), {0, 0, 0, 255}, 10));
}

// What a game draws in ever new sizes keeps no texture of each: a rectangle, opaque or see-through,
// in 200 sizes, and the dim layer under a panel over them.
TEST(Drawing, RectanglesOfEveryNewSizeKeepNoTextureOfTheirOwn) {
    fixture::Board b;
    b.obj("panel")->set_active(true);
    plat::UiObject* bg = b.obj("bg");
    b.view->draw();
    // Counted after a draw with the panel already up, so textures needed by the unchanged scene
    // are not blamed on the loop.
    const size_t kept = b.view->cached_textures();
    for (int n = 0; n < 200; ++n) {
        // Every step changes both width and height, and both stay positive: at n = 199 the
        // rectangle is still 123 x 285.
        bg->rect = {static_cast<float>(n), 3.0f * n, 720.0f - 3 * n, 1280.0f - 5 * n};
        bg->color = {40, 50, 60, static_cast<uint8_t>(n % 2 ? 255 : 128)};
        b.view->draw();
    }
    EXPECT_EQ(b.view->cached_textures(), kept + 1) << "one tile of the see-through colour";
}

}  // namespace
