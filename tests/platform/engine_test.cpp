// The engine's clock, routines, delayed calls and scene loads, on the virtual clock.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/backends/headless/headless.h"
#include "platform/engine/engine.h"
#include "platform/engine/registry.h"

namespace {

using plat::Behaviour;
using plat::Engine;
using plat::Routine;

// Steps an engine by hand, with frame() or advance(), and checks what its behaviours, routines,
// timers, scenes and registered operations did. Many tests share a fixture with two scenes, whose
// probes write tagged events with the frame number into one vector; comparing the whole list
// checks order and timing together. A scene's factory sets the probe's vector and tag before the
// engine calls on_created(), which already writes through that pointer. The later tests build
// their own engine and small behaviours for per-frame hooks, object names, lookup by class and
// calls by name.
struct Probe : Behaviour {
    static constexpr std::string_view kClass = "Probe";
    Probe() : Behaviour(kClass) {}
    std::vector<std::string>* events = nullptr;
    std::string tag;
    void note(const std::string& what) {
        // Builds entries such as "one:created@0": the tag, the event, and the frame count at the
        // moment of the call.
        events->push_back(tag + what + "@" + std::to_string(engine().frame_count()));
    }
    void on_created() override { note("created"); }
    void on_start() override { note("start"); }

    Routine timed(double s) {
        // Everything before the co_await runs inside start(), so "first" carries the caller's
        // frame and "after" the frame in which the wait ended.
        note("first");
        co_await plat::wait(s);
        note("after");
    }
    // Starts `twice` and ends in the same step.
    Routine starter() {
        note("s");
        // The inner routine runs up to its first co_await within this call, so "a" is noted before
        // this routine ends.
        start(twice());
        co_return;
    }
    Routine twice() {
        note("a");
        co_await plat::next_frame();
        note("b");
        co_await plat::next_frame();
        note("c");
    }
};

// A singleton that outlives its scene. Both fixture scenes make one, so the second load creates a
// copy that has to give way.
struct Keeper : Behaviour {
    static constexpr std::string_view kClass = "Keeper";
    Keeper() : Behaviour(kClass) {}
    void on_created() override {
        // Asked before set_instance(): the other way round, the first one would find itself and be
        // destroyed too. The early return keeps a copy from replacing the registered instance.
        if (engine().instance<Keeper>()) {
            destroy();
            return;
        }
        engine().set_instance(this);
        keep_across_scenes();
    }
};

class EngineTest : public ::testing::Test {
protected:
    // Both scenes hold the same objects and behaviours; the tag alone shows which scene's probe
    // wrote an event. Nothing is loaded here, so each test picks its first scene.
    void SetUp() override {
        for (const char* name : {"one", "two"}) {
            plat::SceneDef s;
            s.name = name;
            s.objects.push_back({.name = "btn", .button = true});
            s.objects.push_back({.name = "child", .parent = "btn", .text = true});
            // The factory runs at load time, after this loop has ended, so name is captured by
            // value; the literal it points to lives on.
            s.behaviours.push_back({"btn", [this, name](Engine&) {
                                        auto p = std::make_unique<Probe>();
                                        p->events = &events;
                                        p->tag = std::string(name) + ":";
                                        return p;
                                    }});
            s.behaviours.push_back({"", [](Engine&) { return std::make_unique<Keeper>(); }});
            e.add_scene(std::move(s));
        }
    }
    // Looked up afresh on each call, because a load replaces the probe with the new scene's; a
    // pointer held across a load would be stale.
    Probe* probe() { return e.find_behaviour<Probe>(); }
    Engine e;
    std::vector<std::string> events;
};

TEST_F(EngineTest, SceneStartRunsCreatedThenStart) {
    ASSERT_TRUE(e.load_scene_now("one"));
    // Both hooks run inside load_scene_now(), before any frame, so both events carry frame 0.
    EXPECT_EQ(events, (std::vector<std::string>{"one:created@0", "one:start@0"}));
    EXPECT_EQ(e.scene_name(), "one");
}

TEST_F(EngineTest, WaitsResumeOnTheFrameThatReachesTheirTime) {
    e.load_scene_now("one");
    for (double s : {0.1, 0.2, 1.5}) {
        events.clear();
        // The frame count runs on through all three waits, so each expected frame is measured from
        // here.
        const uint64_t f0 = e.frame_count();
        probe()->start(probe()->timed(s));
        ASSERT_EQ(events.size(), 1u) << "the first step runs synchronously";
        // At 60 frames a second the waits take 6, 12 and 90 frames. Adding 0.5 rounds to the
        // nearest whole number; a product that came out just below one would otherwise be cut to a
        // frame too few.
        const uint64_t frames = static_cast<uint64_t>(s * 60 + 0.5);
        // Stops one frame short: for 0.1 s it runs 5 of the 6 frames, and the wait must still be
        // pending then.
        for (uint64_t i = 0; i + 1 < frames; ++i) e.frame();
        EXPECT_EQ(events.size(), 1u) << s << " s fired early";
        e.frame();
        ASSERT_EQ(events.size(), 2u) << s << " s did not fire on frame " << frames;
        EXPECT_EQ(events[1], "one:after@" + std::to_string(f0 + frames));
    }
}

TEST_F(EngineTest, NextFrameAndSeveralRoutinesAtOnce) {
    e.load_scene_now("one");
    events.clear();
    probe()->start(probe()->twice());
    // A wait of exactly one frame resumes on the same frame as next_frame(), and the two resume in
    // the order they were started.
    probe()->start(probe()->timed(1.0 / 60));
    EXPECT_EQ(events, (std::vector<std::string>{"one:a@0", "one:first@0"}));
    e.frame();
    EXPECT_EQ(events, (std::vector<std::string>{"one:a@0", "one:first@0", "one:b@1", "one:after@1"}));
    e.frame();
    EXPECT_EQ(events.back(), "one:c@2");
    EXPECT_EQ(e.pending_routines(), 0u);

    // A routine that starts another and ends at once leaves only the other pending.
    events.clear();
    probe()->start(probe()->timed(0.5));
    probe()->start(probe()->starter());
    EXPECT_EQ(events, (std::vector<std::string>{"one:first@2", "one:s@2", "one:a@2"}));
    EXPECT_EQ(e.pending_routines(), 2u);
    // Half a second is 30 frames, so the wait begun on frame 2 ends on frame 32, while the inner
    // routine goes on at frames 3 and 4.
    e.advance(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"one:first@2", "one:s@2", "one:a@2", "one:b@3", "one:c@4",
                                                "one:after@32"}));
    EXPECT_EQ(e.pending_routines(), 0u);
}

