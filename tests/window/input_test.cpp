// Where taps go: the topmost shown button, the selected square and its targets, the door and
// the platform's overlays.
#include <gtest/gtest.h>

#include "tests/window/fixture.h"
#include "tests/window/look.h"

namespace {

using fixture::Board;
using fixture::square_rect;

// Reads one pixel of the picture last drawn, so draw() has to come before it. dx and dy shift the
// point from the square's centre: dy = -50 samples 50 pixels above it, where the callers look for
// the frame.
plat::Color centre_of(const plat::sdl::Offscreen& v, int square, float dx = 0, float dy = 0) {
    const plat::Rect r = square_rect(square);
    return v.pixel(static_cast<int>(r.x + r.w / 2 + dx), static_cast<int>(r.y + r.h / 2 + dy));
}

TEST(Input, ATapClicksTheTopmostShownInteractableButton) {
    Board b;
    // mk05 is enabled together with sq05, yet the first case expects the click under sq05's name.
    // Square 4 is left out of the list, which makes it the square that is off.
    b.enable({"sq05", "mk05", "sq06"});
    const struct {
        const char* what;
        fixture::Point at;
        const char* clicked;  // null: nothing
    } cases[] = {
        {"a square under its lit marker", fixture::centre(5), "sq05"},
        {"a square that is off", fixture::centre(4), nullptr},
        {"outside every button", {20, 20}, nullptr},
    };
    for (const auto& c : cases) {
        // The list is emptied per case because the comparison is with the whole list; a click left
        // from the case before would fail the next one.
        b.clicks.clear();
        b.view->tap(c.at.x, c.at.y);
        if (c.clicked)
            EXPECT_EQ(b.clicks, std::vector<std::string>{c.clicked}) << c.what;
        else
            EXPECT_TRUE(b.clicks.empty()) << c.what;
    }
    // A note over the board lets taps through; a dialog (a panel with buttons) takes them, all but
    // its own buttons'.
    b.enable({"sq21"});
    b.obj("note")->set_active(true);
    b.clicks.clear();
    b.tap(21);
    EXPECT_EQ(b.clicks, std::vector<std::string>{"sq21"});
    b.obj("panel")->set_active(true);
    b.clicks.clear();
    // sq06 has been enabled since the start and enabling sq21 did not turn it off, so an empty
    // list here is the panel's doing.
    b.view->tap(435, 450);  // sq06, under the panel
    EXPECT_TRUE(b.clicks.empty());
    b.view->tap(300, 735);
    EXPECT_EQ(b.clicks, std::vector<std::string>{"ok"});
}

TEST(Input, APressReleasedElsewhereClicksNothing) {
    Board b;
    // Both squares are enabled, so the missing click comes from press and release landing on
    // different squares, not from either being off.
    b.enable({"sq05", "sq06"});
    auto& s = b.view->screen();
    s.press(fixture::centre(5).x, fixture::centre(5).y);
    EXPECT_EQ(s.pressed(), b.obj("sq05"));
    s.release(fixture::centre(6).x, fixture::centre(6).y);
    EXPECT_TRUE(b.clicks.empty());
    // The release forgets the pressed button even when no click results, so a later release cannot
    // complete this press.
    EXPECT_EQ(s.pressed(), nullptr);
}

// A small turn: own pieces on 5 and 10 and a face-down 0 are open; a piece's targets open when
// it is selected, and the game marks the piece and its targets; a move or flip closes every square
// and ends the marks.
struct Turn : Board {
    // The handlers capture this, so a Turn has to stay at the address where it was built.
    Turn() {
        enable({"sq00", "sq05", "sq10"});
        on("sq05", [this] { select("sq05", {"sq06", "sq09"}); });
        on("sq10", [this] { select("sq10", {"sq11", "sq14"}); });
        for (const char* n : {"sq00", "sq06", "sq09", "sq11", "sq14"}) on(n, [this] { close_all(); });
    }
    // The order matters: the four possible targets are shut first, then the three openers and the
    // new targets are opened. After sq05 and then sq10, sq06 and sq09 are off again while sq11 and
    // sq14 are on. Marks are likewise wiped before the new ones are set, so none remains from the
    // earlier piece.
    void select(const std::string& piece, const std::vector<std::string>& targets) {
        enable({"sq06", "sq09", "sq11", "sq14"}, false);
        enable({"sq00", "sq05", "sq10"});
        enable(targets);
        for (plat::UiObject* o : e.objects()) o->mark = plat::Mark::None;
        obj(piece)->mark = plat::Mark::Selected;
        for (const auto& t : targets) obj(t)->mark = plat::Mark::Target;
    }
    // Touches objects of Cell style alone; other buttons stay interactable and keep their marks.
    void close_all() {
        for (plat::UiObject* o : e.objects())
            if (o->style == plat::Style::Cell) {
                o->interactable = false;
                o->mark = plat::Mark::None;
            }
    }
    // Asks the screen's own selection, not the marks set above, so the comparisons check what the
    // screen made of them. They compare vectors, so order counts: sq06 comes before sq09.
    std::vector<const plat::UiObject*> targets() const { return view->screen().selection().targets(); }
};

TEST(Input, ASelectedSquareShowsItselfAndItsTargets) {
    Turn t;
    t.view->draw();
    // Taken before any tap: square 9 is still off and gives the plain frame, square 10 is already
    // open and gives the playable one. Square 9 becomes a target later, so the same spot is
    // compared with itself.
    const plat::Color plain_frame = centre_of(*t.view, 9, 0, -50);
    const plat::Color playable = centre_of(*t.view, 10, 0, -50);
    t.tap(5);
    EXPECT_EQ(t.view->screen().selection().selected(), t.obj("sq05"));
    EXPECT_EQ(t.targets(), (std::vector<const plat::UiObject*>{t.obj("sq06"), t.obj("sq09")}));
    t.view->draw();
    const plat::Color selected = centre_of(*t.view, 5, 0, -50);
    const plat::Color target = centre_of(*t.view, 9, 0, -50);
    EXPECT_FALSE(look::near(selected, plain_frame)) << look::str(selected);
    EXPECT_FALSE(look::near(target, plain_frame)) << look::str(target);
    EXPECT_FALSE(look::near(target, selected));
    // select() leaves sq00 open but unmarked, so its frame should match the playable colour
    // sampled from square 10.
    EXPECT_TRUE(look::near(centre_of(*t.view, 0, 0, -50), playable)) << "a face-down square is no target";

    t.tap(10);  // re-select: 10 and its own targets
    EXPECT_EQ(t.view->screen().selection().selected(), t.obj("sq10"));
    EXPECT_EQ(t.targets(), (std::vector<const plat::UiObject*>{t.obj("sq11"), t.obj("sq14")}));

    t.tap(14);  // the move closes the board
    EXPECT_EQ(t.view->screen().selection().selected(), nullptr);
    EXPECT_TRUE(t.targets().empty());
}

TEST(Input, AFlipOrAnotherSceneEndsTheSelection) {
    Turn t;
    t.tap(5);
    t.tap(0);  // flip
    EXPECT_EQ(t.view->screen().selection().selected(), nullptr);

    // A fresh Turn is needed, since the flip closed the squares of the first one.
    Turn u;
    u.tap(5);
    ASSERT_NE(u.view->screen().selection().selected(), nullptr);
    u.e.load_scene_now("other");
    u.view->frame();
    EXPECT_EQ(u.view->screen().selection().selected(), nullptr);
}

TEST(Input, TheDoorShutsOverHalfTheTransitionAndOpensOnTheNextScene) {
    Board b;
    b.enable({"sq05"});
    b.e.settings().set("scenes.transition_time", "2");
    b.view->draw();
    const plat::Color open = centre_of(*b.view, 13);
    plat::ObjRef(b.obj("door"), &b.e).trigger("Start");
    b.view->frame();
    EXPECT_TRUE(b.view->screen().door().busy(b.e.time()));
    EXPECT_FALSE(b.tap(5)) << "nothing is pressed through a moving door";
    EXPECT_TRUE(b.clicks.empty());
    b.view->advance(1.0);
    EXPECT_FLOAT_EQ(b.view->screen().door().shut(b.e.time()), 1.0f);
    b.view->draw();
    const plat::Color shut = centre_of(*b.view, 13);
    EXPECT_FALSE(look::near(shut, open));
    b.view->advance(0.5);
    EXPECT_FLOAT_EQ(b.view->screen().door().shut(b.e.time()), 1.0f) << "shut until the scene loads";
    b.e.load_scene_now("other");
    b.view->frame();
    b.view->advance(0.5);
    const float half_open = b.view->screen().door().shut(b.e.time());
    EXPECT_GT(half_open, 0.0f);
    EXPECT_LT(half_open, 1.0f);
    b.view->advance(0.6);
    EXPECT_FALSE(b.view->screen().door().busy(b.e.time()));
    b.view->draw();
    EXPECT_TRUE(look::near(centre_of(*b.view, 13), open));
}

// With no load the door starts to open once the 3 s are over, so it is still moving at 3.1 s.
// Opening takes half of 3 s and ends at 4.5 s; 3.1 + 1.6 = 4.7 s is beyond that.
TEST(Input, ADoorWithoutASceneLoadOpensAfterTheTransitionTime) {
    Board b;
    plat::ObjRef(b.obj("door"), &b.e).trigger("Start");
    b.view->advance(3.1);  // the default of 3 s
    EXPECT_TRUE(b.view->screen().door().busy(b.e.time()));
    b.view->advance(1.6);
    EXPECT_FALSE(b.view->screen().door().busy(b.e.time()));
}

struct AdsLog : plat::AdsListener {
    // Placement and result of each finished ad, in the order they were reported.
    std::vector<std::pair<std::string, plat::ShowResult>> finished;
    void on_ads_ready(const std::string&) override {}
    void on_ads_error(const std::string&) override {}
    void on_ads_start(const std::string&) override {}
    void on_ads_finish(const std::string& p, plat::ShowResult r) override { finished.emplace_back(p, r); }
};

TEST(Input, TheAdOverlayTakesThePointerAndOnlyASkippableOneSkips) {
    Board b;
    AdsLog ads;
    plat::Ads& a = b.e.ads();
    a.initialize("0000000", true);
    a.add_listener(&ads);
    // The flag belongs to one placement, so rewardedVideo below stays unskippable.
    a.set_skippable("CanSkipAds", true);
    b.enable({"sq05"});
    const float sx = plat::sdl::kAdsSkipButton.x + 20, sy = plat::sdl::kAdsSkipButton.y + 20;

    a.show("rewardedVideo");
    b.view->draw();
    EXPECT_LT(b.view->pixel(360, 240).r, 40) << "the overlay covers the scene";
    b.tap(5);
    b.view->tap(sx, sy);
    EXPECT_TRUE(b.clicks.empty());
    EXPECT_TRUE(a.showing().has_value()) << "a rewarded video cannot be skipped";
    // Left to run out, the ad reports Finished rather than Skipped. The size is asserted before
    // the element is read.
    b.view->advance(5.1);
    ASSERT_EQ(ads.finished.size(), 1u);
    EXPECT_EQ(ads.finished[0].second, plat::ShowResult::Finished);

    a.show("CanSkipAds");
    b.view->tap(sx, sy);
    ASSERT_EQ(ads.finished.size(), 2u);
    EXPECT_EQ(ads.finished[1],
              (std::pair<std::string, plat::ShowResult>{"CanSkipAds", plat::ShowResult::Skipped}));
    b.tap(5);
    EXPECT_EQ(b.clicks, std::vector<std::string>{"sq05"}) << "the scene has the pointer back";
}

TEST(Input, TheBannerTakesItsStripAtItsPosition) {
    Board b;
    plat::Ads& a = b.e.ads();
    a.initialize("0000000", true);
    b.view->draw();
    // Both strips are sampled without a banner, so each later check can tell a covered strip from
    // an untouched one.
    const plat::Color top = b.view->pixel(360, 30), bottom = b.view->pixel(360, 1250);
    a.show_banner("bannerPlacement");
    a.set_banner_position(plat::BannerPosition::TopCenter);
    b.view->draw();
    EXPECT_FALSE(look::near(b.view->pixel(360, 30), top));
    EXPECT_TRUE(look::near(b.view->pixel(360, 1250), bottom));
    // Moving a banner that is already shown must also uncover its old strip, hence the check that
    // the top has its first colour back.
    a.set_banner_position(plat::BannerPosition::BottomCenter);
    b.view->draw();
    EXPECT_TRUE(look::near(b.view->pixel(360, 30), top));
    EXPECT_FALSE(look::near(b.view->pixel(360, 1250), bottom));
}

TEST(Input, TheLeaderboardScreenClosesOnlyByItsButton) {
    plat::sdl::ScreenConfig cfg;
    cfg.leaderboards = {{"全部等級", "board-all"}, {"等級一", "board-1"}};
    Board b(cfg);
    b.e.game_services().report_score(7300, "board-all", nullptr);
    b.enable({"sq05"});
    b.e.game_services().show_leaderboard_ui();
    b.view->draw();
    // sq05 is enabled, so the lack of a click shows that the leaderboard took the tap, and the tap
    // must not close it either.
    b.tap(5);
    EXPECT_TRUE(b.clicks.empty());
    EXPECT_TRUE(b.e.game_services().leaderboard_ui_shown());
    b.view->tap(plat::sdl::kLeaderboardClose.x + 30, plat::sdl::kLeaderboardClose.y + 30);
    EXPECT_FALSE(b.e.game_services().leaderboard_ui_shown());
}

}  // namespace
