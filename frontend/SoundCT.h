#pragma once
// SoundCT: the sound operations as parameterless steps for controls, and the menu music switch; in
// the game scene, the game manager's sound (handed over when it is created).

#include <string_view>

#include "core/peers.h"
#include "platform/engine/engine.h"

class SoundCT : public plat::Behaviour, public dc::SoundPlayer {
public:
    static constexpr std::string_view kClass = "SoundCT";
    SoundCT() : Behaviour(kClass) {}

    void on_created() override;

    bool Bgm_CT = true;

    void SoundOn();
    void SoundOff();
    void Stop_Bgm01();
    void SoundBGM02_ON();
    void SoundBGM02_Off();
    void SoundBT01();
    void SoundBTChess();
    void Sound_Open_Cheng();
    void Sound_Score_Roll();

private:
    void play(std::string_view clip) override;
    void game_music() override { SoundBGM02_ON(); }
};