TEST_F(EngineTest, DelayedCallsFireOnTimeAndCancelAll) {
    e.load_scene_now("one");
    int fired = 0;
    probe()->invoke("Tick", 1.0, [&] { ++fired; });
    // Registered second but due first: the 10 at half a second shows that calls fire by due time
    // and not by order of registration.
    probe()->invoke("Tock", 0.5, [&] { fired += 10; });
    EXPECT_TRUE(probe()->invoking("Tick"));
    e.advance(0.5);
    EXPECT_EQ(fired, 10);
    probe()->cancel_invokes();
    EXPECT_FALSE(probe()->invoking("Tick"));
    // Goes well past the time at which "Tick" was due, so an unchanged count means the call is
    // gone and not merely late.
    e.advance(2);
    EXPECT_EQ(fired, 10);
}

// Jumping from timer to timer runs every timer at the clock time it has frame by frame and ends
// where the frames would have ended, in fewer frames.
TEST_F(EngineTest, AdvancingByTimersKeepsEveryTimersTime) {
    // Both runs use one engine, one after the other, so times and frame counts are taken relative
    // to the start of each run. Loading the other scene gives the second run a new probe with no
    // timers left over.
    const auto run = [&](bool jump) {
        Engine& en = e;
        en.load_scene_now(jump ? "two" : "one");
        const double t0 = en.time();
        const uint64_t f0 = en.frame_count();
        std::vector<double> at;
        for (double d : {0.25, 0.5, 1.0 / 60, 1.3})
            probe()->invoke("t", d, [&at, &en, t0] { at.push_back(en.time() - t0); });
        // This timer sets another from inside its callback, due at 0.4 + 0.35 = 0.75 s, between
        // the ones at 0.5 and 1.3. A jump planned only from the timers known at the start would
        // miss it.
        probe()->invoke("chain", 0.4, [&] {
            probe()->invoke("t", 0.35, [&at, &en, t0] { at.push_back(en.time() - t0); });
        });
        if (jump)
            plat::headless::advance_by_timers(en, 2.0);
        else
            en.advance(2.0);
        // The last entry is the end time itself, so the comparison also covers where the clock
        // stopped.
        at.push_back(en.time() - t0);
        return std::make_pair(at, en.frame_count() - f0);
    };
    const auto [frames_times, frames] = run(false);
    const auto [jump_times, jumps] = run(true);
    ASSERT_EQ(jump_times.size(), frames_times.size());
    for (size_t i = 0; i < frames_times.size(); ++i) EXPECT_NEAR(jump_times[i], frames_times[i], 1e-9) << i;
    // Two seconds are 120 frames. The jump has six timer times to stop at (1/60, 0.25, 0.4, 0.5,
    // 0.75 and 1.3 s) and then the end, seven frames at most.
    EXPECT_EQ(frames, 120u);
    EXPECT_LE(jumps, 7u);
}

