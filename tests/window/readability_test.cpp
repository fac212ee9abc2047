// Every screen of the game read back from its picture at the smallest default window (364 x 648,
// a 1280 x 720 screen): each text that shows is at least 10 px tall and stands out from what lies
// behind it by 4.5:1 (WCAG AA); modal panels dim what lies behind them.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/keys.h"
#include "platform/backends/sdl/palette.h"
#include "platform/backends/sdl/window_place.h"
#include "platform/engine/registry.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"
#include "tests/platform/temp_dir.h"
#include "tests/window/app_run.h"
#include "tests/window/look.h"

namespace {

// Against the 720 x 1280 that the last test divides by, this window is at a scale of 364 / 720 =
// 0.506, so a text needs about 20 of those units to come out 10 px tall.
constexpr int kSmallW = 364, kSmallH = 648;
constexpr int kMinTextPx = 10;
constexpr double kMinContrast = 4.5;

// Turns an sRGB channel into linear light, as WCAG's contrast formula needs. A channel of 10
// (0.039) takes the straight part and one of 11 (0.043) the power curve.
double linear(uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// The weights add up to 1, so black gives 0 and white 1. Alpha is not looked at: a translucent
// colour has to go through over() first.
double luminance(plat::Color c) {
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
// The order of the two colours does not matter. The 0.05 keeps black from dividing by zero: black
// on white gives 1.05 / 0.05 = 21, and two equal colours give 1, the lowest ratio there is.
double contrast(plat::Color a, plat::Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// Blends `top` by its alpha over `under`, which is taken as opaque whatever its own alpha says.
// White at alpha 128 over black gives 128 in each channel.
plat::Color over(plat::Color top, plat::Color under) {
    const double t = top.a / 255.0;
    auto m = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a * t + b * (1 - t))); };
    return {m(top.r, under.r), m(top.g, under.g), m(top.b, under.b), 255};
}
// The largest difference in a single channel, from 0 to 255. The channels are promoted to int
// before the subtraction, so it can go below zero without wrapping.
int distance(plat::Color a, plat::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// A store that another program holds locked, for the window's wait before the menu.
struct LockedStore {
    // Declared before `other`, so that the holder is destroyed first and the directory goes after
    // it.
    testing_support::TempDir dir;
    std::unique_ptr<app_run::Holder> other;
    LockedStore() {
        app_run::seed_store(dir.path() / "darkchess.db", {{"Player_SC", 100}});
        other = std::make_unique<app_run::Holder>(dir.path() / "darkchess.db");
        // In exclusive locking mode SQLite keeps its file lock after the COMMIT, so the store
        // stays locked while this connection is open, with no transaction left pending.
        other->run("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");
    }
};

// The menu of a run whose store is a FIFO: it says that the progress is not kept.
constexpr const char* kMenuNotKept = "menu, progress not kept";

// One run of a scene drawn offscreen. Members are destroyed in reverse order, so the view goes
// before the engine it was made with, and the engine before the directories its store may lie in;
// keep that order when adding a member.
struct Game {
    std::unique_ptr<LockedStore> locked;  // outlives the engine
    std::unique_ptr<testing_support::TempDir> no_store;
    plat::Engine e;
    std::unique_ptr<plat::sdl::Offscreen> view;
    sqlite3* db = nullptr;  // the leaderboards' own, when a case keeps scores with their dates
    ~Game() {
        if (db) sqlite3_close(db);
    }
    Game(const std::string& scene, const std::function<void(plat::PrefStore&)>& keys, int w = kSmallW,
         int h = kSmallH) {
        // A fixed seed, so that what is drawn from it does not change between runs. Cases other
        // than the two below leave the data directory at its default.
        plat::HostOptions host{.seed = 5};
        if (scene == game::kStoreWaitScene) {
            locked = std::make_unique<LockedStore>();
            host.data_dir = locked->dir.path();
        } else if (scene == kMenuNotKept) {
            // The FIFO takes the name of the store's file and has to be there before
            // game::install.
            no_store = std::make_unique<testing_support::TempDir>();
            ::mkfifo((no_store->path() / "darkchess.db").c_str(), 0600);
            host.data_dir = no_store->path();
        }
        // The order matters: the data directory is chosen above, the case's keys are written once
        // the store exists, and the scene loads last, so that it starts with those keys in place.
        game::install(e, host);
        keys(e.store());
        // "game" and the two menu names are short forms that the engine's own names replace;
        // another name, such as kStoreWaitScene, is passed on as it stands.
        e.load_scene_now(scene == "game"                            ? game::game_scene(e)
                         : scene == "menu" || scene == kMenuNotKept ? game::menu_scene(e)
                                                                    : scene);
        plat::sdl::ScreenConfig cfg;
        cfg.leaderboards = {{"全部等級", game::leaderboard_id(e, 1)}, {"等級一", game::leaderboard_id(e, 2)}};
        view = std::make_unique<plat::sdl::Offscreen>(e, cfg, w, h);
    }
    // Callers use the pointer without a check, so `name` has to be an object of the loaded scene.
    plat::UiObject* obj(const std::string& name) { return e.find_quiet(name).get(); }
    // Runs a registered operation by its name, then ends the engine's step. If the operation
    // fails, ASSERT_TRUE leaves only this function: the step is not ended and the caller carries
    // on.
    void call(const std::string& op) {
        std::string err;
        ASSERT_TRUE(game::registry().call(e, op, &err)) << err;
        e.end_step();
    }
    // The winner and the GameOver field are set first, so that GameOver_CT finds the result when
    // it runs. The cases below pass 1 for a game won and 2 for one lost.
    void end_game(int winner) {
        e.store().set_int("Winner", winner);
        auto* gm = e.find_behaviour("GP2_GM");
        game::registry().find_field("GameOver")->set(*gm, plat::FieldValue(true));
        call("GameOver_CT");
    }
};

// Behind a text lies the commonest colour of its box that is not the text's own; its height is
// that of its inked rows, from the first to the last.
struct Seen {
    // `ink` is the text's colour as it shows once blended over `back`, not the colour it was drawn
    // with.
    plat::Color ink, back;
    int height = 0;
};
// Works in two passes over the text's box: the first finds the colour behind the text, the second
// measures the rows whose pixels come close to the ink. `px` holds the box row by row, so pixel
// (x, y) is at y * t.w + x.
Seen read_back(const plat::sdl::Offscreen& v, const plat::sdl::DrawnText& t) {
    std::map<uint32_t, int> counts;
    std::vector<plat::Color> px;
    for (int y = t.y; y < t.y + t.h; ++y)
        for (int x = t.x; x < t.x + t.w; ++x) px.push_back(v.pixel(x, y));
    const plat::Color solid{t.color.r, t.color.g, t.color.b, 255};
    // Pixels within 48 of the text's colour are taken for its strokes and left out; otherwise a
    // bold text that fills its box could be counted as its own background.
    for (const plat::Color& c : px)
        if (distance(c, solid) > 48) ++counts[(c.r << 16) | (c.g << 8) | c.b];
    Seen s;
    // Nothing differs from the text's colour, so text and background are reported alike with a
    // height of 0. Their contrast is then 1, and check_texts fails instead of passing a text
    // nobody can see.
    if (counts.empty()) return {solid, solid};
    uint32_t best = 0;
    int most = -1;
    // The map runs in rising order of colour and only a larger count replaces the best, so of two
    // equally common colours the one with the lower packed value wins.
    for (auto [k, n] : counts)
        if (n > most) most = n, best = k;
    s.back = {static_cast<uint8_t>(best >> 16), static_cast<uint8_t>(best >> 8), static_cast<uint8_t>(best),
              255};
    s.ink = over(t.color, s.back);
    // A pixel is inked when it lies less than halfway from the ink to the background, which leaves
    // out the faint edges of smoothed letters. With ink 0 and background 200, a grey of 90 counts
    // and one of 110 does not.
    const int half = distance(s.ink, s.back) / 2;
    int first = -1, last = -1;
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x)
            if (distance(px[static_cast<size_t>(y * t.w + x)], s.ink) < half) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    // Both end rows count, and so do empty rows between them: first 3 and last 14 make 12 px.
    s.height = first < 0 ? 0 : last - first + 1;
    return s;
}

// Checks every text of the last drawing that nothing covers (a modal panel dims what lies behind
// it); returns how many showed.
int check_texts(const plat::sdl::Offscreen& v, const std::string& screen) {
    int shown = 0;
    for (const auto& t : v.drawn_texts()) {
        // A covered text is neither checked nor counted in the result.
        if (t.covered) continue;
        const Seen s = read_back(v, t);
        ++shown;
        // Texts of dashes and signs only ("--") have no letter to read.
        const bool letters = std::any_of(t.text.begin(), t.text.end(), [](char ch) {
            // In UTF-8 a byte from 0xe0 up begins a character of three or four bytes, as Chinese
            // characters are. The cast is needed because isalnum is undefined for a negative char.
            return std::isalnum(static_cast<unsigned char>(ch)) || static_cast<unsigned char>(ch) >= 0xe0;
        });
        if (letters) {
            EXPECT_GE(s.height, kMinTextPx)
                << screen << ": \"" << t.text << "\" is " << s.height << " px tall (" << t.px << " px font)";
        }
        EXPECT_GE(contrast(s.ink, s.back), kMinContrast)
            << screen << ": \"" << t.text << "\" " << look::str(s.ink) << " on " << look::str(s.back);
    }
    return shown;
}

// `keys` fills the store before the scene loads; `act` runs after the first 0.2 s and brings up
// the screen to be read. `name` appears in the failure messages.
struct ScreenCase {
    const char* name;
    const char* scene;
    std::function<void(plat::PrefStore&)> keys;
    std::function<void(Game&)> act;
};

// Without these keys the menu opens with its first-visit panels; the exam panel's case sets only
// the first key to get the second panel.
void seen_first_visits(plat::PrefStore& s) {
    s.set_int("F_Time_P", 1);
    s.set_int("F_Time_P_Kao", 1);
}

std::vector<ScreenCase> screens() {
    return {
        {"waiting for a locked store", game::kStoreWaitScene, [](plat::PrefStore&) {},
         [](Game& g) { EXPECT_EQ(g.e.scene_name(), game::kStoreWaitScene); }},
        {"menu, first visit", "menu", [](plat::PrefStore&) {}, [](Game&) {}},
        {"menu, locked", "menu", seen_first_visits, [](Game&) {}},
        {"menu, pressed", "menu", seen_first_visits,
         [](Game& g) {
             // A press with no release, unlike tap() in other cases, so the button is still held
             // down when the picture is drawn.
             const plat::Rect r = g.obj("play_bt")->rect;
             g.view->screen().press(r.x + r.w / 2, r.y + r.h / 2);
         }},
        {"menu, unlocked, music off", "menu",
         [](plat::PrefStore& s) {
             seen_first_visits(s);
             s.set_int("Player_SC", 80000);
             s.set_int("Win_RC", 10);
             s.set_int("RC_H_manyToplay", 8);
             s.set_string("S_ct", "false");
         },
         [](Game&) {}},
        {"menu, exam panel", "menu", [](plat::PrefStore& s) { s.set_int("F_Time_P", 1); }, [](Game&) {}},
        {kMenuNotKept, kMenuNotKept, seen_first_visits,
         [](Game& g) { EXPECT_TRUE(g.e.find_quiet("unsaved_note").active()); }},
        {"menu, rating prompt", "menu",
         [](plat::PrefStore& s) {
             seen_first_visits(s);
             s.set_int("RC_H_manyToplay", 6);
             s.set_int("ShowTheStar", 2);
         },
         [](Game&) {}},
        {"menu, how to play", "menu", seen_first_visits, [](Game& g) { g.view->tap("htp_bt"); }},
        {"leaderboards", "menu", seen_first_visits,
         [](Game& g) {
             // The scores live in memory only, and ~Game closes the database. It and the player's
             // score are set before the tap that opens the leaderboards.
             sqlite3_open(":memory:", &g.db);
             g.e.game_services().set_database(g.db, &g.e.log());
             g.e.store().set_int("Player_SC", 222000);
             g.view->tap("rank_bt");
         }},
        {"game, start banner", "game", [](plat::PrefStore&) {}, [](Game& g) { g.view->advance(0.5); }},
        {"game, level 4", "game", [](plat::PrefStore& s) { s.set_int("Test_Mode", 1); },
         [](Game& g) { g.view->advance(2.5); }},
        {"game, timeout warning", "game", [](plat::PrefStore& s) { s.set_int("P_LV_Now", 1); },
         [](Game& g) {
             g.e.store().set_int("Time_Lose", 1);
             // With the 0.2 s before `act`, the picture is taken 28.7 s into the scene.
             g.view->advance(2.5 + 26);
         }},
        {"game, won", "game", [](plat::PrefStore&) {},
         [](Game& g) {
             g.view->advance(0.5);
             g.end_game(1);
             g.view->advance(3);
         }},
        {"game, lost on time", "game", [](plat::PrefStore& s) { s.set_int("Player_SC", 80000); },
         [](Game& g) {
             g.view->advance(0.5);
             // Set before end_game, so that the reason for the loss is in the store when
             // GameOver_CT runs.
             g.e.store().set_int("Time_Lose", 2);
             g.end_game(2);
             g.view->advance(3);
         }},
        {"game, surrender asked", "game", [](plat::PrefStore&) {},
         [](Game& g) {
             g.view->advance(2.5);
             g.view->tap("TouXiang_bt");
             g.view->advance(3);
         }},
        {"game, ad prompt", "game", [](plat::PrefStore& s) { s.set_int("RC_H_manyToplay", 3); },
         [](Game& g) {
             g.view->advance(0.5);
             g.end_game(2);
             g.view->advance(3);
             g.view->tap("Exit_bt");
         }},
        {"game, video ad", "game", [](plat::PrefStore& s) { s.set_int("RC_H_manyToplay", 3); },
         [](Game& g) {
             g.view->advance(0.5);
             g.end_game(2);
             g.view->advance(3);
             // The same steps as the ad prompt's case, then one more: ads_watch can be tapped only
             // once Exit_bt has brought up the prompt.
             g.view->tap("Exit_bt");
             g.view->tap("ads_watch");
             g.view->advance(0.5);
         }},
    };
}

// The window's own text colours on the faces they are drawn on, in every state of a control.
TEST(Readability, ThePalettesTextColoursStandOutFromTheirFaces) {
    namespace pal = plat::sdl::palette;
    // Read from a fresh object, so the pairs below follow the default if it changes.
    const plat::Color ink = plat::UiObject("", nullptr).text_color;  // every object's default text
    const struct {
        const char* what;
        plat::Color text, face;
    } pairs[] = {
        {"button", ink, pal::kButton},
        {"button, pressed", ink, pal::darker(pal::kButton, 0.2f)},
        {"button, taking no click", ink, pal::mix_colour(pal::kButton, pal::kDisabled, 0.6f)},
        {"panel", ink, pal::kPanel},
        {"overlay ink on a panel", pal::kInk, pal::kPanel},
        {"leaderboard's close", pal::kInk, pal::kButton},
        {"unlit lamp", pal::kDimText, pal::kLampOff},
        {"dim text on a panel", pal::kDimText, pal::kPanel},
        {"lit lamp", ink, pal::kLampOn},
        {"locked control", game::kit::kLockedInk, game::kit::kLocked},
        {"warning", game::kit::kWarningInk, pal::kPanel},
        {"warning on the backdrop", game::kit::kWarningInk, pal::kBackdrop},
        {"backdrop", ink, pal::kBackdrop},
    };
    for (const auto& p : pairs)
        EXPECT_GE(contrast(p.text, p.face), kMinContrast)
            << p.what << ": " << look::str(p.text) << " on " << look::str(p.face);
}

TEST(Readability, EveryTextIsTallEnoughAndStandsOutOnTheSmallestDefaultWindow) {
    // Each case gets an engine and a view of its own, so no keys or panels carry over from the one
    // before.
    for (const ScreenCase& c : screens()) {
        Game g(c.scene, c.keys);
        ASSERT_TRUE(g.view->ok()) << g.view->error();
        g.view->advance(0.2);
        c.act(g);
        // check_texts reads the last drawing, so what `act` changed has to be drawn first.
        g.view->draw();
        // A screen with no uncovered text would pass each check unseen, so at least one has to
        // show.
        EXPECT_GT(check_texts(*g.view, c.name), 0) << c.name << ": texts show";
    }
}

// The default windows of common screens (work areas less a panel, and a title bar) are all at
// least as large, and every text stays readable at each.
TEST(Readability, EveryTextIsReadableAtTheDefaultWindowOfCommonScreens) {
    const plat::sdl::WindowPlace works[] = {
        {0, 27, 1280, 693}, {0, 0, 1366, 728}, {0, 0, 1920, 1040}, {0, 0, 1080, 1880}};
    for (const auto& work : works) {
        const plat::sdl::WindowPlace p = plat::sdl::largest_place(work, {0, 0, 32, 0});
        // The smaller of the two ratios is the scale at which 720 x 1280 fits the window. For the
        // smallest window that is the width's, 0.5056 against 0.5063 for the height.
        EXPECT_GE(std::min(p.w / 720.0, p.h / 1280.0), std::min(kSmallW / 720.0, kSmallH / 1280.0));
        const std::string size = std::to_string(p.w) + "x" + std::to_string(p.h) + " ";
        for (const ScreenCase& c : screens()) {
            Game g(c.scene, c.keys, p.w, p.h);
            g.view->advance(0.2);
            c.act(g);
            g.view->draw();
            EXPECT_GT(check_texts(*g.view, size + c.name), 0) << size << c.name;
        }
    }
}

}  // namespace
