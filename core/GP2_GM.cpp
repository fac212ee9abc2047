/*
 * Connects the game manager to its scene: creation checks for the peer behaviours and looks up the
 * display objects once, and the start then opens a new game. Later code uses the stored references
 * and does not search by name again, so a renamed scene object has to be matched here.
 */
#include "core/GP2_GM.h"

#include "core/C_Input.h"
#include "core/ChessBoard.h"
#include "core/names.h"
#include "platform/engine/object_fields.h"

namespace {

// A behaviour the manager works with; a missing one is logged and its calls are skipped.
void warn_missing(GP2_GM& gm, std::string_view class_name) {
    gm.log().warn("GP2_GM: no " + std::string(class_name) + " in the scene; its calls are skipped");
}

// T must supply kClass for the warning. A missing behaviour yields null, so ci and chessboard can
// stay null after creation.
template <class T>
T* find_peer(GP2_GM& gm) {
    T* b = gm.engine().find_behaviour<T>();
    if (!b) warn_missing(gm, T::kClass);
    return b;
}

// One that hands itself over when it is created: the core knows it only by its class name.
void expect_peer(GP2_GM& gm, std::string_view class_name) {
    // The result is only tested, not stored: ca, scores and sound are set by those behaviours
    // themselves.
    if (!gm.engine().find_behaviour(class_name)) warn_missing(gm, class_name);
}

}  // namespace

void GP2_GM::on_created() {
    expect_peer(*this, "ChessAttribute");
    ci = find_peer<C_Input>(*this);
    expect_peer(*this, "Score_RC");
    expect_peer(*this, "SoundCT");
    chessboard = find_peer<ChessBoard>(*this);

    static constexpr plat::ObjectField<GP2_GM> kObjects[] = {
        {&GP2_GM::F_Hand_P, "F_Hand_P"},
        {&GP2_GM::F_Hand_C, "F_Hand_C"},
        {&GP2_GM::Stop_P_Hand, "Stop_P_Hand"},
        {&GP2_GM::Mang_On, "Mang_On"},
        {&GP2_GM::player_Back, "player_Back"},
        {&GP2_GM::player_Red, "player_Red"},
        {&GP2_GM::player_chessback, "player_chessback"},
        {&GP2_GM::player_chessred, "player_chessred"},
        {&GP2_GM::com_Back, "com_Back"},
        {&GP2_GM::com_Red, "com_Red"},
        {&GP2_GM::com_chessback, "com_chessback"},
        {&GP2_GM::com_chessred, "com_chessred"},
        {&GP2_GM::game_back, "game_back"},
        {&GP2_GM::Kill_Back, "Kill_Back"},
        {&GP2_GM::Kill_Red, "Kill_Red"},
        {&GP2_GM::P_Tn, "P_Tn"},
        {&GP2_GM::step_all, "step_all"},
        {&GP2_GM::kongbu8, "kongbu8"},
        {&GP2_GM::msg_kongbu, "msg_kongbu"},
    };
    plat::find_objects(*this, kObjects);
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // bare braces convert to it. With k from 2 to 7 the names run from "playerback2" to
    // "playerback7".
    for (auto [field, stem] : {std::pair{&GP2_GM::playerback, "playerback"},
                               {&GP2_GM::playerred, "playerred"},
                               {&GP2_GM::comback, "comback"},
                               {&GP2_GM::comred, "comred"}})
        for (int k = dc::Shi; k < dc::KIND_NB; ++k) (this->*field)[k] = find(stem + std::to_string(k));
    for (int n = 0; n < dc::kSquares; ++n) {
        chessSprite[n] = find(dc::square_object_name(dc::SquareObject::Sprite, n));
        objects.square[n] = find(dc::square_button_name(n));
    }
    objects.PlayNow = find("PlayNow");
    objects.COMNow = find("COMNow");
    // Unlike the text fields, the tallies include the general, k = 1. Black is 1 and Red is 2, so
    // the comparison maps them to indices 0 and 1.
    for (auto who : {dc::Captor::Player, dc::Captor::Com})
        for (auto colour : {dc::Black, dc::Red})
            for (int k = dc::Jiang; k < dc::KIND_NB; ++k)
                objects.tally[static_cast<size_t>(who)][colour == dc::Red][k] =
                    find(dc::tally_name(who, colour, k));
}

void GP2_GM::on_start() {
    I_Want_To_Play();
}

// No null test is needed while sound keeps its default, the peer that does nothing.
void GP2_GM::play_sound(std::string_view clip) {
    sound->play(clip);
}