TEST_F(EngineTest, RoutinesAndCallsDieWithTheirScene) {
    e.load_scene_now("one");
    int fired = 0;
    probe()->start(probe()->timed(1));
    probe()->invoke("Tick", 1, [&] { ++fired; });
    e.load_scene_now("two");
    // Drops the events that the second scene's own probe wrote while loading, so anything found
    // later would come from the old routine.
    events.clear();
    e.advance(2);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(e.pending_routines(), 0u);
}

TEST_F(EngineTest, LoadTakesEffectAfterTheStep) {
    e.load_scene_now("one");
    plat::ObjRef btn = e.find("btn");
    bool still_old = false;
    // Runs inside click(). The load has been asked for, but the old scene and this very button
    // must still exist, since the code now running belongs to the button.
    btn.add_click([&] {
        e.load_scene("two");
        still_old = e.scene_name() == "one" && e.find_quiet("btn").get() == btn.get();
    });
    EXPECT_TRUE(e.click("btn"));
    EXPECT_TRUE(still_old);
    // No frame() is needed: a click is a step of its own, and the load is done by the time click()
    // returns.
    EXPECT_EQ(e.scene_name(), "two");
}

TEST_F(EngineTest, UnknownSceneIsLoggedAndTheSceneStays) {
    e.load_scene_now("one");
    // Uses the deferred load and then gives it a frame, so the request has had its chance to
    // change the scene before the name is checked.
    e.load_scene("nowhere");
    e.frame();
    EXPECT_EQ(e.scene_name(), "one");
    ASSERT_FALSE(e.log().lines().empty());
    EXPECT_NE(e.log().lines().back().text.find("nowhere"), std::string::npos);
    EXPECT_EQ(e.log().lines().back().level, plat::LogLevel::Error);
}

TEST_F(EngineTest, SingletonSurvivesAndALaterCopyDestroysItself) {
    e.load_scene_now("one");
    Keeper* first = e.instance<Keeper>();
    ASSERT_NE(first, nullptr);
    e.load_scene_now("two");
    // The address is compared, not just the class: the second scene's copy has run its
    // on_created() by now and must not have taken over.
    EXPECT_EQ(e.instance<Keeper>(), first);
    int keepers = 0;
    for (auto* b = e.find_behaviour("Keeper"); b; b = nullptr) ++keepers;
    EXPECT_EQ(keepers, 1);
    EXPECT_EQ(e.find_behaviour<Keeper>(), first);
}

