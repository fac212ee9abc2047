// The window's frame: the game scene with every square holding a face-up piece, one engine frame
// and one drawing per iteration, on SDL's software renderer at the screen's own size.
#include <benchmark/benchmark.h>

#include <string>

#include "core/names.h"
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

// From nothing to the menu's first picture: the game set up, the scene loaded, fonts and
// renderer made, the first drawing done.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        plat::Engine e;
        game::install(e, plat::HostOptions{.seed = 1});
        e.load_scene_now(game::menu_scene(e));
        plat::sdl::Offscreen view(e);
        view.frame();
        view.draw();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
