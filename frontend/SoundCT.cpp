#include "frontend/SoundCT.h"

#include "core/GP2_GM.h"
#include "core/keys.h"
#include "frontend/AudioManager.h"

void SoundCT::on_created() {
    if (GP2_GM* gm = engine().find_behaviour<GP2_GM>()) gm->sound = this;
}

void SoundCT::play(std::string_view clip) {
    AudioManager::play_live(engine(), clip);
}

void SoundCT::SoundOn() {
    Bgm_CT = true;
    store().set_string(key::S_ct, "true");
    AudioManager::play_live(engine(), "BGM01");
}

void SoundCT::SoundOff() {
    Bgm_CT = false;
    store().set_string(key::S_ct, "false");
    AudioManager::stop_live(engine(), "BGM01");
}

void SoundCT::Stop_Bgm01() {
    AudioManager::stop_live(engine(), "BGM01");
}
void SoundCT::SoundBGM02_ON() {
    AudioManager::play_live(engine(), "MoXu_BGM02");
}
void SoundCT::SoundBGM02_Off() {
    AudioManager::stop_live(engine(), "MoXu_BGM02");
}
void SoundCT::SoundBT01() {
    AudioManager::play_live(engine(), "BT01");
}
void SoundCT::SoundBTChess() {
    AudioManager::play_live(engine(), "BTChess");
}
void SoundCT::Sound_Open_Cheng() {
    AudioManager::play_live(engine(), "Cheng");
}
void SoundCT::Sound_Score_Roll() {
    AudioManager::play_live(engine(), "Score_Roll");
}