TEST_F(EngineTest, ClicksNeedAShownInteractableButton) {
    e.load_scene_now("one");
    int clicks = 0;
    e.find("btn").add_click([&] { ++clicks; });
    EXPECT_TRUE(e.click("btn"));
    e.find("btn").set_interactable(false);
    EXPECT_FALSE(e.click("btn"));
    e.find("btn").set_interactable(true);
    e.find("btn").set_active(false);
    EXPECT_FALSE(e.click("btn"));
    EXPECT_FALSE(e.find("child").active()) << "a child of a hidden object is hidden";
    EXPECT_FALSE(e.click("child"));
    EXPECT_FALSE(e.click("missing"));
    // One click went through and four were refused; the count shows that a refused click on the
    // button does not run its handler either.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EngineTest, MissingObjectIsLoggedOnceAndHarmless) {
    e.load_scene_now("one");
    const size_t before = e.log().lines().size();
    plat::ObjRef none = e.find("ghost");
    // A lookup that fails still gives a reference that can be used: the setters do nothing and
    // active() answers false.
    none.set_active(true);
    none.set_text("x");
    none.set_interactable(true);
    none.trigger("Start");
    EXPECT_FALSE(none.active());
    // Looks the same name up again. The log has grown by one line after two lookups and five calls
    // on the empty reference.
    e.find("ghost");
    EXPECT_EQ(e.log().lines().size(), before + 1);
}

TEST_F(EngineTest, KeyDownLastsOneFrame) {
    e.load_scene_now("one");
    // A press waits for the next frame: it is not visible at once, can be seen by routines resumed
    // in that frame, and is gone when frame() returns.
    e.press_key(plat::KeyCode::Escape);
    EXPECT_FALSE(e.key_down(plat::KeyCode::Escape));
    bool seen = false;
    // The engine and the flag are parameters and not captures. A coroutine's captures live in the
    // closure, and this temporary closure is destroyed at the end of the statement, before the
    // routine resumes; the references are kept in the coroutine frame and name objects that
    // outlive it.
    probe()->start([](Engine& en, bool& s) -> Routine {
        co_await plat::next_frame();
        s = en.key_down(plat::KeyCode::Escape);
    }(e, seen));
    e.frame();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(e.key_down(plat::KeyCode::Escape));
}

// Memory refused inside a routine's step goes on to whoever stepped it (the tools say it plainly)
// instead of ending the process, and the routine is gone: the engine runs on without it.
TEST_F(EngineTest, AnExceptionThatEscapesARoutineGoesOnToItsStepper) {
    e.load_scene_now("one");
    const auto refused = [](bool later) -> Routine {
        if (later) co_await plat::next_frame();
        throw std::bad_alloc();
    };
    EXPECT_THROW(probe()->start(refused(false)), std::bad_alloc) << "thrown in the first step";
    probe()->start(refused(true));
    EXPECT_THROW(e.frame(), std::bad_alloc) << "thrown in a later step";
    // The routine that threw must not be stepped again, and the frame it cut short must not spoil
    // the next one.
    EXPECT_NO_THROW(e.frame());
    events.clear();
    // Counted from here, so the check does not depend on how the frame that threw was counted. The
    // 0.1 s wait then takes the usual 6 frames.
    const uint64_t f0 = e.frame_count();
    probe()->start(probe()->timed(0.1));
    for (int i = 0; i < 6; ++i) e.frame();
    EXPECT_EQ(events, (std::vector<std::string>{"one:first@" + std::to_string(f0),
                                                "one:after@" + std::to_string(f0 + 6)}));
}

TEST_F(EngineTest, DeltaTimeIsTheFrameLength) {
    e.load_scene_now("one");
    e.frame();
    EXPECT_DOUBLE_EQ(e.delta_time(), Engine::kFrame);
    // A frame may be given its own length, and delta_time() then reports that length in place of
    // kFrame.
    e.frame(0.5);
    EXPECT_DOUBLE_EQ(e.delta_time(), 0.5);
}

