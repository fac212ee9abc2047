#pragma once
// SoundCT: the sound operations as parameterless steps for controls, and the menu music switch.

#include <string_view>

#include "platform/engine/engine.h"

class SoundCT : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "SoundCT";
    SoundCT() : Behaviour(kClass) {}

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
};
