// The game scene's objects that the game core names, and its behaviours. Layout in logical units
// (720 x 1280): the computer's panel above the board (y 60..245), the board of 4 x 8 squares of
// 150 x 110 (x 60..660, y 250..1130), the player's panel below (y 1135..1280), overlays on top.
#include <tuple>

#include "ai/driver/computer_player.h"
#include "ai/evaluators/ChessAttribute.h"
#include "ai/evaluators/Chess_Pao_MoveAtt.h"
#include "core/C_Input.h"
#include "core/ChessBoard.h"
#include "core/GP2_GM.h"
#include "core/names.h"
#include "core/pieces.h"
#include "scenes/registration.h"

namespace game {

namespace {

using plat::Color;
using plat::ObjectDef;
using plat::Rect;
using plat::Style;

constexpr float kBoardX = 60, kBoardY = 250, kSquareW = 150, kSquareH = 110;
constexpr Color kHighlight{255, 230, 120, 110};
constexpr Color kLastMove{240, 140, 20, 255};
constexpr Color kBan{200, 40, 40, 255};

// A side panel: a row for its turn lamp and colour, and a row of tallies per captured colour. The
// right edges are the front end's (in-game score panel above, surrender and timer below).
struct PanelRows {
    float lamp, black_tallies, red_tallies, height;
};
constexpr PanelRows kComPanel{66, 128, 188, 56};
constexpr PanelRows kPlayerPanel{1232, 1140, 1186, 44};
// A tally: the piece's picture with its count right beside it, then a clear gap before the next
// picture, so each count reads as its own picture's. The general's tally has no count.
constexpr float kTallyX = 136, kTallyPicture = 32, kCountW = 18, kCountH = 40, kTallyGap = 6;
constexpr float kCountOverlap = 2;  // the digit's own side bearing keeps it off its picture
constexpr float tally_x(int kind) {
    return kind == dc::Jiang ? kTallyX
                             : kTallyX + kTallyPicture + kTallyGap +
                                   (kind - 2) * (kTallyPicture - kCountOverlap + kCountW + kTallyGap);
}
constexpr int kCountFont = 28;

ObjectDef label(std::string name, Rect r, std::string text, int font, bool active = true) {
    return {.name = std::move(name),
            .rect = r,
            .active = active,
            .text = true,
            .text_value = std::move(text),
            .font_size = font};
}

ObjectDef panel(std::string name, Rect r, std::string text, Color c, bool active) {
    return {.name = std::move(name),
            .rect = r,
            .style = Style::Panel,
            .active = active,
            .text = true,
            .text_value = std::move(text),
            .font_size = 40,
            .image = true,
            .color = c};
}

ObjectDef lamp(std::string name, Rect r, std::string text) {
    return {.name = std::move(name),
            .rect = r,
            .style = Style::Lamp,
            .button = true,
            .interactable = false,
            .text = true,
            .text_value = std::move(text),
            .font_size = 26};
}

ObjectDef piece_picture(std::string name, Rect r, std::string_view sprite, bool active) {
    return {.name = std::move(name),
            .rect = r,
            .style = Style::Token,
            .active = active,
            .image = true,
            .sprite = std::string(sprite)};
}

void add_board(plat::SceneDef& s) {
    using dc::SquareObject;
    for (int n = 0; n < dc::kSquares; ++n) {
        const float x = kBoardX + kSquareW * dc::column_of(n), y = kBoardY + kSquareH * dc::line_of(n);
        auto name = [n](SquareObject what) { return dc::square_object_name(what, n); };
        // Clickable on face-down squares from the start: the first flip may come before any gating.
        s.objects.push_back(
            {.name = name(SquareObject::Button),
             .rect = {x, y, kSquareW, kSquareH},
             .style = Style::Cell,
             .button = true,
             .interactable = true,
             .on_click = std::string(C_Input::kClass) + "::Click_On_" + name(SquareObject::Button)});
        s.objects.push_back({.name = name(SquareObject::Highlight),
                             .rect = {x + 4, y + 4, kSquareW - 8, kSquareH - 8},
                             .style = Style::Plain,
                             .active = false,
                             .image = true,
                             .color = kHighlight});
        s.objects.push_back(
            piece_picture(name(SquareObject::Sprite), {x + 25, y + 5, 100, 100}, dc::kBackSprite, true));
        // Markers are indicators: taps go through them to the square's button. The last move's
        // brackets frame the square; the ban's badge sits in its corner.
        s.objects.push_back({.name = name(SquareObject::LastCall),
                             .rect = {x, y, kSquareW, kSquareH},
                             .style = Style::Marker,
                             .button = true,
                             .interactable = false,
                             .color = kLastMove});
        s.objects.push_back({.name = name(SquareObject::Stop),
                             .rect = {x + kSquareW - 40, y + 4, 36, 36},
                             .style = Style::Marker,
                             .button = true,
                             .interactable = false,
                             .text = true,
                             .text_value = "禁",
                             .font_size = 24,
                             .text_color = {255, 255, 255, 255},
                             .color = kBan});
    }
}

// Tally buttons of one captor, a row per captured colour, each with its count (kinds 2..7).
void add_tallies(plat::SceneDef& s, dc::Captor who, const PanelRows& rows) {
    const char* stems[2][2] = {{"playerback", "playerred"}, {"comback", "comred"}};
    for (auto colour : {dc::Black, dc::Red}) {
        const float y = colour == dc::Black ? rows.black_tallies : rows.red_tallies;
        for (int k = dc::Jiang; k < dc::KIND_NB; ++k) {
            const std::string& button = dc::tally_name(who, colour, k);
            const Rect r{tally_x(k), y, kTallyPicture, rows.height};
            s.objects.push_back({.name = button,
                                 .rect = r,
                                 .style = Style::Lamp,
                                 .button = true,
                                 .interactable = false,
                                 .image = true,
                                 .sprite = (colour == dc::Black ? "B" : "R") +
                                           std::to_string(dc::code_of(colour, dc::Kind(k)))});
            if (k == dc::Jiang) continue;  // the general's tally shows only through its button
            ObjectDef count =
                label(stems[static_cast<int>(who)][colour == dc::Red] + std::to_string(k),
                      {r.x + r.w - kCountOverlap, r.y + r.h - kCountH, kCountW, kCountH}, "0", kCountFont);
            count.parent = button;
            count.align = plat::Align::Left;
            s.objects.push_back(std::move(count));
        }
    }
}

void add_side_panels(plat::SceneDef& s) {
    const float com = kComPanel.lamp, ply = kPlayerPanel.lamp, ch = kComPanel.height,
                ph = kPlayerPanel.height;
    // The computer's side.
    s.objects.push_back(lamp("COMNow", {20, com, 110, ch}, "電腦"));
    s.objects.back().color = {184, 52, 40, 255};
    s.objects.back().text_color = {255, 255, 255, 255};
    s.objects.push_back(label("com_Back", {140, com, 90, ch}, "黑方", 30, false));
    s.objects.push_back(label("com_Red", {140, com, 90, ch}, "紅方", 30, false));
    s.objects.push_back(
        piece_picture("com_chessback", {240, com, ch, ch}, dc::face_sprite(dc::Jiang), false));
    s.objects.push_back(piece_picture("com_chessred", {240, com, ch, ch},
                                      dc::face_sprite(dc::code_of(dc::Red, dc::Jiang)), false));
    s.objects.push_back(label("Mang_On", {310, com, 110, ch}, "盲棋", 30, false));
    // The two counters, each with its caption: actions so far, and empty moves in a row.
    for (auto [name, caption, text, y] : {std::tuple{"step_all", "步數", "- 0 -", kComPanel.black_tallies},
                                          std::tuple{"kongbu8", "空步", "-0-", kComPanel.red_tallies}}) {
        s.objects.push_back(label(std::string(name) + "_caption", {14, y, 52, ch}, caption, 22));
        s.objects.back().align = plat::Align::Left;
        s.objects.push_back(label(name, {64, y, 70, ch}, text, 28));
    }
    add_tallies(s, dc::Captor::Com, kComPanel);
    // The player's side.
    add_tallies(s, dc::Captor::Player, kPlayerPanel);
    s.objects.push_back(lamp("PlayNow", {16, ply, 96, ph}, "玩家"));
    s.objects.back().color = {60, 160, 90, 255};
    s.objects.push_back(label("player_Back", {116, ply, 64, ph}, "黑方", 26, false));
    s.objects.push_back(label("player_Red", {116, ply, 64, ph}, "紅方", 26, false));
    s.objects.push_back(
        piece_picture("player_chessback", {184, ply, ph, ph}, dc::face_sprite(dc::Jiang), false));
    s.objects.push_back(piece_picture("player_chessred", {184, ply, ph, ph},
                                      dc::face_sprite(dc::code_of(dc::Red, dc::Jiang)), false));
    s.objects.push_back(label("P_Tn", {232, ply, 132, ph}, "輪到你", 24, false));
    s.objects.push_back(label("Stop_P_Hand", {232, ply, 132, ph}, "電腦思考中", 24, false));
    s.objects.push_back(label("Stop_Hand", {366, ply, 66, ph}, "禁手", 26, false));
}

void add_overlays(plat::SceneDef& s) {
    const Rect board{kBoardX, kBoardY, kSquareW * 4, kSquareH * 8};
    // The capture flashes tint the board and leave the pointer to it.
    for (auto [name, tint] :
         {std::pair{"Kill_Back", Color{20, 20, 20, 90}}, {"Kill_Red", Color{200, 30, 30, 90}}})
        s.objects.push_back({.name = name, .rect = board, .active = false, .image = true, .color = tint});
    const Rect banner{110, 600, 500, 120};
    s.objects.push_back(panel("F_Hand_P", banner, "玩家先手", {250, 240, 220, 235}, false));
    s.objects.push_back(panel("F_Hand_C", banner, "電腦先手", {250, 240, 220, 235}, false));
    s.objects.push_back(
        panel("msg_kongbu", {110, 460, 500, 120}, "空步將滿 即將和局", {255, 230, 200, 235}, false));
    // The backdrop of a finished game's result: a modal layer without a face of its own, so the
    // screen behind it lies under the one dim layer of the panels and takes no pointer.
    s.objects.push_back(panel("game_back", {0, 60, 720, 1220}, "", {0, 0, 0, 0}, false));
    s.objects.back().style = Style::Dialog;
}

template <class T>
plat::BehaviourDef behaviour() {
    return {"", [](plat::Engine&) { return std::make_unique<T>(); }};
}

}  // namespace

void add_core_objects(plat::SceneDef& s, plat::Engine& e) {
    (void)e;
    add_board(s);
    add_side_panels(s);
    add_overlays(s);
    s.behaviours.push_back(behaviour<GP2_GM>());
    s.behaviours.push_back(behaviour<ChessBoard>());
    s.behaviours.push_back(behaviour<C_Input>());
    // The evaluators come with the computer player, which they hand to the game manager.
    s.behaviours.push_back(
        {"", [](plat::Engine&) { return std::make_unique<ChessAttribute>(&dc::computer_player()); }});
    s.behaviours.push_back(behaviour<Chess_Pao_MoveAtt>());
}

}  // namespace game