// Every frame calls the per-frame hook of each live behaviour that has one, in creation order: a
// kept one before the next scene's, whose first call comes in the frame after their load, and none
// once destroyed.
TEST(FrameTest, PerFrameHooksRunInCreationOrderWhileAlive) {
    struct Ticker : Behaviour {
        Ticker(std::string tag, std::vector<std::string>& log, bool keep, const char* next = nullptr)
            : Behaviour("Ticker"), tag_(std::move(tag)), log_(log), keep_(keep), next_(next) {}
        void on_created() override {
            if (keep_) keep_across_scenes();
        }
        void on_update() override {
            log_.push_back(tag_);
            // Clears next_ while reading it, so the load is asked for on the first update only.
            if (next_) engine().load_scene(std::exchange(next_, nullptr));
        }
        std::string tag_;
        std::vector<std::string>& log_;
        bool keep_;
        const char* next_;
    };
    // Has no per-frame hook. Placed between the tickers, it shows that such behaviours are passed
    // over without upsetting the order.
    struct Still : Behaviour {
        Still() : Behaviour("Still") {}
    };
    // Declared before the engine and so destroyed after it, because the tickers hold a reference
    // to this vector.
    std::vector<std::string> log;
    Engine e;
    const auto ticker = [&log](std::string tag, bool keep = false, const char* next = nullptr) {
        return plat::BehaviourDef{"", [&log, tag, keep, next](Engine&) -> std::unique_ptr<Behaviour> {
                                      return std::make_unique<Ticker>(tag, log, keep, next);
                                  }};
    };
    const plat::BehaviourDef still{
        "", [](Engine&) -> std::unique_ptr<Behaviour> { return std::make_unique<Still>(); }};
    // a1 is kept across loads; a2 asks for scene "b" in its first update and goes away with scene
    // "a".
    e.add_scene({"a", {}, {ticker("a1", true), still, ticker("a2", false, "b"), still}});
    e.add_scene({"b", {}, {still, ticker("b1")}});
    ASSERT_TRUE(e.load_scene_now("a"));
    e.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2"}))
        << "the load asked in a2's hook takes effect after the step";
    log.clear();
    e.frame();
    e.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1", "b1"}));
    log.clear();
    // Finds a1, the older of the two live tickers. The call comes from outside a step, so the test
    // ends the step itself before running the next frame.
    e.find_behaviour("Ticker")->destroy();
    e.end_step();
    e.frame();
    EXPECT_EQ(log, std::vector<std::string>{"b1"});
}

// Something moves while a behaviour's per-frame work is under way, a timer is due by the next frame
// or an ad shows; a timer further off, or a behaviour at rest, moves nothing.
TEST_F(EngineTest, MovingIsPerFrameWorkUnderWayATimerDueNextFrameOrAnAdShowing) {
    // Reports whatever the test puts in the flag, so the engine's answer can be switched without a
    // real animation.
    struct Roller : Behaviour {
        Roller() : Behaviour("Roller") {}
        void on_update() override {}
        bool moving() const override { return rolling; }
        bool rolling = false;
    };
    e.add_scene({"roll", {}, {{"", [](Engine&) { return std::make_unique<Roller>(); }}}});
    ASSERT_TRUE(e.load_scene_now("roll"));
    auto* roller = e.find_behaviour<Roller>();
    EXPECT_FALSE(e.moving());
    roller->rolling = true;
    EXPECT_TRUE(e.moving()) << "a roll under way";
    roller->rolling = false;
    roller->invoke("later", 0.5, [] {});
    EXPECT_FALSE(e.moving()) << "a timer half a second off";
    // A delay of exactly one frame counts as due by the next frame. Once that frame has run it,
    // only the timer half a second off is left, and the engine is at rest again.
    roller->invoke("soon", Engine::kFrame, [] {});
    EXPECT_TRUE(e.moving()) << "a timer due by the next frame";
    e.frame();
    EXPECT_FALSE(e.moving());
    e.ads().initialize("0", true);
    // The roller is at rest and the remaining timer is far off, so only the ad can make the next
    // answer true.
    e.ads().show("video");
    EXPECT_TRUE(e.moving()) << "an ad's countdown";
}

// A behaviour on an object, kept across loads when asked; destroys itself on a click of its object.
struct Holder : Behaviour {
    static constexpr std::string_view kClass = "Holder";
    explicit Holder(bool keep) : Behaviour(kClass), keep_(keep) {}
    void on_created() override {
        if (keep_) keep_across_scenes();
        // The handler goes on the object the behaviour is attached to, so a scene has to list this
        // behaviour with an object's name.
        host().add_click([this] { destroy(); });
    }
    bool keep_;
};

