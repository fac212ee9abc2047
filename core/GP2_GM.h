#pragma once
// GP2_GM: the game manager, the one behaviour of the game scene that runs a game. Its members are
// defined by subsystem: core/ (the game core), ai/driver/, ai/actions/, ai/recorders/ and
// ai/judgements/; core/ reaches those of ai/ only through the computer player it is handed
// (core/peers.h), so that it links nothing above it. Board and game state live in the PrefStore
// (core/keys.h); the fields hold the turn, phase and stage flags and the scene objects the game shows.
// The member functions below are grouped by the file that defines them, each group under its file's
// name; inside ai/ these declarations are also how a folder calls one that its includes may not
// reach (docs/maintainers.md).
//
// Families are written once with their member number: `Select_chess(nn)` is "Select_chess<nn>",
// `JM_Back(n)` is "JM_<n>_Back", `record(Family::Att, n)` is "Can_Att_RC_<n>", `Com_Can_Att(k)` is
// "Com_Can_Att<k>", `Kill_Att(m)` is "Kill_Att_<m>".

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/board.h"
#include "core/board_view.h"
#include "core/keys.h"
#include "core/peers.h"
#include "core/slots.h"
#include "core/winner.h"
#include "platform/engine/engine.h"

class ChessAttribute;
class C_Input;
class ChessBoard;

class GP2_GM : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "GP2_GM";
    GP2_GM() : Behaviour(kClass) {}

    // core/GP2_GM.cpp
    void on_created() override;
    void on_start() override;

    // ---- references to the other behaviours of the game scene (set when the scene starts) ----
    // The layers above core/ hand theirs over when they are created (core/peers.h); until then, and
    // in a scene without one, each is the peer that does nothing.
    ChessAttribute* ca = nullptr;                                 // by the ChessAttribute
    const dc::ComputerPlayer* computer = &dc::absent_computer();  // by the ChessAttribute
    dc::ScoreKeeper* scores = &dc::absent_scores();               // by the Score_RC
    dc::SoundPlayer* sound = &dc::absent_sound();                 // by the SoundCT
    C_Input* ci = nullptr;
    ChessBoard* chessboard = nullptr;

    // ---- first hand ----
    int Can_F_hand = 0;

    // ---- scene objects of the game's display (found by their field names) ----
    plat::ObjRef F_Hand_P, F_Hand_C, Stop_P_Hand, Mang_On;
    plat::ObjRef player_Back, player_Red, player_chessback, player_chessred;
    plat::ObjRef com_Back, com_Red, com_chessback, com_chessred;
    plat::ObjRef game_back, Kill_Back, Kill_Red;
    plat::ObjRef P_Tn;

    // ---- turn and end ----
    bool PlayerStatus = true;
    bool GameOver = false;  // written by the game's end and its reset alone (close_game, reset_game)
    // What this game's entry fee took from "Player_SC": the whole stake, or the score where that was
    // less. Written by the new game alone; the score keeper gives back no more than this.
    int entry_fee_taken = dc::kFullSideValue;

    // ---- counter and tally texts ----
    plat::ObjRef step_all;
    // [kind 2..7] (index 0 and 1 unused: the general has no text field)
    std::array<plat::ObjRef, 8> playerback, playerred, comback, comred;
    plat::ObjRef kongbu8, msg_kongbu;

    // ---- flags of the computer's turn ----
    bool Round2 = true;
    bool B1_R9 = true, B2_R10 = true, B3_R11 = true, B4_R12 = true, B5_R13 = true, B6_R14 = true,
         B7_R15 = true;
    // The type scan's phase flag of each kind: "Check_B<k>_R<k+8>" is due while B<k>_R<k+8> is set.
    static constexpr std::array<bool GP2_GM::*, dc::KIND_NB> kScanFlags = {
        nullptr,         &GP2_GM::B1_R9,  &GP2_GM::B2_R10, &GP2_GM::B3_R11,
        &GP2_GM::B4_R12, &GP2_GM::B5_R13, &GP2_GM::B6_R14, &GP2_GM::B7_R15};
    bool Jiang_RC = false, Shi_RC = false, Xiang_RC = false, Che_RC = false, Ma_RC = false, Pao_RC = false;
    bool Bing1_RC = false, Bing2_RC = false;
    // The current-kind flag of each attacker-slot pair, in the order of dc::kPairs.
    static constexpr std::array<bool GP2_GM::*, dc::PAIR_NB> kPairFlags = {
        &GP2_GM::Pao_RC, &GP2_GM::Shi_RC, &GP2_GM::Xiang_RC, &GP2_GM::Jiang_RC,
        &GP2_GM::Che_RC, &GP2_GM::Ma_RC,  &GP2_GM::Bing1_RC, &GP2_GM::Bing2_RC};
    bool F_Kill = false;
    bool Big_Pao = true, Big_Shi = true, Big_Xiang = true, Big_Jiang = true;
    bool Move_Bing = true, Move_Shi = true, Move_Xiang = true, Move_Jiang = true, Move_Ma = true,
         Move_Che = true, Move_Pao = true;
    bool Open_A1 = true, Open_A2 = true, Open_A3 = true;
    bool Open_Pass = false;

    // ---- loss counts ----
    int P_D_Chess = 0;
    int C_D_Chess = 0;

    // ---- board objects: the piece picture of square n ("chessSprite<nn>") ----
    std::array<plat::ObjRef, dc::kSquares> chessSprite;

    // The store, for the game's keys.
    int get(plat::Key k) const { return store().get_int(k); }
    dc::BoardView board() const { return store(); }
    // The face-up squares by code, made again whenever the board has changed: the one index of the
    // store's board, which the evaluators read too.
    const dc::FaceUpIndex& face_up() const { return face_up_.of(store()); }
    void set(plat::Key k, int v) const { store().set_int(k, v); }

