// The real window on an Xvfb display of the test's own. Its clock: what a tap starts begins at
// the tap, however long the loop rested before it, and the loop keeps to its frame pace while a
// roll moves. The taps are pointer events queued from another thread while the loop sleeps, as
// the display's own input comes, or while the loop is kept past its wait; what the window shows is
// read back from its presented picture. Its start without an audio device, said once.
//
// The times are the game's own: of what the clock shows between a tap (or the start of a roll)
// and a frame, the seconds the kernel kept the loop, the tap's thread or the X server off a CPU
// while they could run (their run-queue wait, tests/support/run_queue.h) where that can have made
// the frame late (Frames) are the machine's, never more than the interval they fall in, and a bound
// on lateness holds for what is left; a bound on earliness holds for the clock, which a busy
// machine only makes later. Each bound says what it took out of its own interval and the slack left,
// pass or fail (run_queue::says). On a quiet machine that wait is a few milliseconds; a loop
// that sleeps past its due time waits on no run queue meanwhile, and is as late as it ever was.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/GP2_GM.h"
#include "core/keys.h"
#include "frontend/Score_RC.h"
#include "platform/backends/sdl/frame_model.h"
#include "platform/backends/sdl/window.h"
#include "scenes/scenes.h"
#include "tests/support/run_queue.h"
#include "tests/window/look.h"
#include "tests/window/xvfb.h"

namespace {

using Clock = std::chrono::steady_clock;
using plat::sdl::WindowPicture;

double since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// The game's window on the test's display, until the probe says stop (or 15 s pass).
class WindowRun {
public:
    explicit WindowRun(const xvfb::Display& d, plat::HostOptions host = {.seed = 1}) : server_(d.pid()) {
        unsetenv("SDL_VIDEODRIVER");
        setenv("DISPLAY", d.name().c_str(), 1);
        // An offscreen picture made earlier in this process leaves its driver asked for.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        game::install(e, host);            // seed 1: the player moves first
        e.store().set_int("F_Time_P", 1);  // no first-visit panels
        e.store().set_int("F_Time_P_Kao", 1);
    }
    ~WindowRun() {
        if (tapper_.joinable()) tapper_.join();
    }

    // Runs `scene` in the window; `probe` sees every frame.
    void run(const std::string& scene, const std::function<bool(const WindowPicture&)>& probe) {
        loop_ = "/proc/self/task/" + std::to_string(gettid());
        started_ = Clock::now();
        const int rc = plat::sdl::run_window(
            e, {}, scene, [&](const WindowPicture& w) { return since(started_) < 15 && probe(w); });
        ASSERT_EQ(rc, 0) << "the window opened";
    }

    // Runs `scene`, taps the centre of `object` `after` seconds in, and shows every frame after the
    // tap to `watch`, with the seconds since the tap and, of them, those the machine kept the run
    // off a CPU (from a sample taken at the tap), until it says stop.
    void tap_and_watch(const std::string& scene, const std::string& object, double after,
                       const std::function<bool(const WindowPicture&, double, double)>& watch) {
        bool planned = false;
        run(scene, [&](const WindowPicture& w) {
            if (!planned) {
                planned = true;
                tap_later(w, e.find_quiet(object).get()->rect, after);
                return true;
            }
            if (!tapped()) return true;
            return watch(w, since_tap(), kept_off() - kept_at_tap_);
        });
    }

    // Runs `scene`; in the first frame 2.5 s in, queues a tap on `object` and keeps the loop from
    // its wait for longer than any rest (FramePacer::kMaxIdle), as a busy machine may; shows every
    // frame after to `watch`, with the seconds since the loop came back and, of them, those the
    // machine kept the run off a CPU, until it says stop.
    void late_tap_and_watch(const std::string& scene, const std::string& object,
                            const std::function<bool(const WindowPicture&, double, double)>& watch) {
        bool tapped = false;
        Clock::time_point back;
        double kept_at_back = 0;
        run(scene, [&](const WindowPicture& w) {
            if (!tapped) {
                if (since(started_) < 2.5) return true;
                tapped = true;
                push_tap(centre(w, e.find_quiet(object).get()->rect));
                std::this_thread::sleep_for(
                    std::chrono::duration<double>(plat::sdl::FramePacer::kMaxIdle + 0.1));
                back = Clock::now();
                kept_at_back = kept_off();
                return true;
            }
            return watch(w, since(back), kept_off() - kept_at_back);
        });
    }

