// A long session in one process: whole games through the engine set up as the window sets it up
// (store and log file on disk, the services, menu -> game -> result -> replay or back to the menu),
// a human tapping at random. The resident memory stays flat. DARKCHESS_SOAK_GAMES sets the number
// of games (40 by default; `make bench` plays 300).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/human/window_human.h"
#include "core/GP2_GM.h"
#include "platform/backends/sdl/window.h"
#include "scenes/scenes.h"

namespace {

namespace fs = std::filesystem;
using plat::UiObject;

long resident_kb() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Looks at the screen after every step and taps as a player trying things out would: squares at
// random on its turn (the tools' random human, surrendering when a long run of taps does nothing),
// any button of a dialog or of the menu, the ad's skip and the leaderboard's close; otherwise the
// clock runs on to the next timer.
class Human {
public:
    Human(plat::sdl::Offscreen& view, uint64_t seed)
        : view_(view), e_(view.screen().engine()), squares_(view, seed) {}

    void step() {
        if (const auto& ad = e_.ads().showing()) {
            if (ad->skippable) return tap_at(plat::sdl::kAdsSkipButton);
            return wait();
        }
        if (e_.game_services().leaderboard_ui_shown()) return tap_at(plat::sdl::kLeaderboardClose);
        if (view_.screen().door().busy(e_.time())) return wait();
        std::vector<int> squares;
        for (const int n : squares_.core().open())
            if (reachable(squares_.core().square(n))) squares.push_back(n);
        std::vector<UiObject*> others;
        for (UiObject* o : e_.objects())
            if (o->style != plat::Style::Cell && o->is_button && o->interactable && o->active() &&
                !plat::sdl::is_indicator(*o) && reachable(o))
                others.push_back(o);
        const GP2_GM* gm = e_.find_behaviour<GP2_GM>();
        if (gm && !gm->GameOver && !squares.empty()) return play(squares);
        // In a running game only the squares are tapped; a dialog or the menu takes any button.
        if (others.empty() || (gm && !gm->GameOver && !dialog_shown())) return wait();
        tap(others[squares_.pick(others.size())]);
        view_.frame();
    }

    // Games started in the game scene so far, and visits of the menu.
    int games() const { return games_; }
    int menus() const { return menus_; }
    void count_scene() {
        if (e_.scene_serial() != seen_scene_) ++(e_.find_behaviour<GP2_GM>() ? games_ : menus_);
        seen_scene_ = e_.scene_serial();
    }

private:
    // The pointer reaches the button: nothing lies over its centre.
    bool reachable(const UiObject* o) const {
        return plat::sdl::button_at(e_, o->rect.x + o->rect.w / 2, o->rect.y + o->rect.h / 2) == o;
    }

    void play(const std::vector<int>& squares) {
        if (++idle_ > 60) {
            idle_ = 0;
            if (tap(e_.find_quiet("TouXiang_bt").get())) return view_.frame();
        }
        squares_.tap_square(squares[squares_.pick(squares.size())]);
        if (squares_.core().open().empty()) idle_ = 0;
        view_.draw();
        view_.frame();
    }

    bool dialog_shown() const { return plat::sdl::top_modal(e_) != nullptr; }

    void wait() {
        const double due = e_.next_due();
        const double gap = std::isfinite(due) ? std::max(0.0, due - e_.time()) : plat::Engine::kFrame;
        view_.frame(std::max(1.0, std::ceil(gap / plat::Engine::kFrame - 1e-6)) * plat::Engine::kFrame);
    }

    bool tap(const UiObject* o) { return squares_.tap(o); }
    void tap_at(const plat::Rect& r) {
        view_.tap(r.x + r.w / 2, r.y + r.h / 2);
        view_.frame();
    }

    plat::sdl::Offscreen& view_;
    plat::Engine& e_;
    human::WindowHuman squares_;
    int idle_ = 0;
    int games_ = 0;
    int menus_ = 0;
    uint64_t seen_scene_ = 0;
};

TEST(Soak, WholeGamesInOneProcessKeepTheMemoryFlat) {
    const char* asked = std::getenv("DARKCHESS_SOAK_GAMES");
    const int games = asked ? std::max(21, std::atoi(asked)) : 40;
    const fs::path dir = fs::temp_directory_path() / ("darkchess-soak-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        plat::Engine e;
        game::install_for_player(e, plat::HostOptions{.data_dir = dir, .seed = 5});
        ASSERT_TRUE(e.load_scene_now(game::menu_scene(e)));
        plat::sdl::Offscreen view(e);
        ASSERT_TRUE(view.ok()) << view.error();
        Human human(view, 5);
        long at_20 = 0;
        double last_game_at = 0;
        while (human.games() <= games) {
            human.step();
            const int before = human.games();
            human.count_scene();
            if (human.games() != before) {
                last_game_at = e.time();
                if (human.games() == 21) at_20 = resident_kb();
            }
            ASSERT_LT(e.time() - last_game_at, 3600) << "no new game in an hour of game time, after "
                                                     << human.games() << " games in scene " << e.scene_name();
        }
        const long at_end = resident_kb();
        std::printf(
            "%d games, %d menu visits; resident memory: %ld KB after 20 games, %ld KB after %d (%+ld KB)\n",
            games, human.menus(), at_20, at_end, games, at_end - at_20);
        EXPECT_LE(at_end - at_20, 5 * 1024) << "grown from game 20 to game " << games;
        EXPECT_TRUE(e.log().lines().empty()) << "the log goes to its file only";
    }
    uintmax_t logs = 0;
    for (const auto& f : fs::directory_iterator(dir))
        if (f.path().filename().string().rfind("darkchess.log", 0) == 0) logs += f.file_size();
    EXPECT_GT(logs, 0u);
    EXPECT_LE(logs, plat::Log::kMaxFileBytes);
    fs::remove_all(dir);
}

}  // namespace