private:
    mutable dc::FaceUpIndex face_up_;
    uint32_t marked_ = 0;  // the square buttons that carry a mark

    // How a game's end is shown: ruled here, or ruled by the surrender's panel before it ends.
    enum class Ending : bool { Ruled, Surrendered };
    void close_game(Ending how);  // core/new_game.cpp: the game over, and its end shown

public:
    // ======== game core (core/) ========
    // -- core/new_game.cpp: new game, game end and reset --
    // Every end of a game comes through end_game, but the surrender the player confirmed on its
    // panel, which comes through end_surrendered_game.
    void I_Want_To_Play();
    // Ends the game with its winner: the result stored, the game over, and the end shown and ruled
    // (the result's backdrop, every square button off, no turn, the result ruling, the gong).
    void end_game(dc::Winner winner);
    // Ends the game the player surrendered: its panel has ruled it and the winner stays the
    // surrender, so the game is over and the board closes, without the backdrop, ruling or gong.
    void end_surrendered_game();
    // A new game's reset: no result, the game under way, the board's bookkeeping and the computer's
    // blackboard cleared.
    void reset_game();
    // "GameOver_CT", for scenes and scenarios that set GameOver themselves: the end shown and ruled
    // while it is set, the reset while it is not.
    void GameOver_CT();
    void Who_F_Hand_OpenChess();
    plat::Routine S_Off_P_Hand_CT();
    plat::Routine S_Off_C_Hand_CT();
    void Reset_All();

    // -- core/board_drawing.cpp: the deal's codes on the board, and its pictures --
    void SetChess(const std::array<int, dc::kSquares>& code);
    void Chess_Pic(int nn);  // "Chess<nn>_Pic": draws square nn from its code

    // -- core/square_action.cpp: the square action, and the selection's marks --
    void Select_chess(int nn);  // "Select_chess<nn>": the square action of square nn
    void Get_chessID(int n);    // "Get_chessID_<n>": selects the piece on square n
    void Off_ATT();
    void Complete_ATT();
    // The player's selection, marked on the square buttons for the window: the selected square, and
    // the targets its judgement lights, face-up squares where a tap moves or captures (a lit
    // face-down square is flipped by a tap, so it is no target). The marks go with the selection:
    // at the next square action and whenever the buttons close.
    void mark_selected(int n);
    void light_target(int m);  // the judgement's light on square m: the button on, and its mark
    void clear_marks();

    // -- core/hand_over.cpp: the turn hand-over --
    plat::Routine WHO_IS_NEXT();
    void Who_is_next();
    void Player_ST_True();
    void Player_ST_False();
    plat::Routine Player_Button_CT();
    void Player_is_red_or_back();
    void Back_Chess_CT();
    void Red_Chess_CT();
    void Close_All_Chess_Button();
    plat::Routine Off_S_msg();
    // The turn's display (both turn lamps, "輪到你" and "電腦思考中") set for the side to move, or
    // all off once the game is over.
    void show_turn(bool player);
    void show_no_turn();

    // -- core/bookkeeping.cpp --
    void Red_Or_Back();
    void Step_Record();
    void Open_Record();
    void Back_DeatChess();
    void Red_DeatChess();
    plat::Routine Kill_Back_Chess();
    plat::Routine Kill_Red_Chess();
    void P_Deat_Chess();
    void C_Deat_Chess();
    void RC_P_Ban();
    void RC_C_Ban();
    void RC_Last_Player();
    void RC_Last_Com();
    void Close_All_DeatChess();
    void After_ATT_Reset();

    // -- core/GP2_GM.cpp: the scene's objects, the sound --
    // Scene objects the core finds by name, looked up once when the scene starts (a missing one is
    // logged then and stays an empty ObjRef).
    struct SceneObjects {
        std::array<plat::ObjRef, dc::kSquares> square;  // "chess<nn>"
        plat::ObjRef PlayNow, COMNow;
        std::array<std::array<std::array<plat::ObjRef, dc::KIND_NB>, 2>, 2> tally;  // [captor][colour][kind]
    } objects;
    // The square button "chess<nn>".
    const plat::ObjRef& square_button(int n) const { return objects.square[static_cast<size_t>(n)]; }
    // Blind play is on for this game.
    bool blind_play() const { return get(key::mang_bt_ct) == 1 || get(key::T_mang_bt_ct) == 1; }
    // Plays a clip on the live sound player.
    void play_sound(std::string_view clip);

    // ======== computer turn driver (ai/driver/) ========
    // -- ai/driver/turn.cpp --
    plat::Routine Start_BetOn_Com();  // the computer's turn: reset, 1.5 s, Com_Check
    void Reset_All_ComChess();        // the blackboard back to 99, the turn's flags to their start values
    // -- ai/driver/phase.cpp --
    void Com_Check();     // the phase machine: the type scans still due, then the first stage
    void Check_A(int i);  // "Check_A<i>", i 1..3: closes flip region i once it is all face up
    // -- ai/driver/type_scan.cpp --
    void Check_B_R(int kind);  // "Check_B<k>_R<k+8>": the type scan of kind k (1..7), then Com_Check
    bool type_scan(int kind);  // Check_B_R without the hand-back; false when no scan ran
    // Test probe, empty in the game: told of each square judgement ("JM_Red" or "JM_Back", its square)
    // and each flip-candidate rule (its name, -1) just before a type scan runs it.
    std::function<void(std::string_view op, int square)> scan_probe;

    // ======== computer action layer and flip selection (ai/actions/) ========
    // -- ai/actions/starters.cpp: each waits its delay and then runs its stage, unless the game has
    // ended --
    plat::Routine Big_Att_One_Sc_CT();  // 0.7 s, then Big_Att
    plat::Routine Run_One_Sc_CT();      // 0.5 s, then Com_Run
    plat::Routine S_Move_One_Sc_CT();   // 0.3 s, then Com_Move
    plat::Routine S_Att_One_Sc_CT();    // 0.5 s, then Com_Att

    // -- ai/actions/clicks.cpp: the computer's two clicks --
    // F_Kill says that the computer's action of this turn has begun.
    void Com_Can_Att(int k);  // "Com_Can_Att<k>", k 1..15: selects the piece of attacker slot k
    void Com_ON_Bet();        // clicks the square in "ComOnAtt"
    plat::Routine Bet_Com();  // Com_ON_Bet one frame later
    void Bet_On();            // hands the turn to the player
    // True, after logging `refusal`, when the computer's action of this turn has begun.
    bool action_started(std::string_view refusal);
    // A computer move of attacker slot k onto `target` by its two clicks: the stages' form (the
    // second click one frame later; `text` comes before the target in the log line) and the
    // immediate form of the type scans (both clicks now; the caller has tested F_Kill).
    void play_move(int k, int target, std::string_view text);
    void play_now(int k, int target);
    // A second click that completed no action would leave the turn hanging: one frame later the
    // ordinary flip (or the end game) is played instead, and a second failure at the same step
    // concedes the game.
    plat::Routine recover_turn(int step);
    int recovered_at_step = -1;

    // -- ai/actions/stages.cpp: the stages of the action chain, in the order the chain reaches them --
    void Com_Run();   // rescue of a threatened piece
    void Com_Move();  // approach moves, kind by kind
    void Com_Att();   // any capture
    // -- ai/actions/immediate.cpp --
    void Kill_Att(int m);  // "Kill_Att_<m>", m 0..31: immediate capture on m during the type scans

    // -- ai/actions/flip_stage.cpp: the ordinary flip --
    void Com_Open();
    void RD_Open_A(int i);  // "RD_Open_A<i>", i 1..3: random flip in flip region A<i>
    void TK_ing_Open();     // flips the candidate in "TKing_Open"

    // -- ai/actions/knowing_flips.cpp --
    void Open_Big_Chess();      // instead of the ordinary flip, one of its own hidden big pieces
    void Open_C_Small_Chess();  // instead of a flip beside an enemy big piece
    void Open_P_S_Chess();      // instead of flipping a hidden enemy big piece
    // -- ai/actions/big_att.cpp --
    void Big_Att();  // captures of the player's face-up advisor, cannon, elephant, general
    // -- ai/actions/end_game.cpp --
    void Com_2Move();     // end game: a safe move
    void Com_Kill_Die();  // end game: a trade
    void Com_Go_Die();    // end game: a move into danger, else the concession
    void concede();       // the player wins; a game that has ended already is not ruled again

    // ======== square judgements (ai/judgements/) ========
    // -- ai/judgements/judge_port.cpp --
    void JM_Back(int n);  // "JM_<n>_Back": judges a red piece (code 9..15) on square n
    void JM_Red(int n);   // "JM_<n>_Red": judges a black piece (code 1..7) on square n

    // ======== candidate recorders (ai/recorders/) ========
    // -- ai/recorders/candidates.cpp --
    // "Can_<Family>_RC_<n>" (`Can_Att_RC_5` is record(Family::Att, 5)): records square n into the
    // family's candidate list of the attacker slot under evaluation.
    void record(key::Family f, int n);
};
