// The game scene's front end: the in-game score panel and the surrender control, the move timer,
// the result panel with its ad prompt, and the door.
#include "core/strength.h"
#include "frontend/Score_RC.h"
#include "scenes/frontend_shared.h"
#include "scenes/registration.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"

namespace game {

namespace {

using kit::badge;
using kit::button;
using kit::call;
using kit::hide;
using kit::label;
using kit::panel;
using plat::Align;

// In-game score panel, at the right edge of the computer's side: the score before the entry fee
// across the top; the capture score, the live score and the 100-step bonus below it, beside the
// level logo and the big-win indicator; the empty-move draw's badge at the bottom. Everything lies
// inside a margin that keeps each label and number clear of the border and its rounded corners;
// the badges and the lamp keep the height their texts need.
void add_in_game_panel(plat::SceneDef& s) {
    constexpr float kLeft = 512, kRight = 704, kTop = 66, kRow = 34;   // the panel's inside
    constexpr float kCaptionW = 46, kValueRight = 606, kColumn = 612;  // the two columns
    constexpr float kBadgeH = 36, kBottom = kTop + 4 * kRow + 2;       // the row of the badges
    constexpr auto row_y = [](int r) { return kTop + kRow * r; };
    auto& o = s.objects;
    o.push_back(panel("in_game_panel", {500, 62, 216, 184}));
    o.push_back(label("in_player_sc_caption", {kLeft, row_y(0), kCaptionW, kRow}, "積分", 22, "in_game_panel",
                      Align::Left));
    o.push_back(label("in_player_sc", {kLeft + kCaptionW, row_y(0), kRight - kLeft - kCaptionW, kRow}, "00",
                      28, "in_game_panel", Align::Right));
    const char* rows[][2] = {{"吃子", "in_basic_sc"}, {"活棋", "in_live_sc"}, {"百步", "in_bonus_sc"}};
    for (int r = 0; r < 3; ++r) {
        const float y = row_y(r + 1);
        o.push_back(label(std::string(rows[r][1]) + "_caption", {kLeft, y, kCaptionW, kRow}, rows[r][0], 22,
                          "in_game_panel", Align::Left));
        o.push_back(label(rows[r][1], {kLeft + kCaptionW, y, kValueRight - kLeft - kCaptionW, kRow}, "", 28,
                          "in_game_panel", Align::Right));
    }
    const float column_w = kRight - kColumn;
    for (int i = 1; i <= dc::kRankLevels; ++i)
        o.push_back(badge("In_Logo_lv0" + std::to_string(i), {kColumn, row_y(1), column_w, 2 * kRow - 2},
                          "Lv." + std::to_string(i), 30, "in_game_panel", i == 1));
    const plat::Rect kongbu{kLeft - 2, kBottom, kValueRight - kLeft + 2, kBadgeH};
    o.push_back(badge("kongbu_on", kongbu, "空步20", 22, "in_game_panel", false));
    o.push_back(badge("kongbu_off", kongbu, "空步40", 22, "in_game_panel"));
    o.push_back({.name = "Big_Win_in_G",
                 .parent = "in_game_panel",
                 .rect = {kColumn, kBottom - kBadgeH, column_w, 2 * kBadgeH},
                 .active = false});
    o.push_back({.name = "BigWin_LG",
                 .parent = "Big_Win_in_G",
                 .rect = {kColumn, kBottom - kBadgeH, column_w, kBadgeH},
                 .style = plat::Style::Lamp,
                 .button = true,
                 .text = true,
                 .text_value = "大勝",
                 .font_size = 22});
    o.push_back(label("bigwin_in_g", {kColumn, kBottom, column_w, kBadgeH}, "", 22, "Big_Win_in_G"));
    o.back().text_color = kit::kWarningInk;
}

// Move timer, the surrender control and the timeout warning, at the right edge of the player's side.
// The warning lies over the timer's caption: it is the timer that warns, and the board stays clear.
void add_timer(plat::SceneDef& s) {
    auto& o = s.objects;
    o.push_back(button("TouXiang_bt", {436, 1230, 98, 46}, "投降", "Score_RC::Let_Me_Go"));
    o.back().font_size = 26;
    o.push_back(panel("timer_panel", {540, 1138, 176, 140}));
    o.push_back(label("timer_caption", {546, 1142, 164, 28}, "時間", 22, "timer_panel", Align::Left));
    o.push_back(label("timerUI", {546, 1170, 164, 54}, "--", 44, "timer_panel"));
    o.push_back(label("timelose_caption", {546, 1230, 90, 40}, "逾時", 22, "timer_panel", Align::Left));
    o.push_back(label("HowMany_TimeLose", {636, 1230, 74, 40}, "0", 28, "timer_panel", Align::Right));
    o.push_back(panel("msg_timelose", {542, 1140, 172, 36}, "", false));
    o.back().color = {184, 30, 30, 255};
    o.push_back(label("losetalk", {546, 1141, 164, 34}, "", 22, "msg_timelose"));
    o.back().text_color = {255, 255, 255, 255};
}

// The result panel: the view of the result, its score lines, the rank, and the way out.
void add_result_panel(plat::SceneDef& s, std::vector<kit::ClickList>& clicks) {
    auto& o = s.objects;
    o.push_back(kit::dialog("Msg_Box", {60, 250, 600, 880}));
    for (const char* view : {"Win", "Lose", "He"}) {
        const char* title = view[0] == 'W' ? "勝利" : view[0] == 'L' ? "敗北" : "和局";
        o.push_back(label(view, {60, 270, 600, 80}, title, 60, "Msg_Box"));
        o.back().active = false;
    }
    o.push_back(label("TouXing", {60, 270, 600, 80}, "投降?", 60, "Msg_Box"));
    o.back().active = false;
    o.push_back(label("kaohe_touxiang", {80, 355, 560, 50}, "", 28, "TouXing"));
    o.back().text_color = kit::kWarningInk;

    const char* lines[][2] = {{"基本分", "basic_sc"},
                              {"活棋分", "live_sc"},
                              {"百步獎勵", "bonus_sc"},
                              {"空步挑戰", "kongbu_sc"},
                              {"盲棋挑戰", "mang_sc"}};
    float y = 420;
    for (const auto& l : lines) {
        o.push_back(
            label(std::string(l[1]) + "_caption", {100, y, 260, 44}, l[0], 32, "Msg_Box", Align::Left));
        o.push_back(label(l[1], {380, y, 240, 44}, "", 32, "Msg_Box", Align::Right));
        y += 50;
    }
    o.push_back({.name = "Big_Win", .parent = "Msg_Box", .rect = {100, y, 520, 44}, .active = false});
    o.push_back(label("bigwin_caption", {100, y, 260, 44}, "大勝", 32, "Big_Win", Align::Left));
    o.push_back(label("bigwin", {380, y, 240, 44}, "", 32, "Big_Win", Align::Right));
    y += 50;
    o.push_back(label("all_sc_caption", {100, y, 260, 50}, "總分", 38, "Msg_Box", Align::Left));
    o.push_back(label("all_sc", {300, y, 320, 50}, "", 38, "Msg_Box", Align::Right));
    o.push_back(label("timelosemsg_in_msg", {100, 770, 520, 40}, "逾時判負", 30, "Msg_Box"));
    o.back().active = false;
    o.back().text_color = kit::kWarningInk;

    add_rank_display(s, "Msg_Box", 90, 820);
    o.push_back(panel("lv_up_msg", {260, 955, 370, 60}, "Msg_Box", false));
    o.push_back(label("lv_old_name", {265, 958, 130, 54}, "", 32, "lv_up_msg"));
    o.push_back(label("lv_up_arrow", {395, 958, 100, 54}, "升級→", 26, "lv_up_msg"));
    o.push_back(label("lv_new_name", {495, 958, 130, 54}, "", 32, "lv_up_msg"));

    // Leaving from the surrender view confirms the surrender.
    o.push_back(button("Exit_bt", {90, 1030, 250, 80}, "離開", "Score_RC::ON_LMG", "Msg_Box"));
    clicks.push_back({"Exit_bt", {call("Score_RC::Exit"), call("SoundCT::SoundBT01")}});
    // Re_Play lies over Re_Back: when a game ends behind the surrender view, the new game is on top.
    o.push_back(
        button("Re_Back", {380, 1030, 250, 80}, "返回對局", "Score_RC::R_Set_Winner", "Msg_Box", false));
    clicks.push_back({"Re_Back", {call("Score_RC::R_Set_All_W"), call("SoundCT::SoundBT01")}});
    o.push_back(
        button("Re_Play", {380, 1030, 250, 80}, "再來一局", "Score_RC::Replay_Door", "Msg_Box", false));
    clicks.push_back({"Re_Play", {call("SoundCT::SoundBT01")}});

    // The ad gate's prompt, over the result panel: it covers the panel's lines and rank whole, and
    // leaves its title and buttons be.
    o.push_back(kit::dialog("adscanskip_mgs", {80, 410, 560, 610}));
    o.push_back(label("adscanskip_text", {110, 440, 500, 300}, "看一則廣告支持我們?", 34, "adscanskip_mgs"));
    o.push_back(
        button("ads_watch", {110, 880, 230, 90}, "觀看廣告", "Score_RC::Show_AdsCanSkip", "adscanskip_mgs"));
    o.push_back(
        button("ads_later", {380, 880, 230, 90}, "下次再說", "Score_RC::Next_Time_Ads", "adscanskip_mgs"));
    for (const char* b : {"ads_watch", "ads_later"}) clicks.push_back({b, {hide("adscanskip_mgs")}});
}

}  // namespace

void add_frontend_objects(plat::SceneDef& s, plat::Engine&) {
    std::vector<kit::ClickList> clicks;
    add_in_game_panel(s);
    add_timer(s);
    add_result_panel(s, clicks);
    s.objects.push_back(
        {.name = "transition", .rect = {0, 0, 720, 1280}, .style = plat::Style::Door, .animator = true});

    add_shared_frontend(s);
    s.behaviours.push_back({"", [](plat::Engine& en) {
                                auto r = std::make_unique<Score_RC>();
                                r->transitionTime = transition_time(en);
                                r->Go_Back_Main = menu_scene(en);
                                r->rePlaydoor = game_scene(en);
                                return r;
                            }});
    s.behaviours.push_back(kit::click_lists(std::move(clicks)));
}

}  // namespace game