// Names answer with the first object that holds them: a kept object of an earlier scene, then the
// scene's own in order. A repeated name, a parent that is missing or not earlier, and an object
// whose behaviour is destroyed are each handled as the scene load's rules say.
TEST(SceneObjectsTest, NamesParentsRepeatsAndKeptObjects) {
    Engine e;
    plat::SceneDef a{"a", {}, {}};
    // Only "stay" carries the kept behaviour. "kid" survives the next load as its child, while
    // "plain" goes with the scene.
    a.objects = {{.name = "stay", .button = true}, {.name = "kid", .parent = "stay"}, {.name = "plain"}};
    a.behaviours.push_back({"stay", [](Engine&) { return std::make_unique<Holder>(true); }});
    plat::SceneDef b{"b", {}, {}};
    // One case a row: "stay" repeats a kept object's name and the second "x" one of this scene's
    // own; "y" has an unknown parent and "w" one listed after it. "z" hangs on "kid" from the
    // earlier scene, which is allowed and logs nothing, and "v" belongs to the first "x".
    b.objects = {{.name = "stay"},
                 {.name = "x", .button = true},
                 {.name = "x"},
                 {.name = "y", .parent = "nowhere"},
                 {.name = "z", .parent = "kid"},
                 {.name = "w", .parent = "later"},
                 {.name = "later"},
                 {.name = "v", .parent = "x"}};
    b.behaviours.push_back({"x", [](Engine&) { return std::make_unique<Holder>(false); }});
    e.add_scene(a);
    e.add_scene(b);
    ASSERT_TRUE(e.load_scene_now("a"));
    plat::UiObject* stay = e.find("stay").get();
    plat::UiObject* kid = e.find("kid").get();
    ASSERT_TRUE(stay && kid);
    EXPECT_EQ(kid->parent(), stay);

    // Marks the end of the log before the load, so that only the lines from loading "b" are
    // compared below.
    const size_t logged = e.log().lines().size();
    ASSERT_TRUE(e.load_scene_now("b"));
    std::vector<std::string> order;
    for (const plat::UiObject* o : e.objects()) order.push_back(o->name());
    EXPECT_EQ(order,
              (std::vector<std::string>{"stay", "kid", "stay", "x", "x", "y", "z", "w", "later", "v"}));
    EXPECT_EQ(e.find_quiet("stay").get(), stay) << "the kept object keeps its name";
    EXPECT_FALSE(e.find_quiet("plain"));
    EXPECT_EQ(e.find_quiet("z").get()->parent(), kid);
    EXPECT_EQ(e.find_quiet("v").get()->parent(), e.find_quiet("x").get());
    // Index 3 is the first "x": the kept "stay" and "kid" and the new "stay" come before it.
    EXPECT_EQ(e.find_quiet("x").get(), e.objects()[3]);
    EXPECT_EQ(e.find_quiet("y").get()->parent(), nullptr);
    EXPECT_EQ(e.find_quiet("w").get()->parent(), nullptr);
    std::vector<std::string> errors;
    for (size_t i = logged; i < e.log().lines().size(); ++i) errors.push_back(e.log().lines()[i].text);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "scene \"b\": two objects named \"stay\"",
                          "scene \"b\": two objects named \"x\"",
                          "scene \"b\": object \"y\" names a missing parent \"nowhere\"",
                          "scene \"b\": object \"w\" names a missing parent \"later\"",
                      }));

    // A destroyed behaviour's object goes from the names and the drawing order; a repeat of its
    // name does not take its place, nor does the scene's object that the kept one hid.
    EXPECT_TRUE(e.click("x"));
    EXPECT_FALSE(e.find_quiet("x"));
    // Ten objects less the clicked "x". Its child "v" and the second "x" stay in the list, though
    // the name "x" no longer finds anything.
    EXPECT_EQ(e.objects().size(), 9u);
    EXPECT_TRUE(e.click("stay"));
    EXPECT_FALSE(e.find_quiet("stay"));
    EXPECT_FALSE(e.find_quiet("kid").active()) << "the child of a gone object is hidden with it";
    EXPECT_TRUE(e.find_quiet("later"));
}

// The target of the registry tests: Bump adds 1 at once and Later adds 100 after half a second, so
// the sum tells which operations ran.
struct Counter : Behaviour {
    static constexpr std::string_view kClass = "Counter";
    Counter() : Behaviour(kClass) {}
    int n = 0;
    bool flag = false;
    void Bump() { ++n; }
    Routine Later() {
        co_await plat::wait(0.5);
        n += 100;
    }
};

