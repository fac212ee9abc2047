// The square action: the one path by which either side flips, selects, moves or captures.
#include <bit>

#include "core/C_Input.h"
#include "core/GP2_GM.h"
#include "core/board_ok.h"
#include "core/clips.h"
#include "core/names.h"

namespace {

// The log texts of the 32 square actions; a row states only what differs from the common text.
struct SquareActionText {
    bool short_attack_log = false;   // the attack line without its last word ("狀態")
    bool ban_trailing_blank = true;  // the ban line ends in a blank
};

constexpr std::array<SquareActionText, dc::kSquares> kSquareActionText = [] {
    std::array<SquareActionText, dc::kSquares> t{};
    t[0].short_attack_log = true;  // Select_chess00: "位置00_已進行攻擊"
    for (int n = 26; n <= 31; ++n)
        t[n].ban_trailing_blank = false;  // Select_chess26..31: "玩家--lookcode = 26"
    return t;
}();

// Fills the 32 lines on the first call and returns a reference into them; n is not checked here,
// as Select_chess has already refused squares off the board.
const std::string& attack_log(int n) {
    static const auto lines = [] {
        std::array<std::string, dc::kSquares> a;
        for (int i = 0; i < dc::kSquares; ++i)
            a[i] = "位置" + dc::square_digits(i) +
                   (kSquareActionText[i].short_attack_log ? "_已進行攻擊" : "_已進行攻擊狀態");
        return a;
    }();
    return lines[static_cast<size_t>(n)];
}

}  // namespace

// Carries out one click for whichever side PlayerStatus says is to act. With a selection active, a
// face-up target that is empty or of the other colour is moved onto or captured; any other face-up
// square becomes the new selection; a face-down square is flipped. Selecting uses up no step,
// while the other two outcomes record one and start WHO_IS_NEXT.
void GP2_GM::Select_chess(int nn) {
    if (nn < 0 || nn >= dc::kSquares) {
        log().error("Select_chess: square " + std::to_string(nn) + " is off the board; the click is ignored");
        return;
    }
#ifndef NDEBUG
    const dc::BoardWatch watch(store(), log(), nn);
#endif
    play_sound(dc::clip::kSquare);
    if (board().up(nn)) {
        Chess_Pic(nn);
        const int selecting = get(key::On_ATT);
        const int t = get(key::chessID(nn));
        // Code 8 is empty, so On_ATT 1 accepts 8..15 and On_ATT 2 accepts 1..8. With On_ATT 1, a
        // click on 12 captures, while a click on 5 falls through and selects that piece instead.
        if ((selecting == 1 && t >= dc::kEmpty) || (selecting == 2 && t <= dc::kEmpty)) {
            set(key::DeatChess, t);
            log().info([&] { return "死棋為= " + std::to_string(t); });
            Back_DeatChess();
            Red_DeatChess();
            // A plain move has no captured piece, so it skips this.
            if (t != dc::kEmpty) After_ATT_Reset();
            set(key::Last_Hand, nn);
            log().info(attack_log(nn));
            // The mover's code comes from ATT_code, saved at selection; the target's old code is
            // already in t and DeatChess, so it may now be overwritten.
            const int mover = get(key::ATT_code);
            set(key::chessID(nn), mover);
            if (PlayerStatus) {
                set(key::RC_Ban_P, mover);
                if (get(key::playerban) == 5) {
                    set(key::Lookcode, nn);
                    log().info([&] {
                        return "玩家--lookcode = " + std::to_string(nn) +
                               (kSquareActionText[nn].ban_trailing_blank ? " " : "");
                    });
                    if (ci) ci->Show_Stop_Hand();
                }
            } else {
                set(key::RC_Ban_C, mover);
            }
            Complete_ATT();
            // Complete_ATT redraws only the origin, so the target is drawn here.
            Chess_Pic(nn);
            return;
        }
    }
    // Must come before Get_chessID, which sets On_ATT and marks the new square; run afterwards, it
    // would wipe out the fresh selection.
    Off_ATT();
    if (board().up(nn)) {
        Get_chessID(nn);
        log().info("選取該棋子 進入可攻擊狀態 -.-// ");
        return;
    }
    // The first flip of a game fixes the colours: code 12 gives RedOrBack 2, code 4 gives 1. The
    // test stands before Step_Record.
    if (get(key::Step_OnNow) == 0) {
        set(key::RedOrBack, get(key::chessID(nn)) > 7 ? 2 : 1);
        log().info([&] { return "RedOrBack=" + std::to_string(get(key::RedOrBack)); });
        Red_Or_Back();
    }
    set(key::Last_Hand, nn);
    set(key::Chess_close(nn), 1);
    Chess_Pic(nn);
    Step_Record();
    Open_Record();
    start(WHO_IS_NEXT());
}

void GP2_GM::Get_chessID(int n) {
    const int code = get(key::chessID(n));
    set(key::ATT_code, code);
    set(key::Old_PL, n);
    log().info([&] { return "我選取的棋子是 = " + std::to_string(code); });
    if (PlayerStatus) {
        // Any other value, such as the 0 that reset_game writes, leaves On_ATT unset, so the next
        // click cannot attack.
        if (const int side = get(key::Player_is_red_or_back); side == dc::Black || side == dc::Red) {
            set(key::On_ATT, side);
            mark_selected(n);
            computer->judge(*this, n, dc::Side(side));
        }
    } else if (const int side = get(key::Com_is_red_or_back); side == dc::Black || side == dc::Red) {
        set(key::On_ATT, side);
    }
}

void GP2_GM::Off_ATT() {
    clear_marks();
    Player_is_red_or_back();
    if (const int selecting = get(key::On_ATT); selecting == 1 || selecting == 2) {
        set(key::On_ATT, 0);
        log().info([&] { return "解除攻擊狀態= " + std::to_string(get(key::On_ATT)); });
    }
}

void GP2_GM::mark_selected(int n) {
    square_button(n).set_mark(plat::Mark::Selected);
    // marked_ holds one bit per square, so that clear_marks visits only marked buttons.
    marked_ |= 1u << n;
}

void GP2_GM::light_target(int m) {
    square_button(m).set_interactable(true);
    // A face-down target becomes clickable but gets no mark, which would show that it is a target.
    if (!board().up(m)) return;
    square_button(m).set_mark(plat::Mark::Target);
    marked_ |= 1u << m;
}

void GP2_GM::clear_marks() {
    // Each round handles the lowest set bit and then drops it: with squares 3 and 6 marked, 72
    // clears button 3 and becomes 64, which clears button 6 and becomes 0.
    for (; marked_ != 0; marked_ &= marked_ - 1)
        square_button(std::countr_zero(marked_)).set_mark(plat::Mark::None);
}

// Finishes a move or capture after Select_chess has written the mover to its target: the origin is
// emptied and redrawn before the turn passes on.
void GP2_GM::Complete_ATT() {
    const int origin = get(key::Old_PL);
    set(key::On_ATT, 0);
    if (origin >= 0 && origin < dc::kSquares) {
        set(key::chessID(origin), dc::kEmpty);
        Chess_Pic(origin);
    } else {
        // Only the emptying is skipped; the step is still recorded and the turn still handed over.
        log().error("Complete_ATT: the selected square " + std::to_string(origin) +
                    " is off the board; nothing emptied");
    }
    Step_Record();
    start(WHO_IS_NEXT());
    log().info("完成-----攻擊-----紀錄一步/執行下一手");
}
