/*
 * Supplies peers whose methods have empty bodies, so the game manager can call its computer,
 * scores and sound without testing for null. Each accessor returns a reference to one static
 * object, made on the first call, which callers must not delete.
 */
#include "core/peers.h"

namespace {

class AbsentComputer final : public dc::ComputerPlayer {
public:
    void start_turn(GP2_GM&) const override {}
    void reset_turn(GP2_GM&) const override {}
    // With this peer, a first hand drawn for the computer flips nothing.
    void first_flip(GP2_GM&) const override {}
    void judge(GP2_GM&, int, dc::Side) const override {}
};

class AbsentScores final : public dc::ScoreKeeper {
public:
    void new_game() override {}
    void action_done() override {}
    void start_clock() override {}
    void stop_clock() override {}
    void rule_result() override {}
};

class AbsentSound final : public dc::SoundPlayer {
public:
    void play(std::string_view) override {}
    void game_music() override {}
};

}  // namespace

const dc::ComputerPlayer& dc::absent_computer() {
    static const AbsentComputer computer;
    return computer;
}

dc::ScoreKeeper& dc::absent_scores() {
    static AbsentScores scores;
    return scores;
}

dc::SoundPlayer& dc::absent_sound() {
    static AbsentSound sound;
    return sound;
}