    // The seconds the loop's thread (the one that called run(): a probe runs on it), the X server
    // and the tap's thread have waited on a run queue so far, and what the host took from the CPUs
    // the loop and the server ran or waited on (run_queue::Watch). Asked by one thread at a time:
    // the tap's, once, at the tap, and then the loop's.
    double kept_off() {
        watch_.see(loop_);
        watch_.see_process(server_);
        return watch_.total() + tap_wait_.load();
    }

    plat::Engine e;

    // Where the centre of `object` lies in the window (asked on the loop's thread, in a probe).
    struct Point {
        uint32_t window;
        int x, y;
    };
    static Point centre(const WindowPicture& w, const plat::Rect& object) {
        Point p{w.window_id(), 0, 0};
        w.window_point(object.x + object.w / 2, object.y + object.h / 2, p.x, p.y);
        return p;
    }
    // Queues a press and a release there, as the display's pointer does.
    static void push_tap(const Point& p) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event ev{};
            ev.type = type;
            ev.button.windowID = p.window;
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            ev.button.clicks = 1;
            ev.button.x = p.x;
            ev.button.y = p.y;
            SDL_PushEvent(&ev);
        }
    }

private:
    // A tap on `object`, `after` seconds from the start of the run.
    void tap_later(const WindowPicture& w, const plat::Rect& object, double after) {
        tapper_ = std::thread([this, at = centre(w, object), after] {
            std::this_thread::sleep_until(
                started_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(after)));
            // Kept off a CPU between the tap's time and its events, the tap reaches the loop late.
            const double waited = run_queue::here();
            kept_at_tap_ = kept_off();
            tapped_ = Clock::now().time_since_epoch().count();
            push_tap(at);
            tap_wait_ = run_queue::here() - waited;
        });
    }
    bool tapped() const { return tapped_ != 0; }
    double since_tap() const { return since(Clock::time_point(Clock::duration(tapped_.load()))); }

    pid_t server_;
    std::string loop_;
    Clock::time_point started_;
    std::thread tapper_;
    double kept_at_tap_ = 0;  // written before tapped_, read once it is set
    std::atomic<Clock::rep> tapped_{0};
    std::atomic<double> tap_wait_{0};
    run_queue::Watch watch_;
};

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display.ok()) GTEST_SKIP() << "no Xvfb to give the window a display";
    }
    xvfb::Display display;
};

plat::Rect rect_of(plat::Engine& e, const std::string& name) {
    return e.find_quiet(name).get()->rect;
}

// The frames a probe saw after a start (a tap, a roll asked for): when each came, in seconds from
// the start, the run's wait on a run queue by then, and the engine's step in it. How late the
// machine can have made what a frame shows: the game's clock lags the start by the machine's time
// before the first frame and within each step the loop cut short (FramePacer::step: a frame later
// than the longer of FramePacer::kMaxStep and the rest planned after the frame before, with a
// frame's pace, steps only that far; here a step shorter than the clock between the two frames),
// and a frame comes late by the machine's time since the one before. The machine's time in an
// interval is its share (run_queue::share), never more than the interval.
struct Frames {
    std::vector<double> at, kept, step;

    void add(double t, double k, double engine_step) {
        at.push_back(t);
        kept.push_back(k);
        step.push_back(engine_step);
    }
    size_t last() const { return at.size() - 1; }
    // The clock from the frame before frame j (from the start, for the first) to frame j.
    double gap(size_t j) const { return j == 0 ? at[0] : at[j] - at[j - 1]; }
    // The machine's time in it.
    double arrival(size_t j) const {
        return run_queue::share(j == 0 ? kept[0] : kept[j] - kept[j - 1], gap(j));
    }
    // Frame j's step was cut short: the engine stepped less than the clock moved since the frame
    // before. The probe reads the clock after a frame's drawing, the loop at its start: a
    // millisecond is left for two drawings that take unlike times.
    bool cut(size_t j) const { return j > 0 && step[j] < at[j] - at[j - 1] - 0.001; }
    // How far the game's clock can lag the start's after frame j's step.
    double lag(size_t j) const {
        double sum = arrival(0);
        for (size_t i = 1; i <= j; ++i)
            if (cut(i)) sum += arrival(i);
        return sum;
    }
    // How late frame j can show what it shows.
    double late(size_t j) const { return lag(j) + (cut(j) || j == 0 ? 0 : arrival(j)); }
};

