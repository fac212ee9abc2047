// When the window draws and when it sleeps: a frame is drawn only when the model's picture changed,
// and the loop sleeps until the next timer unless something moves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/backends/sdl/frame_model.h"
#include "tests/window/fixture.h"

namespace {

using fixture::Board;
using plat::sdl::FramePacer;
using plat::sdl::FrameSnapshot;

// A snapshot of the board's screen after each engine frame.
struct Frames {
    // Declared before the snapshot because the constructor reads the board's screen for its first
    // take.
    Board b;
    FrameSnapshot snap;
    // This first take is the baseline; without it the first changed() would have no earlier
    // picture to compare with.
    Frames() { snap.take(b.view->screen(), 720, 1280); }
    // Runs one engine frame, then compares and stores in the same take. Each call therefore uses
    // up the change it reports, and a second call with nothing new returns false.
    bool changed(int w = 720, int h = 1280) {
        b.view->frame();
        return snap.take(b.view->screen(), w, h);
    }
};

// The cases share one board and build on each other, so their order matters: "the same text again"
// is unchanged only because the case before set that text, and the leaderboard must open before it
// can close.
TEST(FrameSnapshot, AFrameChangesOnlyWhenWhatItShowsChanges) {
    const struct {
        const char* what;
        std::function<void(Board&)> change;
        bool shows;
    } cases[] = {
        {"nothing", [](Board&) {}, false},
        {"a text", [](Board& b) { b.obj("lamp")->text = "玩家"; }, true},
        {"the same text again", [](Board& b) { b.obj("lamp")->text = "玩家"; }, false},
        {"an interactable state", [](Board& b) { b.obj("sq03")->interactable = true; }, true},
        {"a sprite", [](Board& b) { b.obj("pc05")->sprite = "R9"; }, true},
        {"a colour",
         [](Board& b) {
             b.obj("pc06")->color = {255, 255, 255, 0};
         },
         true},
        {"a shown panel", [](Board& b) { b.obj("note")->set_active(true); }, true},
        {"a hidden panel's text", [](Board& b) { b.obj("panel")->text = "又一局"; }, false},
        {"a slider", [](Board& b) { b.obj("bg")->is_slider = true; }, true},
        {"the banner",
         [](Board& b) {
             b.e.ads().initialize("0", true);
             b.e.ads().show_banner("banner");
         },
         true},
        {"the leaderboard screen", [](Board& b) { b.e.game_services().show_leaderboard_ui(); }, true},
        {"the leaderboard screen closed", [](Board& b) { b.e.game_services().close_leaderboard_ui(); }, true},
    };
    Frames f;
    for (const auto& c : cases) {
        c.change(f.b);
        EXPECT_EQ(f.changed(), c.shows) << c.what;
        EXPECT_FALSE(f.changed()) << c.what << ", a frame later";
    }
    EXPECT_TRUE(f.changed(900, 1280)) << "another output size";
    // The size is the same as in the last take, so only the invalidation can make the next one
    // report a change.
    f.snap.invalidate();
    EXPECT_TRUE(f.changed(900, 1280)) << "after the window was exposed";
}

TEST(FrameSnapshot, ATapThatSelectsShowsAtOnce) {
    Frames f;
    f.b.enable({"sq04"});
    f.b.on("sq04", [&f] { f.b.obj("sq04")->mark = plat::Mark::Selected; });  // as the game selects
    // Uses up the change made by enabling the square, so that the next take can report only the
    // press.
    EXPECT_TRUE(f.changed());
    // Press and release go straight to the screen, and the takes run without an engine frame
    // between them, so each input must show by itself.
    f.b.view->screen().press(fixture::centre(4).x, fixture::centre(4).y);
    EXPECT_TRUE(f.snap.take(f.b.view->screen(), 720, 1280)) << "the pressed button darkens";
    f.b.view->screen().release(fixture::centre(4).x, fixture::centre(4).y);
    f.b.view->screen().update();
    EXPECT_TRUE(f.snap.take(f.b.view->screen(), 720, 1280)) << "the selection's frame";
    EXPECT_FALSE(f.changed());
}

TEST(FrameSnapshot, TheDoorChangesEveryFrameWhileItMovesAndTheAdCountdownOnceASecond) {
    Frames f;
    f.b.e.settings().set_default("scenes.transition_time", "1");
    f.b.e.find_quiet("door").trigger("Start");
    int moving = 0, door_only = 0;
    for (int i = 0; i < 30; ++i) {
        moving += f.changed();
        // Describes the latest take, so it is read after changed(). Both counters add a bool, one
        // for each frame that qualifies.
        door_only += f.snap.door_only();
    }
    EXPECT_EQ(moving, 30) << "the door shuts over half a second";
    EXPECT_EQ(door_only, 30) << "and nothing else changes";
    f.snap.invalidate();
    EXPECT_TRUE(f.changed());
    EXPECT_FALSE(f.snap.door_only()) << "a lost picture is drawn whole";
    f.b.obj("lamp")->text = "玩家";
    EXPECT_TRUE(f.changed());
    EXPECT_FALSE(f.snap.door_only()) << "a step of the door with another change";
    // With the 32 frames already run since the trigger this makes 112, enough for the door to come
    // to rest before the check below.
    for (int i = 0; i < 80; ++i) f.changed();  // shut, then open again without a scene load
    EXPECT_FALSE(f.changed());

    f.b.e.ads().initialize("0", true);
    f.b.e.ads().set_duration(3);
    f.b.e.ads().show("video");
    int redraws = 0;
    // 185 frames: three seconds at 60 a second, and five more so that the end of the ad falls
    // inside the count.
    for (int i = 0; i < 3 * 60 + 5; ++i) redraws += f.changed();
    EXPECT_EQ(redraws, 4) << "the overlay, 2 and 1 seconds left, and its end";
}

// after_frame takes whether something moves and the seconds to the next timer; wait and step then
// take the seconds elapsed.
TEST(FramePacer, ItSleepsUntilTheNextTimerUnlessSomethingMoves) {
    FramePacer p(1.0 / 60);
    // The timer 5 s away has no say while something moves: wait(0.004) gives about 0.0127 s, and
    // 0.02 s, already past the pace, gives 0 rather than a negative wait.
    p.after_frame(true, 5.0);
    EXPECT_NEAR(p.wait(0.004), 1.0 / 60 - 0.004, 1e-9) << "moving: the display's pace";
    EXPECT_EQ(p.wait(0.02), 0);
    EXPECT_NEAR(p.step(0.5), FramePacer::kMaxStep, 1e-9) << "a stall is one short step";
    // At rest the longest step is the planned sleep plus one pace, about 0.7167 s here, so 0.7
    // passes whole and 3.0 is cut down to it.
    p.after_frame(false, 0.7);
    EXPECT_NEAR(p.wait(0.001), 0.699, 1e-9) << "at rest: until the timer";
    EXPECT_NEAR(p.step(0.7), 0.7, 1e-9) << "the clock keeps to real time over a sleep";
    EXPECT_NEAR(p.step(3.0), 0.7 + 1.0 / 60, 1e-9) << "a stall past the sleep: the sleep and one pace";
    // An infinite delay must not become an endless sleep, so the wait is capped at kMaxIdle.
    p.after_frame(false, INFINITY);
    EXPECT_EQ(p.wait(0), FramePacer::kMaxIdle) << "no timer: a check now and then";
    p.after_frame(false, -0.01);
    EXPECT_EQ(p.wait(0), 0) << "a timer overdue";
}

}  // namespace
