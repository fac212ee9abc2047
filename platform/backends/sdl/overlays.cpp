// The platform's own overlays: the door of the scene transitions, the ad banner and showing, the
// leaderboard screen.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/backends/sdl/painter.h"
#include "platform/backends/sdl/palette.h"

namespace plat::sdl {

using namespace palette;

namespace {

// The local calendar day, or an empty text for a time of zero or less.
std::string date_of(int64_t t) {
    if (t <= 0) return "";
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    return buf;
}

}  // namespace

// The door's frame: the first door object's, shown or not, else the whole screen.
Rect Painter::door_frame(const Engine& e) {
    // A door object without width or height is passed over, so the frame returned can be halved
    // into leaves that have a size.
    for (const UiObject* o : e.objects())
        if (o->style == Style::Door && o->rect.w > 0 && o->rect.h > 0) return o->rect;
    return {0, 0, kScreenW, kScreenH};
}

// The leaves slide outwards from the middle of the frame as the door opens. In a frame 720 wide
// with shut at 0.25, each leaf is 360 wide and has moved 270: the left one starts at x - 270, the
// right one at x + 630. At 1 they meet in the middle. When fully open both rectangles are empty,
// and callers take a width of zero to mean no leaf.
std::array<Rect, 2> Painter::door_leaves(const Engine& e, float shut) {
    if (shut <= 0) return {};
    const Rect r = door_frame(e);
    const float half = r.w / 2, travel = (1 - shut) * half;
    return {Rect{r.x - travel, r.y, half, r.h}, Rect{r.x + half + travel, r.y, half, r.h}};
}

void Painter::door(const Screen& s) {
    Engine& e = s.engine();
    const std::array<Rect, 2> leaves = door_leaves(e, s.door().shut(e.time()));
    for (int side = 0; side < 2; ++side) {
        const Rect& leaf = leaves[side];
        // door_leaves() empties both leaves or neither, so the first empty one ends the drawing.
        if (leaf.w <= 0) return;
        fill(leaf, kDoor);
        frame(inset(leaf, 18), 6, kDoorTrim);
        // The knob's centre lies 70 in from the edge where the leaves meet. With its radius of 34
        // it reaches 104 into the leaf, the least leaf width draw_door_step() accepts.
        const float kx = side == 0 ? leaf.x + leaf.w - 70 : leaf.x + 70;
        round_rect({kx - 34, leaf.y + leaf.h / 2 - 34, 68, 68}, 34, {0, 0, 0, 0}, kDoorTrim, 7);
    }
}

void Painter::banner(Engine& e) {
    const Ads& a = e.ads();
    if (!a.banner_shown()) return;
    const float y = a.banner_position() == BannerPosition::TopCenter ? 0 : kScreenH - kBannerHeight;
    const Rect r{0, y, kScreenW, kBannerHeight};
    fill(r, {18, 20, 26, 240});
    text(a.test_mode() ? "廣告橫幅 · 測試模式" : "廣告橫幅", inset(r, 8), 26, {220, 220, 220, 255},
         Align::Center);
}

void Painter::ads(Engine& e) {
    const auto& showing = e.ads().showing();
    if (!showing) return;
    fill({0, 0, kScreenW, kScreenH}, kShade);
    const Rect box{70, 360, 580, 520};
    round_rect(box, 26, {36, 40, 50, 255}, {90, 96, 110, 255}, 3);
    text("影片廣告", {box.x, box.y + 40, box.w, 70}, 52, kWhite, Align::Center);
    // The placement's title, never its id: the id is the game's own, not a viewer's.
    std::string about = e.ads().title(showing->placement);
    // The separator is added only after a title, so an untitled placement shows the test mode's
    // words alone.
    if (e.ads().test_mode()) about += about.empty() ? "測試模式" : " · 測試模式";
    text(about, {box.x, box.y + 120, box.w, 50}, 28, {180, 186, 200, 255}, Align::Center);
    // The same rounding as in FrameSnapshot::take(). The two must agree, or the number shown here
    // could change in a frame that is not drawn.
    const int left = std::max(0, static_cast<int>(std::ceil(showing->left - 1e-6)));
    disc(box.x + box.w / 2, box.y + 310, 90, {50, 96, 180, 255});
    text(std::to_string(left), {box.x, box.y + 240, box.w, 140}, 96, kWhite, Align::Center);
    text("剩餘 " + std::to_string(left) + " 秒", {box.x, box.y + 420, box.w, 60}, 30, {200, 200, 200, 255},
         Align::Center);
    if (showing->skippable) {
        round_rect(kAdsSkipButton, 20, {235, 235, 235, 255}, {120, 120, 120, 255}, 2);
        text("略過 ›", inset(kAdsSkipButton, 8), 36, kInk, Align::Center);
    } else {
        text("此廣告無法略過", {0, kAdsSkipButton.y, kScreenW, kAdsSkipButton.h}, 30, {170, 170, 170, 255},
             Align::Center);
    }
}

// Scores are read afresh at each draw. While this screen is up, the snapshot follows it by the
// number of reports alone.
void Painter::leaderboard(const Screen& s) {
    Engine& e = s.engine();
    const GameServices& gs = e.game_services();
    if (!gs.leaderboard_ui_shown()) return;
    fill({0, 0, kScreenW, kScreenH}, kShade);
    const Rect box{30, 60, 660, 1160};
    round_rect(box, 26, kPanel, {140, 100, 60, 255}, 3);
    text("排行榜", {box.x, box.y + 24, box.w, 80}, 56, kInk, Align::Center);
    const auto& boards = s.config().leaderboards;
    const float top = box.y + 120, row = 40;
    // The boards share the height down to 20 above the close button, at most 200 each.
    const float each =
        boards.empty() ? 0 : std::min(200.0f, (kLeaderboardClose.y - 20 - top) / boards.size());
    // 50 of each share goes to the title: a share of 200 leaves 150, which holds 3 rows of 40. A
    // smaller share still asks for one row.
    const int rows = std::max(1, static_cast<int>((each - 50) / row));
    for (size_t i = 0; i < boards.size(); ++i) {
        const float y = top + i * each;
        text(boards[i].title, {box.x + 40, y, box.w - 80, 46}, 34, {120, 60, 30, 255}, Align::Left);
        const auto scores = gs.top_scores(boards[i].id, rows);
        if (scores.empty())
            text("尚無紀錄", {box.x + 60, y + 48, box.w - 120, row}, 28, kDimText, Align::Left);
        for (size_t k = 0; k < scores.size(); ++k) {
            const Rect line{box.x + 60, y + 48 + k * row, box.w - 120, row};
            text(std::to_string(k + 1) + ".  " + std::to_string(scores[k].score), line, 28, kInk,
                 Align::Left);
            // Rank and score stand at the left of the line and the date at its right. A score
            // without a time gives an empty text, which text() skips.
            text(date_of(scores[k].time), line, 28, kDimText, Align::Right);
        }
    }
    round_rect(kLeaderboardClose, 22, kButton, darker(kButton, 0.3f), 2);
    text("關閉", inset(kLeaderboardClose, 8), 38, kInk, Align::Center);
}

}  // namespace plat::sdl
