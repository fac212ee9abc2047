// The front end on a whole engine: what scenario files cannot see (a restart with the same data
// directory, event counts, the sound player's and the ads behaviours' single instances, the roll).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/keys.h"
#include "frontend/AdsCanSkip.h"
#include "frontend/AudioManager.h"
#include "frontend/level_bar.h"
#include "platform/engine/registry.h"
#include "scenes/scenes.h"

namespace {

namespace fs = std::filesystem;

// Gives a test its own data directory, named by process and test so that tests running side by
// side do not share one. It can only be built while a test runs, because the name comes from the
// current test. Declare it before the engines that use it, so that it is destroyed after them.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("darkchess-frontend-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier process with the same number would bring in old scores.
        fs::remove_all(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// Runs a registered operation and closes the step after it. The assertion leaves only this helper:
// on a failed call the step is not ended and the calling test still goes on.
void call(plat::Engine& e, const std::string& op) {
    std::string err;
    ASSERT_TRUE(e.registry()->call(e, op, &err)) << err;
    e.end_step();
}

std::string text_of(plat::Engine& e, const char* name) {
    return std::string(e.find_quiet(name).text());
}

// Counts the Play events for exactly this clip name among the events recorded so far, so other
// kinds of event do not matter.
size_t plays_of(plat::Engine& e, const std::string& clip) {
    const auto& ev = e.audio().events();
    return static_cast<size_t>(std::count_if(ev.begin(), ev.end(), [&](const plat::AudioEvent& a) {
        return a.kind == plat::AudioEvent::Kind::Play && a.clip == clip;
    }));
}

// The inner block destroys the first engine before a second one opens the same directory. Whatever
// the second engine knows of the win must therefore have come through the stored data.
TEST(PersistedScore, SurvivesARestartOfTheProgram) {
    TempDir dir;
    plat::HostOptions opt;
    opt.data_dir = dir.path;
    {
        plat::Engine e;
        game::install(e, opt);
        ASSERT_TRUE(e.store().persistent());
        ASSERT_TRUE(e.load_scene_now(game::game_scene(e)));
        // A win of the ruling's first example: 1000 becomes 1342.
        e.store().set_int(key::Winner, 1);
        e.store().set_int(key::Test_Mode, 0);
        e.store().set_int(key::P_live_SC, 50);
        e.store().set_int(key::Step_OnNow, 80);
        e.store().set_int(key::kongbu_bt_ct, 1);
        e.store().set_int(key::mang_bt_ct, 2);
        e.store().set_int(key::T_kongbu_bt_ct, 0);
        e.store().set_int(key::T_mang_bt_ct, 0);
        e.store().set_int(key::Player_SC, 1000);
        call(e, "Score_RC::Victory_Ruling");
        e.frame();
        EXPECT_EQ(e.store().get_int(key::Player_SC), 1342);
    }
    plat::Engine e;
    game::install(e, opt);
    EXPECT_EQ(e.store().get_int(key::Player_SC), 1342);
    EXPECT_EQ(e.store().get_int(key::kongbu_bt_ct), 1);
    // The menu reads it back: the score and its level, and the boards the ruling reported to.
    ASSERT_TRUE(e.load_scene_now(game::menu_scene(e)));
    EXPECT_EQ(text_of(e, "player_sc"), "1342/");
    EXPECT_EQ(e.store().get_int(key::P_LV_Now), 1);
    const auto top = e.game_services().top_scores(game::leaderboard_id(e, 1), 10);
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.front().score, 1342);
}

TEST(SoundPlayer, OneInstanceAndExactNames) {
    plat::Engine e;
    game::install(e, {});
    e.store().set_string(key::S_ct, "false");
    ASSERT_TRUE(e.load_scene_now(game::menu_scene(e)));
    AudioManager* first = AudioManager::live(e);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(e.load_scene_now(game::menu_scene(e)));
    ASSERT_TRUE(e.load_scene_now(game::game_scene(e)));
    // The copies destroyed themselves; only the first creation played the menu music.
    EXPECT_EQ(AudioManager::live(e), first);
    EXPECT_EQ(plays_of(e, "BGM01"), 1u);

    // Names match by case: BGM01 played above, but bgm01 is unknown. The count taken here shows
    // that the failed lookup adds no audio event, only a warning in the log.
    const size_t events = e.audio().events().size();
    first->Play("bgm01");
    EXPECT_EQ(e.audio().events().size(), events);
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(e.log().lines().empty());
    EXPECT_EQ(e.log().lines().back().text, "sound: bgm01 not found!");
    EXPECT_EQ(e.log().lines().back().level, plat::LogLevel::Warning);
}

TEST(GameServices, ActivatedOncePerRun) {
    plat::Engine e;
    game::install(e, {});
    for (int visit = 0; visit < 3; ++visit) ASSERT_TRUE(e.load_scene_now(game::menu_scene(e)));
    EXPECT_EQ(e.game_services().activations(), 1);
    EXPECT_EQ(e.game_services().app_id(), e.settings().get("gameservices.app_id"));
}

// An AdsCanSkip that sits on a button, in two scenes.
class VideoAdButton : public ::testing::Test {
protected:
    void SetUp() override {
        game::install(e, {});
        for (const char* name : {"one", "two"}) {
            plat::SceneDef s;
            s.name = name;
            // The object's name ties the behaviour to its button, and it differs between the
            // scenes so that a test can tell which of the two is still there.
            s.objects.push_back({.name = std::string(name) + ".ad", .button = true});
            s.behaviours.push_back(
                {std::string(name) + ".ad", [](plat::Engine&) { return std::make_unique<AdsCanSkip>(); }});
            e.add_scene(std::move(s));
        }
        ASSERT_TRUE(e.load_scene_now("one"));
    }
    plat::Engine e;
};

TEST_F(VideoAdButton, ReadyMakesTheButtonClickableAndItsClickShowsTheLiveInstance) {
    // Not ready before the service was initialised; the ready notice comes with the next frame.
    EXPECT_FALSE(e.find_quiet("one.ad").interactable());
    call(e, "AdsCanSkip::Ads_Is_Ok");
    EXPECT_EQ(e.log().lines().back().text, "廣告還沒好");
    e.frame();
    EXPECT_TRUE(e.find_quiet("one.ad").interactable());

    // The instance from scene one outlives the load together with its button, which is why one.ad
    // can still be clicked while scene two is loaded.
    ASSERT_TRUE(e.load_scene_now("two"));
    EXPECT_FALSE(e.find_quiet("two.ad")) << "the copy went with its object";
    ASSERT_TRUE(e.click("one.ad"));
    // Must hold before the two lines below, which read through the result of showing().
    ASSERT_TRUE(e.ads().showing());
    EXPECT_EQ(e.ads().showing()->placement, "CanSkipAds");
    EXPECT_TRUE(e.ads().showing()->skippable);
    // Skipping the ad is enough to set the key to 1.
    e.ads().skip();
    EXPECT_EQ(e.store().get_int(key::Ads_CanSkip_RC), 1);
}

TEST(ScoreRoll, RollsLinearlyForTwoSecondsAndLandsOnTheScore) {
    plat::Engine e;
    game::install(e, {});
    ASSERT_TRUE(e.load_scene_now(game::game_scene(e)));
    e.store().set_int(key::Player_SC, 1000);
    call(e, "Score_RC::ScoreRoll");
    // The first half second does not count towards the roll. Rolling from 0 to 1000 in two
    // seconds, 1.0 s gives about 500, inside the bounds below, while 1.5 s would give 750 and
    // fail.
    e.advance(0.5);
    e.advance(1.0);
    const std::string mid = text_of(e, "player_sc");
    EXPECT_NE(mid, "1000/");
    // stod stops at the slash that ends the text, and it accepts a fraction, which a roll may show
    // half way.
    const double shown = std::stod(mid);
    EXPECT_GT(shown, 400);
    EXPECT_LT(shown, 600);
    e.advance(1.1);
    EXPECT_EQ(text_of(e, "player_sc"), "1000/");

    // A roll to the value already shown writes nothing.
    e.find_quiet("player_sc").set_text("kept");
    call(e, "Score_RC::ScoreRoll");
    e.advance(3);
    EXPECT_EQ(text_of(e, "player_sc"), "kept");
}

// The result panel's score counts in whole numbers from the score the player had before the game
// (its entry fee not yet taken) to the stored one, up after a win and down after a loss.
TEST(ScoreRoll, AResultRollsWholeNumbersFromTheScoreBeforeTheGame) {
    for (const int winner : {1, 2}) {
        plat::Engine e;
        game::install(e, plat::HostOptions{.seed = 1});
        e.store().set_int(key::Player_SC, 79926);
        // Loading the game scene takes the fee of 74 from the store, leaving 79852, while the
        // label keeps showing 79926.
        ASSERT_TRUE(e.load_scene_now(game::game_scene(e)));
        ASSERT_EQ(e.store().get_int(key::Player_SC), 79926 - 74) << "the entry fee";
        EXPECT_EQ(text_of(e, "player_sc"), "79926/");
        e.store().set_int(key::Winner, winner);
        e.store().set_int(key::Test_Mode, 0);
        e.store().set_int(key::P_live_SC, 40);
        e.store().set_int(key::Com_live_SC, 40);
        e.store().set_int(key::Step_OnNow, 150);
        auto* gm = e.find_behaviour("GP2_GM");
        // The flag is set through the registry, since the behaviour was looked up by name, and it
        // has to be in place before GameOver_CT runs.
        game::registry().find_field("GameOver")->set(*gm, plat::FieldValue(true));
        call(e, "GameOver_CT");
        // The final score is already stored when the call returns, and only the label still has to
        // catch up. A win gives 80040, which is 188 above the 79852 left after the fee; a loss
        // gives 79812, which is 40 below it.
        const int stored = e.store().get_int(key::Player_SC);
        ASSERT_EQ(stored, winner == 1 ? 79926 + 74 + 40 : 79926 - 74 - 40);
        std::vector<long long> shown;
        for (int f = 0; f < 3 * 60; ++f) {
            e.frame();
            const std::string t = text_of(e, "player_sc");
            ASSERT_EQ(t.back(), '/') << t;
            // The first character that is not a digit has to be the closing slash: in "80040/"
            // that is index 5 of 6 characters. A minus sign or a decimal point would come earlier
            // and fail.
            ASSERT_EQ(t.find_first_not_of("0123456789"), t.size() - 1) << "a whole number: " << t;
            // Keeps a value only when it differs from the last one, so the list holds the steps of
            // the roll and not one entry per frame.
            if (shown.empty() || std::stoll(t) != shown.back()) shown.push_back(std::stoll(t));
        }
        // A label that jumped straight to the result would give just two values.
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown.front(), 79926) << "from the score before the game";
        EXPECT_EQ(shown.back(), stored);
        // Read backwards, a falling roll is a rising one, so the loss is checked through reverse
        // iterators.
        EXPECT_TRUE(winner == 1 ? std::is_sorted(shown.begin(), shown.end())
                                : std::is_sorted(shown.rbegin(), shown.rend()))
            << "winner " << winner;
    }
}

}  // namespace

