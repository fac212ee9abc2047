/*
 * Forwards the ComputerPlayer interface to the game manager through one shared object that holds
 * no state.
 */
#include "ai/driver/computer_player.h"

#include "core/GP2_GM.h"

namespace {

class Computer final : public dc::ComputerPlayer {
public:
    void start_turn(GP2_GM& gm) const override { gm.start(gm.Start_BetOn_Com()); }
    void reset_turn(GP2_GM& gm) const override { gm.Reset_All_ComChess(); }
    void first_flip(GP2_GM& gm) const override { gm.Com_Open(); }
    // The colour judged is the opposite of the player's; without a decided side, neither judgement
    // runs.
    void judge(GP2_GM& gm, int n, dc::Side player) const override {
        if (player == dc::Black)
            gm.JM_Red(n);
        else if (player == dc::Red)
            gm.JM_Back(n);
    }
};

}  // namespace

const dc::ComputerPlayer& dc::computer_player() {
    static const Computer computer;
    return computer;
}
