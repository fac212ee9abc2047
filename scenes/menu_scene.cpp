// The menu scene: rank display, challenge toggles, the menu buttons, first-time panels, rating
// prompt, tip, and the door into the game.
#include "frontend/LeaderboardSignIn.h"
#include "frontend/LevelLoader.h"
#include "frontend/MainMenu.h"
#include "frontend/score_rules.h"
#include "scenes/frontend_shared.h"
#include "scenes/scene_defs.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"

namespace game {

namespace {

using kit::badge;
using kit::button;
using kit::call;
using kit::dialog;
using kit::hide;
using kit::label;
using kit::panel;
using kit::show;
using plat::Align;
using plat::Rect;

constexpr float kButtonX = 160, kButtonW = 400, kButtonH = 90;
constexpr float button_y(int row) {
    return 620 + 110 * row;
}

// Switch faces: "on" green with the knob to the right, "off" grey with the knob to the left.
constexpr plat::Color kSwitchOn{60, 160, 90, 255};
void switch_off_look(plat::ObjectDef& d) {
    d.color = {150, 150, 150, 255};
    d.align = Align::Right;
}

// A challenge toggle: its "off" face switches it on, its "on" face off; the lock cover lies on top,
// naming the rank level that opens it.
void add_toggle(plat::SceneDef& s, const std::string& stem, const std::string& op, const std::string& title,
                Challenge c, float x) {
    plat::ObjectDef off = button(stem + "_off", {x, 440, 290, 90}, title + " 關", "MainMenu::" + op + "_On");
    off.style = plat::Style::Toggle;
    switch_off_look(off);
    plat::ObjectDef on = button(stem + "_on", {x, 440, 290, 90}, title + " 開", "MainMenu::" + op + "_Off");
    on.style = plat::Style::Toggle;
    on.color = kSwitchOn;
    on.active = false;
    // A button that takes no click: the locked toggle cannot be switched. It covers the faces.
    const std::string unlock = fe::rank_band(unlock_level(c))->title;
    plat::ObjectDef lock = button(stem + "_close", {x, 440, 290, 90}, title + " (" + unlock + "解鎖)", "");
    lock.interactable = false;
    lock.active = false;
    lock.style = plat::Style::Panel;
    lock.color = kit::kLocked;
    lock.text_color = kit::kLockedInk;
    lock.font_size = 28;
    s.objects.push_back(std::move(off));
    s.objects.push_back(std::move(on));
    s.objects.push_back(std::move(lock));
}

// Where the modal panels lie: each covers whole controls only (the rank panel, the toggles and
// their notice; the how-to-play sheet also the menu buttons), never a part of one.
constexpr Rect kPromptRect{40, 195, 640, 420};
constexpr float kPromptButtonY = kPromptRect.y + kPromptRect.h - 120;
constexpr Rect kSheetRect{40, 190, 640, 966};

// A modal panel with a text and the buttons that answer it.
void add_prompt(plat::SceneDef& s, const std::string& name, Rect r, const std::string& text) {
    s.objects.push_back(dialog(name, r));
    s.objects.push_back(label(name + "_text", {r.x + 30, r.y + 30, r.w - 60, r.h - 160}, text, 34, name));
}

}  // namespace

plat::SceneDef make_menu_scene(plat::Engine& e) {
    plat::SceneDef s;
    s.name = menu_scene(e);
    auto& o = s.objects;
    std::vector<kit::ClickList> clicks;

    o.push_back(panel("menu_back", {0, 60, 720, 1220}));
    o.back().color = {70, 45, 30, 255};
    o.push_back(label("menu_title", {170, 80, 380, 110}, "暗棋", 80));
    o.back().text_color = {250, 230, 190, 255};

    // Menu music switch: each face switches the music and shows the other face.
    o.push_back(button("S_On", {550, 75, 150, 60}, "♪ 開", "SoundCT::SoundOff"));
    o.back().style = plat::Style::Toggle;
    o.back().color = kSwitchOn;
    o.back().font_size = 28;
    o.push_back(button("S_Off", {550, 75, 150, 60}, "♪ 關", "SoundCT::SoundOn", "", false));
    o.back().style = plat::Style::Toggle;
    o.back().font_size = 28;
    switch_off_look(o.back());
    clicks.push_back({"S_On", {hide("S_On"), show("S_Off")}});
    clicks.push_back({"S_Off", {hide("S_Off"), show("S_On")}});

    // Rank level: logo, title, score "/" next threshold.
    o.push_back(panel("rank_panel", {60, 210, 600, 200}));
    add_rank_display(s, "rank_panel", 80, 225);
    o.push_back(label("rank_caption", {250, 360, 380, 40}, "積分 / 升級門檻", 24, "rank_panel", Align::Left));

    add_toggle(s, "kongbu", "KongBu", "空步挑戰", Challenge::KongBu, 60);
    add_toggle(s, "mang", "Mang", "盲棋挑戰", Challenge::Mang, 370);
    o.push_back(badge("Msg_small", {160, 545, 400, 60}, "挑戰已開啟", 32, "", false));

    // The five menu buttons (hidden together when the menu is left).
    o.push_back(
        button("play_bt", {kButtonX, button_y(0), kButtonW, kButtonH}, "開始對弈", "MainMenu::PlayMOXU"));
    clicks.push_back(
        {"play_bt",
         {call("LevelLoader::LoadNextLevel"), call("SoundCT::Stop_Bgm01"), call("SoundCT::SoundBT01")}});
    o.push_back({.name = "kao_bt", .rect = {kButtonX, button_y(1), kButtonW, kButtonH}});
    o.push_back(button("KaoHe_BT_ON", {kButtonX, button_y(1), kButtonW, kButtonH}, "考核挑戰",
                       "MainMenu::KaoHe_Go", "kao_bt", false));
    clicks.push_back(
        {"KaoHe_BT_ON",
         {call("LevelLoader::LoadNextLevel"), call("SoundCT::Stop_Bgm01"), call("SoundCT::SoundBT01")}});
    o.push_back(panel("KaoHe_BT_OFF", {kButtonX, button_y(1), kButtonW, kButtonH}, "kao_bt"));
    o.back().color = kit::kLocked;
    o.push_back(label("kaohe_locked", {kButtonX + 20, button_y(1), 220, kButtonH}, "考核挑戰 勝場", 30,
                      "KaoHe_BT_OFF", Align::Left));
    o.push_back(label("kaohe_win_sc_now", {kButtonX + 250, button_y(1), 60, kButtonH}, "0", 30,
                      "KaoHe_BT_OFF", Align::Right));
    o.push_back(label("kaohe_win_lv", {kButtonX + 310, button_y(1), 80, kButtonH}, "/10", 30, "KaoHe_BT_OFF",
                      Align::Left));
    for (size_t i = o.size() - 3; i < o.size(); ++i) o[i].text_color = kit::kLockedInk;
    o.push_back(button("rank_bt", {kButtonX, button_y(2), kButtonW, kButtonH}, "排行榜",
                       "LeaderboardReporter::OpenLeaderboard"));
    clicks.push_back({"rank_bt", {call("SoundCT::SoundBT01")}});
    o.push_back({.name = "adsbig_bt", .rect = {kButtonX, button_y(3), kButtonW, kButtonH}});
    o.push_back(button("ads_bt", {kButtonX, button_y(3), kButtonW, kButtonH}, "看廣告 重新累積場數",
                       "MainMenu::ShowR_ADS", "adsbig_bt", false));
    o.push_back(badge("Close_Play_BT", {kButtonX, button_y(3), kButtonW, kButtonH}, "玩滿7場 開放廣告", 32,
                      "adsbig_bt"));
    o.back().color = kit::kLocked;
    o.back().text_color = kit::kLockedInk;
    o.push_back(button("htp_bt", {kButtonX, button_y(4), kButtonW, kButtonH}, "玩法說明", ""));
    clicks.push_back({"htp_bt", {show("htp_panel"), call("SoundCT::SoundBT01")}});

    // Panels over the menu.
    // Its lines break where its phrases end.
    add_prompt(s, "htp_panel", kSheetRect,
               "32枚棋子蓋著洗在半張棋盤上。\n輪流翻開或走子,\n翻出的第一枚棋子決定雙方的顏色。\n"
               "棋子依大小吃子:\n將 士 象 車 馬 包 卒,\n將不吃卒, 卒只吃將與卒;\n包隔一子打。\n"
               "每步限時25秒,\n吃光對方16枚棋子獲勝。");
    o.push_back(
        button("htp_close", {260, kSheetRect.y + kSheetRect.h - 110, 200, 80}, "關閉", "", "htp_panel"));
    clicks.push_back({"htp_close", {hide("htp_panel")}});

    // Its fee is written as the panel shows (MainMenu::F_Time): a new player's here.
    add_prompt(s, "F_Time_Play", kPromptRect, fe::welcome_text(0));
    o.push_back(button("F_Time_Play_close", {210, kPromptButtonY, 300, 90}, "開始", "", "F_Time_Play"));
    clicks.push_back({"F_Time_Play_close", {hide("F_Time_Play")}});
    add_prompt(s, "F_Time_Play_Kao", kPromptRect,
               "第一次考核挑戰! 下一局是盲棋加空步20的考核, 成績決定你的階級。");
    o.push_back(
        button("F_Time_Play_Kao_close", {210, kPromptButtonY, 300, 90}, "知道了", "", "F_Time_Play_Kao"));
    clicks.push_back({"F_Time_Play_Kao_close", {hide("F_Time_Play_Kao")}});

    add_prompt(s, "OpenMailToAsk", kPromptRect, "喜歡這個遊戲嗎? 請為我們評分推薦!");
    o.push_back(
        button("rate_now", {90, kPromptButtonY, 170, 90}, "去評分", "MainMenu::GoToPut", "OpenMailToAsk"));
    o.push_back(button("rate_later", {275, kPromptButtonY, 170, 90}, "下次再說", "MainMenu::ShowNextTime",
                       "OpenMailToAsk"));
    o.push_back(button("rate_never", {460, kPromptButtonY, 170, 90}, "不再詢問", "MainMenu::DontAskAG",
                       "OpenMailToAsk"));
    for (const char* b : {"rate_now", "rate_later", "rate_never"})
        clicks.push_back({b, {hide("OpenMailToAsk")}});

    // One line under the menu buttons while the player's progress is not kept
    // (MainMenu::update_unsaved_note), on the menu's own dark back, clear of every prompt; the tip box
    // takes its place while it shows.
    o.push_back(label("unsaved_note", {20, 1178, 680, 64}, "", 28));
    o.back().text_color = {255, 200, 120, 255};
    o.back().active = false;
    o.push_back(panel("msg_s_tip", {60, 1160, 600, 100}, "", false));
    o.push_back(label("msg_tip", {80, 1170, 560, 80}, "", 28, "msg_s_tip"));

    o.push_back(
        {.name = "transition", .rect = {0, 0, 720, 1280}, .style = plat::Style::Door, .animator = true});

    add_shared_frontend(s);
    s.behaviours.push_back({"", [](plat::Engine& en) {
                                auto m = std::make_unique<MainMenu>();
                                m->transitionTime = transition_time(en);
                                return m;
                            }});
    s.behaviours.push_back({"", [](plat::Engine& en) {
                                auto l = std::make_unique<LevelLoader>();
                                l->transitionTime = transition_time(en);
                                l->nextLvName = game_scene(en);
                                return l;
                            }});
    s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<LeaderboardSignIn>(); }});
    s.behaviours.push_back(kit::click_lists(std::move(clicks)));
    return s;
}

}  // namespace game