// The share of the half screen's width that the door's left leaf covers, on a row of the picture.
double left_leaf(const WindowPicture& w) {
    const std::vector<plat::Color> row = w.read({0, 1000, 360, 1});
    size_t n = 0;
    while (n < row.size() &&
           (look::near(row[n], {128, 30, 32, 255}, 12) || look::near(row[n], {214, 178, 84, 255}, 12)))
        ++n;
    return row.empty() ? -1.0 : static_cast<double>(n) / static_cast<double>(row.size());
}
// What the leaves cover at their fastest, of the half width in a second: 1.5 times the mean pace of
// an eased 1.5 s closing.
constexpr double kFastest = 1.0;
constexpr run_queue::Unit kHalfWidths{" of the half width", kFastest};

// After the menu has rested 3 to 4 s, the door that 開始對弈 closes has only begun 40 ms after the
// tap: of its 1.5 s closing, the leaves have hardly left the screen's edges; 1.6 s after it the
// door is shut. Where the machine kept the run off a CPU, the frame after 40 ms may come late and
// show the door further on, and the game's clock may lag the tap's and show it behind at 1.6 s: by
// at most what the leaves cover at their fastest in the machine's time that made the frame late,
// or the clock (Frames).
TEST_F(RealWindow, TheDoorATapClosesStartsAtTheTapWhateverTheRestBeforeIt) {
    for (const double rest : {3.0, 3.5, 4.0}) {
        SCOPED_TRACE("a rest of " + std::to_string(rest) + " s");
        WindowRun run(display);
        double door_at_40ms = -1, shut_later = -1;
        Frames frames;
        size_t at_40ms = 0;
        run.tap_and_watch(game::menu_scene(run.e), "play_bt", rest,
                          [&](const WindowPicture& w, double t, double kept) {
                              frames.add(t, kept, run.e.delta_time());
                              if (door_at_40ms < 0 && t >= 0.04) {
                                  door_at_40ms = left_leaf(w);
                                  at_40ms = frames.last();
                              }
                              if (t < 1.6) return true;
                              shut_later = left_leaf(w);
                              return false;
                          });
        ASSERT_GE(door_at_40ms, 0) << "a frame came 40 ms after the tap";
        const double ahead = frames.arrival(at_40ms), behind = frames.lag(frames.last());
        const std::string after = "after a rest of " + std::to_string(rest).substr(0, 3) + " s, the door ";
        run_queue::says(after + "40 ms after the tap (less than 0.05 closed)", frames.at[at_40ms], ahead,
                        0.05 - (door_at_40ms - kFastest * ahead), kHalfWidths);
        run_queue::says(after + "1.6 s after the tap (more than 0.9 closed)", frames.at.back(), behind,
                        shut_later + kFastest * behind - 0.9, kHalfWidths);
        EXPECT_LT(door_at_40ms - kFastest * ahead, 0.05)
            << "the door is almost open 40 ms after the tap (" << door_at_40ms << ", the frame " << ahead
            << " s late)";
        EXPECT_GT(shut_later + kFastest * behind, 0.9)
            << "and shut 1.6 s after it (" << shut_later << ", the clock " << behind << " s behind)";
    }
}

// The computer's lamp, lit as its turn begins.
bool lamp_lit(plat::Engine& e, const WindowPicture& w) {
    const plat::Rect lamp = rect_of(e, "COMNow");
    const std::vector<plat::Color> px = w.read({lamp.x + 6, lamp.y + lamp.h / 2, 1, 1});
    return !px.empty() && look::near(px[0], {184, 52, 40, 255}, 12);
}

// The frames after a tap that flips a square, watched for the computer's lamp: it lights 0.2 s
// after the tap, not sooner, nor later than the machine can have made the frame that shows it.
struct HandOver {
    plat::Engine& e;
    std::string what;  // said with what it took out
    Frames frames;
    double lit_after = -1;

