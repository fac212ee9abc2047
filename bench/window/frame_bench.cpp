// The window's frames on SDL's software renderer: the game scene with every square holding a
// face-up piece (one engine frame and one drawing per iteration, at the screen's own size), the
// door's frames and the start to the first frame.
#include <benchmark/benchmark.h>

#include <string>

#include "core/names.h"
#include "platform/backends/sdl/frame_model.h"
#include "platform/backends/sdl/window.h"
#include "scenes/scenes.h"

namespace {

constexpr const char* kFaces[] = {"B1", "B2",  "B3",  "B4",  "B5",  "B6",  "B7",
                                  "R9", "R10", "R11", "R12", "R13", "R14", "R15"};

void BM_GameSceneFrameFullBoard(benchmark::State& state) {
    plat::Engine e;
    game::install(e, plat::HostOptions{.seed = 1});
    e.load_scene_now(game::game_scene(e));
    plat::sdl::Offscreen view(e);
    if (!view.ok()) {
        state.SkipWithError(view.error().c_str());
        return;
    }
    view.advance(1);
    for (int n = 0; n < 32; ++n) {
        const plat::ObjRef p = e.find_quiet(dc::square_object_name(dc::SquareObject::Sprite, n));
        p.set_sprite(kFaces[n % 14]);
        p.set_color({255, 255, 255, 255});
    }
    view.draw();  // the textures are made once, before the timing
    for (auto _ : state) {
        view.frame();
        view.draw();
    }
    state.counters["objects"] = static_cast<double>(e.objects().size());
}
BENCHMARK(BM_GameSceneFrameFullBoard)->Unit(benchmark::kMillisecond);

// A frame of the door shutting and opening over the menu, again and again, at the window of a
// 1080 x 1920 screen (1062 x 1888), drawn as the window draws it: only where the leaves lay or lie
// (1), or whole (0). `whole`: the share of frames drawn whole.
void BM_DoorFrame(benchmark::State& state) {
    plat::Engine e;
    game::install(e, plat::HostOptions{.seed = 1});
    e.load_scene_now(game::menu_scene(e));
    plat::sdl::Offscreen view(e, {}, 1062, 1888);
    if (!view.ok()) {
        state.SkipWithError(view.error().c_str());
        return;
    }
    plat::sdl::FrameSnapshot snap;
    view.advance(0.5);
    e.find_quiet("transition").trigger("Start");
    view.frame();
    snap.take(view.screen(), view.width(), view.height());
    view.draw();
    int64_t whole = 0;
    for (auto _ : state) {
        if (!view.screen().door().busy(e.time())) e.find_quiet("transition").trigger("Start");
        view.frame();
        if (!snap.take(view.screen(), view.width(), view.height())) continue;
        if (!state.range(0) || !snap.door_only() || !view.draw_door_step(snap.door_before())) {
            view.draw();
            ++whole;
        }
    }
    state.counters["whole"] =
        benchmark::Counter(static_cast<double>(whole), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DoorFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// From nothing to the menu's first picture: the game set up, the scene loaded, fonts and
// renderer made, the first drawing done; at the logical size and at 1062 x 1888.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        plat::Engine e;
        game::install(e, plat::HostOptions{.seed = 1});
        e.load_scene_now(game::menu_scene(e));
        plat::sdl::Offscreen view(e, {}, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        view.frame();
        view.draw();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Args({720, 1280})->Args({1062, 1888})->Unit(benchmark::kMillisecond);

}  // namespace
