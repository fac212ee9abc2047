// Front-end operations the game core calls; each is replaced by its real definition as the front
// end is built.
#include "frontend/AudioManager.h"
#include "frontend/Score_RC.h"
#include "frontend/SoundCT.h"

void Score_RC::Victory_Ruling() {}
void Score_RC::R_Set_All_Score() {}
void Score_RC::RC_P_LiveChess() {}
void Score_RC::RC_Com_LiveChess() {}
void Score_RC::Show_In_G() {}
void Score_RC::CountDownTimer() {}
void Score_RC::Stop_time() {}

void SoundCT::SoundOn() {}
void SoundCT::SoundOff() {}
void SoundCT::Stop_Bgm01() {}
void SoundCT::SoundBGM02_ON() {}
void SoundCT::SoundBGM02_Off() {}
void SoundCT::SoundBT01() {}
void SoundCT::SoundBTChess() {}
void SoundCT::Sound_Open_Cheng() {}
void SoundCT::Sound_Score_Roll() {}

void AudioManager::Play(std::string_view) {}
void AudioManager::StopSound(std::string_view) {}
