/*
 * Makes one audio source per scene-data entry, then plays and stops sources by looking up the
 * entry's name.
 */
#include "frontend/AudioManager.h"

#include "core/clips.h"
#include "frontend/singleton.h"

void AudioManager::on_created() {
    // An instance that fails the claim makes no sources and does not start the menu music a second
    // time.
    if (!fe::claim_single(*this)) return;
    for (Sound& s : sounds) s.source = engine().audio().create_source(s.clip, s.volme, s.pitch, s.loop);
    Play(dc::clip::kMenuMusic);
}

const Sound* AudioManager::entry(std::string_view name) {
    for (const Sound& s : sounds)
        if (s.name == name) return &s;
    log().warn("sound: " + std::string(name) + " not found!");
    return nullptr;
}

void AudioManager::Play(std::string_view name) {
    if (const Sound* s = entry(name)) engine().audio().play(s->source);
}

void AudioManager::StopSound(std::string_view name) {
    if (const Sound* s = entry(name)) engine().audio().stop(s->source);
}