namespace {

TEST(LevelBar, SpaceAddsTwentyToTheBarAndTheNumberRolls) {
    plat::Engine e;
    plat::SceneDef s;
    s.name = "bar";
    s.objects.push_back({.name = "bar", .slider = true});
    s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<Lv01Bar>(); }});
    s.behaviours.push_back({"", [](plat::Engine&) {
                                auto p = std::make_unique<Plv>();
                                // Set before the scene is loaded, so that the bar value already
                                // starts from 100 when it is checked below.
                                p->PlayScoreNow = 100;
                                return p;
                            }});
    e.add_scene(std::move(s));
    ASSERT_TRUE(e.load_scene_now("bar"));
    auto* bar = e.find_behaviour<Lv01Bar>();
    auto* plv = e.find_behaviour<Plv>();
    // The scene does not link these objects, so the test does it by hand. The slider comes first
    // because SetMaxLv01Bar sets the maximum on it.
    bar->slider = e.find_quiet("bar");
    plv->lv01Bar = bar;
    bar->SetMaxLv01Bar(499);
    EXPECT_EQ(bar->slider.get()->slider_max, 499.f);
    EXPECT_EQ(plv->currenLv01Bar, 100);

    e.press_key(plat::KeyCode::Space);
    // Two frames pass after one key press, and the value still rises by only 20, from 100 to 120.
    e.frame();
    e.frame();
    EXPECT_EQ(plv->currenLv01Bar, 120);
    EXPECT_EQ(bar->slider.slider(), 120.f);

    // 1.5 parts of the distance a second: 40 in 2/3 s.
    plv->AddToNumber(40);
    // 40 * 1.5 is 60 a second, so a third of a second gives 20.
    e.advance(1.0 / 3);
    EXPECT_NEAR(plv->currentNumber, 20, 0.5);
    // By now 5/6 s have passed, which would make 50 at that speed; the number has to stop at
    // exactly 40.
    e.advance(0.5);
    EXPECT_EQ(plv->currentNumber, 40);
}

}  // namespace