    bool operator()(const WindowPicture& w, double t, double kept) {
        frames.add(t, kept, e.delta_time());
        if (lamp_lit(e, w)) {
            lit_after = t;
            return false;
        }
        return t - run_queue::share(kept, t) < 2;
    }
    void expect() const {
        EXPECT_EQ(e.store().get_int(key::Step_OnNow) >= 1, true) << "the tap flipped a square";
        EXPECT_GE(lit_after, 0.195) << "the hand-over's wait is not cut short";
        const double late = frames.at.empty() ? 0 : frames.late(frames.last());
        if (lit_after >= 0)
            run_queue::says(what + ": the lamp after the tap (at most 0.3 s)", lit_after, late,
                            0.3 - (lit_after - late));
        EXPECT_LE(lit_after - late, 0.3)
            << "nor drawn out: lit " << lit_after << " s after the tap, the frame " << late << " s late";
    }
};

// The hand-over after the player's flip keeps its 0.2 s from the tap: the computer's lamp lights
// 0.2 s after it, wherever in the loop's rest (the move timer wakes it each second) the tap came.
TEST_F(RealWindow, TheHandOverAfterATapTakesItsTwoTenthsOfASecond) {
    for (const double at : {2.5, 2.8, 3.1}) {
        SCOPED_TRACE("a tap " + std::to_string(at) + " s in");
        WindowRun run(display);
        HandOver hand_over{run.e, "a tap " + std::to_string(at).substr(0, 3) + " s in"};
        run.tap_and_watch(game::game_scene(run.e), "chess05", at, std::ref(hand_over));
        hand_over.expect();
    }
}

// A tap that comes while the loop is kept past the end of its wait (here by a probe that sleeps
// longer than any rest, as a busy machine may keep the loop) is taken as one that ends a rest: the
// engine's clock first catches up, and what the tap starts begins when the loop takes it (the
// times are from then). After an idle frame on the menu (the rest over) the door has hardly begun
// 40 ms later; after the move timer's frame in a game (the next frame overdue) the hand-over takes
// its 0.2 s.
TEST_F(RealWindow, ATapTheLoopTakesLateStartsWhenItIsTaken) {
    {
        SCOPED_TRACE("the door, after a rest");
        WindowRun run(display);
        double door = -1, ahead = 0, at = 0;
        run.late_tap_and_watch(game::menu_scene(run.e), "play_bt",
                               [&](const WindowPicture& w, double t, double kept) {
                                   if (t < 0.04) return true;
                                   door = left_leaf(w);
                                   ahead = run_queue::share(kept, t);
                                   at = t;
                                   return false;
                               });
        run_queue::says("a tap the loop takes late: the door 40 ms after (less than 0.05 closed)", at, ahead,
                        0.05 - (door - kFastest * ahead), kHalfWidths);
        EXPECT_LT(door - kFastest * ahead, 0.05) << "the door is almost open 40 ms after the loop came back ("
                                                 << door << ", " << ahead << " s on a run queue)";
    }
    {
        SCOPED_TRACE("the hand-over, after the move timer's frame");
        WindowRun run(display);
        HandOver hand_over{run.e, "a tap the loop takes late"};
        run.late_tap_and_watch(game::game_scene(run.e), "chess05", std::ref(hand_over));
        hand_over.expect();
    }
}

