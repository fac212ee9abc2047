/*
 * Turns parameterless steps and the game manager's requests into AudioManager calls, passing the
 * engine and a clip each time, so no playback state lives here. Only the menu music switch is
 * kept, in Bgm_CT and under S_ct, and both change together.
 */
#include "frontend/SoundCT.h"

#include "core/GP2_GM.h"
#include "core/clips.h"
#include "core/keys.h"
#include "frontend/AudioManager.h"

void SoundCT::on_created() {
    // A scene without a game manager skips this hand-over.
    if (GP2_GM* gm = engine().find_behaviour<GP2_GM>()) gm->sound = this;
}

void SoundCT::play(std::string_view clip) {
    AudioManager::play_live(engine(), clip);
}

void SoundCT::SoundOn() {
    Bgm_CT = true;
    store().set_string(key::S_ct, "true");
    AudioManager::play_live(engine(), dc::clip::kMenuMusic);
}

void SoundCT::SoundOff() {
    Bgm_CT = false;
    store().set_string(key::S_ct, "false");
    AudioManager::stop_live(engine(), dc::clip::kMenuMusic);
}

// Unlike SoundOff, this leaves the switch and its stored value as they were.
void SoundCT::Stop_Bgm01() {
    AudioManager::stop_live(engine(), dc::clip::kMenuMusic);
}
void SoundCT::SoundBGM02_ON() {
    AudioManager::play_live(engine(), dc::clip::kGameMusic);
}
void SoundCT::SoundBGM02_Off() {
    AudioManager::stop_live(engine(), dc::clip::kGameMusic);
}
void SoundCT::SoundBT01() {
    AudioManager::play_live(engine(), dc::clip::kButton);
}
void SoundCT::SoundBTChess() {
    AudioManager::play_live(engine(), dc::clip::kSquare);
}
void SoundCT::Sound_Open_Cheng() {
    AudioManager::play_live(engine(), dc::clip::kGameOver);
}
void SoundCT::Sound_Score_Roll() {
    AudioManager::play_live(engine(), dc::clip::kScoreRoll);
}