struct Base : Behaviour {
    static constexpr std::string_view kClass = "Base";
    Base() : Behaviour(kClass) {}
};
// Inherits kClass and the constructor's class name from Base, so a lookup by that name alone could
// not tell the two apart.
struct Derived : Base {};

// The first live behaviour of the class or of a class derived from it, in creation order.
TEST(FindBehaviourTest, FirstLiveOfTheClassOrDerived) {
    Engine e;
    plat::SceneDef s{"s", {}, {}};
    s.behaviours.push_back({"", [](Engine&) { return std::make_unique<Derived>(); }});
    s.behaviours.push_back({"", [](Engine&) { return std::make_unique<Base>(); }});
    e.add_scene(s);
    ASSERT_TRUE(e.load_scene_now("s"));
    Derived* d = e.find_behaviour<Derived>();
    ASSERT_NE(d, nullptr);
    // The derived object was created first, so a lookup for Base must accept it and not pass on to
    // the plain Base behind it.
    EXPECT_EQ(e.find_behaviour<Base>(), d);
    EXPECT_EQ(e.find_behaviour<Counter>(), nullptr);
    d->destroy();
    e.end_step();
    EXPECT_EQ(e.find_behaviour<Derived>(), nullptr);
    const Base* base = e.find_behaviour<Base>();
    ASSERT_NE(base, nullptr);
    // typeid on the dereferenced pointer gives the object's real type, which shows that the plain
    // Base was found this time.
    EXPECT_EQ(typeid(*base), typeid(Base));
}

TEST(RegistryTest, CallsFamiliesRoutinesAndFields) {
    plat::Registry reg;
    reg.set_default_class("Counter");
    reg.op<Counter>("Bump", &Counter::Bump);
    reg.op<Counter>("Later", &Counter::Later);
    // Registers one operation per number, with both ends of the range included: Add_2 can be
    // called below and Add_3 is unknown. The first lambda makes the name and the second does the
    // work.
    reg.family<Counter>(
        0, 2, [](int n) { return "Add_" + std::to_string(n); }, [](Counter& c, int n) { c.n += n; });
    reg.field<Counter>("flag", &Counter::flag);
    Engine e;
    // The engine is handed a pointer, so the registry is declared first and outlives it.
    e.set_registry(&reg);
    e.add_scene({"s", {}, {{"", [](Engine&) { return std::make_unique<Counter>(); }}}});
    e.load_scene_now("s");
    auto* c = e.find_behaviour<Counter>();
    std::string err;
    EXPECT_TRUE(reg.call(e, "Bump", &err));
    EXPECT_TRUE(reg.call(e, "Counter::Add_2", &err));
    EXPECT_TRUE(reg.call(e, "Later", &err));
    // 1 from Bump and 2 from Add_2. Later has been started but adds its 100 only after the half
    // second below.
    EXPECT_EQ(c->n, 3);
    e.advance(0.5);
    EXPECT_EQ(c->n, 103);
    EXPECT_FALSE(reg.call(e, "Add_3", &err));
    EXPECT_NE(err.find("Add_3"), std::string::npos);
    const auto* f = reg.find_field("flag");
    ASSERT_NE(f, nullptr);
    // The entry is bound to the member and not to an object, so the behaviour is passed in; the
    // value comes back as a variant, hence the std::get<bool>.
    f->set(*c, true);
    EXPECT_TRUE(c->flag);
    EXPECT_EQ(std::get<bool>(f->get(*c)), true);
}

