// darkchess: the game in a window, or one picture of it rendered offscreen.
#include <CLI/CLI.hpp>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "app/cli_checks.h"
#include "app/human/window_human.h"
#include "core/board.h"
#include "core/keys.h"
#include "core/names.h"
#include "platform/backends/sdl/window.h"
#include "platform/engine/host.h"
#include "platform/services/data_files.h"
#include "platform/services/stop.h"
#include "scenes/scenes.h"

namespace {

struct Options {
    std::optional<std::string> data_dir;
    std::optional<uint64_t> seed;
    std::optional<std::string> screenshot;
    double after = 0;
    std::string scene = "menu";
    int moves = 0;
    bool select = false;
};

// `keep_place`: the window's size and place are read from and kept in the data directory, when the
// run has one (a run in memory makes nothing).
plat::sdl::ScreenConfig screen_config(const plat::Engine& e, bool keep_place = false) {
    plat::sdl::ScreenConfig cfg;
    cfg.title = "暗棋 darkchess";
    for (auto& [title, id] : game::leaderboard_screen(e)) cfg.leaderboards.push_back({title, id});
    if (keep_place && !e.data_dir().empty())
        cfg.place_file = e.data_dir() / plat::data_files::name(plat::data_files::Place);
    return cfg;
}

// How long a picture of the player's store waits for another program's lock to go.
constexpr std::chrono::seconds kPictureWait{10};

// Memory refused while the engine lives unwinds past it to the guard, which says so on stderr once
// the engine is gone: the log file says it first.
struct LogsOutOfMemory {
    plat::Log& log;
    int unwinding = std::uncaught_exceptions();
    ~LogsOutOfMemory() {
        if (std::uncaught_exceptions() > unwinding && cli::Guard::memory_refused())
            log.to_file(plat::LogLevel::Error, cli::kOutOfMemory);
    }
};

int stopped(bool picture) {
    std::fprintf(stderr, "darkchess: stopped by signal %d%s\n", plat::stop_signal(),
                 picture ? "; no picture written" : " before the window opened");
    return plat::stopped_status(plat::stop_signal());
}

int screenshot(plat::Engine& e, const Options& o) {
    plat::sdl::Offscreen view(e, screen_config(e));
    if (!view.ok()) {
        std::fprintf(stderr, "darkchess: %s\n", view.error().c_str());
        return 1;
    }
    if (o.moves > 0) {
        const int made = human::WindowHuman(view, o.seed.value_or(1)).play_squares(o.moves);
        if (plat::stop_requested()) return stopped(true);
        if (made < o.moves)
            std::fprintf(stderr, "darkchess: the game allowed %d of the %d player actions asked for\n", made,
                         o.moves);
    }
    if (o.select) {
        // The player's open squares that are face up hold its own pieces: a tap there selects, while
        // one on a face-down square would flip it, one more action.
        const auto face_up = [&e](int n) { return e.store().get_int(key::Chess_close(n)) == 1; };
        human::WindowHuman(view, o.seed.value_or(1)).select_a_piece(face_up);
    }
    view.advance(o.after);
    if (plat::stop_requested()) return stopped(true);
    view.draw();
    std::string err;
    if (!view.save_png(*o.screenshot, &err)) {
        // A FIFO without a reader, or a stalled one, is waited for until a signal.
        if (plat::stop_requested()) return stopped(true);
        std::fprintf(stderr, "darkchess: %s\n", err.c_str());
        return 1;
    }
    return 0;
}

int run(int argc, char** argv) {
    Options o;
    CLI::App app{"Chinese dark chess against the computer, in a window."};
    app.add_option("--data-dir", o.data_dir, "where the store, settings.ini and the log live");
    app.add_option("--seed", o.seed, "seed of every random draw, the deal's included")
        ->check(cli::whole<uint64_t>(0, UINT64_MAX));
    auto* shot = app.add_option("--screenshot", o.screenshot, "render offscreen, write this PNG and exit");
    app.add_option("--after", o.after, "seconds of game time before the picture (default 0, at most 3600)")
        ->needs(shot)
        ->check(cli::seconds(3600));
    app.add_option("--scene", o.scene, "the scene to picture (default menu)")
        ->needs(shot)
        ->check(CLI::IsMember({"menu", "game"}));
    app.add_option("--moves", o.moves, "actions the player's side makes first, tapping at random (default 0)")
        ->needs(shot)
        ->check(cli::whole(0, INT_MAX));
    app.add_flag("--select", o.select, "then select one of the player's pieces that has somewhere to go")
        ->needs(shot);
    if (const std::optional<int> status = cli::parse(app, argc, argv)) return *status;
    // Said before the data directory, the store and the log are made. Until the display is open, a
    // signal ends the program by its default action: nothing is made yet, and the display's
    // library would wait on after it.
    if (!o.screenshot && !plat::sdl::open_display()) return 1;
    // Noted from here on, the start included: a blocking call gives up, the window's loop and a
    // picture's frames ask between steps.
    plat::install_stop_handlers();

    plat::Engine e;
    const LogsOutOfMemory said{e.log()};
    plat::HostOptions host;
    host.seed = o.seed;
    // A picture leaves the player's own store alone unless a directory is named.
    if (o.data_dir)
        host.data_dir = *o.data_dir;
    else if (!o.screenshot)
        if (std::filesystem::path dir = plat::default_data_dir(&host.no_home); !dir.empty())
            host.data_dir = dir;
    host.dir_chosen = o.data_dir.has_value();
    host.echo_errors = true;
    if (!game::install_for_player(e, host)) return 1;
    if (plat::stop_requested()) return stopped(o.screenshot.has_value());

    if (!o.screenshot) {
        if (e.store().locked())
            e.log().warn("the game starts once " + e.store().path().string() +
                         " is free; its window also offers to play on without saving (不存檔遊玩)");
        return plat::sdl::run_window(e, screen_config(e, true), game::first_scene(e));
    }
    // A picture of the player's store waits a while for it, and is not made without it.
    if (!plat::wait_for_store(e, kPictureWait)) {
        if (plat::stop_requested()) return stopped(true);
        e.log().error(e.store().path().string() + " stayed locked by another program for " +
                      std::to_string(kPictureWait.count()) + " s; no picture written");
        return 1;
    }
    const std::string scene = o.scene == "game" ? game::game_scene(e) : game::menu_scene(e);
    if (!e.load_scene_now(scene)) {
        std::fprintf(stderr, "darkchess: no scene named \"%s\"\n", scene.c_str());
        return 1;
    }
    return screenshot(e, o);
}

}  // namespace

// Built before the game's tables (cli::Guard).
[[gnu::init_priority(101)]] const cli::Guard guard{"darkchess", 1};

int main(int argc, char** argv) {
    return guard.run([&] { return run(argc, argv); });
}