// A roll from 0 to 100 takes its 2 s in the window too, showing a new whole number at least every
// 0.1 s: the loop does not sleep while the number moves between whole numbers. Each wait for a new
// number is held to its bound less the machine's time within it; the roll's start and length,
// whose bounds are both ways, each the way the machine can move them (Frames).
TEST_F(RealWindow, AShortRollShowsANewWholeNumberAtLeastEveryTenthOfASecond) {
    WindowRun run(display);
    Score_RC* rc = nullptr;
    Clock::time_point rolled;
    double kept_at_roll = 0;
    Frames frames;                // from the frame that asked for the roll
    std::vector<size_t> changes;  // the frames where the panel's score changed in the picture
    std::vector<std::string> shown;
    std::vector<plat::Color> last;
    bool started = false;
    const auto t0 = Clock::now();
    run.run(game::game_scene(run.e), [&](const WindowPicture& w) {
        if (!rc) {
            // A game over before its first move: after the start banner nothing is due.
            rc = run.e.find_behaviour<Score_RC>();
            game::registry()
                .find_field("GameOver")
                ->set(*run.e.find_behaviour<GP2_GM>(), plat::FieldValue(true));
            run.e.find_quiet("Msg_Box").set_active(true);
            return true;
        }
        if (!started) {
            if (since(t0) < 3) return true;
            started = true;
            rolled = Clock::now();
            kept_at_roll = run.kept_off();
            frames.add(0, 0, run.e.delta_time());
            run.e.store().set_int(key::Player_SC, 100);
            rc->start(rc->ScoreRoll());  // 0.5 s, then 0 to 100 in 2 s
            return true;
        }
        frames.add(since(rolled), run.kept_off() - kept_at_roll, run.e.delta_time());
        const std::vector<plat::Color> px = w.read(rect_of(run.e, "player_sc"));
        if (px != last) {
            last = px;
            changes.push_back(frames.last());
            shown.emplace_back(run.e.find_quiet("player_sc").text());
        }
        return frames.at.back() - run_queue::share(frames.kept.back(), frames.at.back()) < 3.5;
    });
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "100/");
    // The roll's changes: from its first step to its landing on 100.
    std::vector<size_t> roll;
    for (size_t i = 0; i < changes.size(); ++i)
        if (shown[i] != "0/") roll.push_back(changes[i]);
    ASSERT_GE(roll.size(), 20u);
    const size_t first = roll.front(), landed = roll.back();
    const double start = frames.at[first], length = frames.at[landed] - start;
    // A late first picture moves the start later and shortens the roll on the clock; a late last
    // one, or a clock that lags meanwhile, lengthens it.
    const double lengthened = frames.late(landed) - frames.lag(first);
    run_queue::says("the roll's start (at most 0.6 s after it is asked for)", start, frames.late(first),
                    0.5 + 0.1 - (start - frames.late(first)));
    run_queue::says("the roll's length (at least 1.85 s)", length + frames.gap(first), frames.arrival(first),
                    length + frames.arrival(first) - (2.0 - 0.15));
    run_queue::says("the roll's length (at most 2.15 s)", length, lengthened,
                    2.0 + 0.15 - (length - lengthened));
    EXPECT_GE(start, 0.5 - 0.1) << "it starts 0.5 s after it is asked for";
    EXPECT_LE(start - frames.late(first), 0.5 + 0.1) << "it starts 0.5 s after it is asked for (" << start
                                                     << " s, the frame " << frames.late(first) << " s late)";
    EXPECT_GE(length + frames.arrival(first), 2.0 - 0.15)
        << "and takes its 2 s (" << length << " s, the first picture " << frames.arrival(first) << " s late)";
    EXPECT_LE(length - lengthened, 2.0 + 0.15)
        << "and takes its 2 s (" << length << " s, the machine's " << lengthened << " s)";
    double longest = 0, longest_on_clock = 0;
    for (size_t i = 1; i < roll.size(); ++i) {
        const double wait = frames.at[roll[i]] - frames.at[roll[i - 1]];
        const double own = wait - run_queue::share(frames.kept[roll[i]] - frames.kept[roll[i - 1]], wait);
        if (own > longest) {
            longest = own;
            longest_on_clock = wait;
        }
    }
    run_queue::says("the longest wait for a new number (at most 0.1 s)", longest_on_clock,
                    longest_on_clock - longest, 0.1 - longest);
    EXPECT_LE(longest, 0.1) << "the longest wait for a new number (" << longest_on_clock
                            << " s on the clock, of which " << longest_on_clock - longest
                            << " s on a run queue)";
    for (const std::string& s : shown)
        EXPECT_EQ(s.find_first_not_of("0123456789"), s.size() - 1) << "a whole number: " << s;
}

}  // namespace

namespace {

// Without an audio device the game plays silently and says so once, on stderr as in its log.
TEST_F(RealWindow, WithoutAnAudioDeviceItSaysSoOnce) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string kept = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    WindowRun run(display, {.echo_errors = true});
    testing::internal::CaptureStderr();
    run.run(game::menu_scene(run.e), [](const WindowPicture&) { return false; });
    const std::string err = testing::internal::GetCapturedStderr();
    before ? setenv("SDL_AUDIODRIVER", kept.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
    size_t said = 0;
    for (size_t at = err.find("audio"); at != std::string::npos; at = err.find("audio", at + 1)) ++said;
    EXPECT_EQ(said, 1u) << err;
    EXPECT_NE(err.find("plays without sound"), std::string::npos) << err;
}

}  // namespace