// A scene prepared with a registry binds its buttons as one looked up at each load does, for an
// engine of that registry or of another, and an unknown operation is reported the same way.
TEST(RegistryTest, AScenePreparedWithARegistryBindsItsButtonsAsALoadDoes) {
    plat::Registry reg, other;
    for (plat::Registry* r : {&reg, &other}) {
        r->set_default_class("Counter");
        r->op<Counter>("Bump", &Counter::Bump);
    }
    // Only this registry knows "Later", so what the second button does shows which registry its
    // binding came from.
    other.op<Counter>("Later", &Counter::Later);
    plat::SceneDef def{"s", {}, {{"", [](Engine&) { return std::make_unique<Counter>(); }}}};
    def.objects = {{.name = "bump", .button = true, .on_click = "Bump"},
                   {.name = "later", .button = true, .on_click = "Later"}};
    const auto prepared = std::make_shared<const plat::PreparedScene>(def, &reg);
    std::vector<std::string> logs;
    // Three cases: prepared with the engine's own registry, prepared with none, and prepared with
    // reg but loaded by an engine that uses other. In the last, the engine's registry must win
    // over the one used in preparing.
    for (auto [r, scene] : {std::pair{&reg, prepared},
                            {&reg, std::make_shared<const plat::PreparedScene>(def)},
                            {&other, prepared}}) {
        Engine e;
        e.set_registry(r);
        e.add_scene(scene);
        ASSERT_TRUE(e.load_scene_now("s"));
        EXPECT_TRUE(e.click("bump"));
        EXPECT_EQ(e.find_behaviour<Counter>()->n, 1);
        e.click("later");
        e.advance(0.5);
        // With other, the click starts Later, which adds 100 to the 1 from Bump. With reg the
        // button has no operation and the count stays at 1.
        EXPECT_EQ(e.find_behaviour<Counter>()->n, r == &other ? 101 : 1);
        logs.push_back(e.log().lines().empty() ? "" : e.log().lines().front().text);
    }
    const std::string unknown = "scene \"s\": button \"later\" names an unknown operation \"Later\"";
    EXPECT_EQ(logs, (std::vector<std::string>{unknown, unknown, ""}));
}

// Bare names belong to the default class, also when it is set after the registrations.
TEST(RegistryTest, FindsByFullAndBareNames) {
    plat::Registry reg;
    reg.op<Counter>("Bump", &Counter::Bump);
    // The same short name under a second class gives a bare lookup a wrong candidate to pick if it
    // ignored the default class.
    reg.op_fn<Holder>("Bump", [](Holder&) {});
    EXPECT_EQ(reg.find("Bump"), nullptr);
    reg.set_default_class("Counter");
    ASSERT_NE(reg.find("Bump"), nullptr);
    EXPECT_EQ(reg.find("Bump"), reg.find("Counter::Bump"));
    EXPECT_EQ(reg.find("Bump")->cls, "Counter");
    EXPECT_EQ(reg.find("Holder::Bump")->name, "Holder::Bump");
    // Names must match whole: neither a shortened operation name nor an empty class name finds an
    // entry.
    EXPECT_EQ(reg.find("Holder::Bum"), nullptr);
    EXPECT_EQ(reg.find("::Bump"), nullptr);
    // The bare name must still work after a move, so whatever the lookup relies on has to move
    // along and not point into the old registry.
    const plat::Registry moved = std::move(reg);
    EXPECT_EQ(moved.find("Bump")->name, "Counter::Bump");
}

// A name registered twice keeps its first registration, and the refusal names it.
TEST(RegistryTest, RefusesANameItAlreadyHolds) {
    plat::Registry reg;
    reg.op<Counter>("Bump", &Counter::Bump);
    // Adds 10 where the first adds 1, so a count of 1 at the end shows which of the two was kept.
    reg.op_fn<Counter>("Bump", [](Counter& c) { c.n += 10; });
    reg.field<Counter>("flag", &Counter::flag);
    reg.field<Counter>("flag", &Counter::flag);
    // Refusals do not throw; they are collected in the order of the registrations, for the caller
    // to read.
    ASSERT_EQ(reg.errors().size(), 2u);
    EXPECT_EQ(reg.errors()[0], "operation \"Counter::Bump\" is registered twice");
    EXPECT_EQ(reg.errors()[1], "field \"Counter::flag\" is registered twice");
    Engine e;
    e.add_scene({"s", {}, {{"", [](Engine&) { return std::make_unique<Counter>(); }}}});
    e.load_scene_now("s");
    std::string err;
    // No default class is set on this registry, so the operation has to be called by its full
    // name.
    EXPECT_TRUE(reg.call(e, "Counter::Bump", &err));
    EXPECT_EQ(e.find_behaviour<Counter>()->n, 1);
}

}  // namespace
