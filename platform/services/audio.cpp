/*
 * Keeps the sources and the clip table here and passes changes on to a device when there is one,
 * so callers get the same ids and states without one.
 */
#include "platform/services/audio.h"

namespace plat {

void Audio::set_sounds(std::vector<ClipSound> sounds) {
    sounds_ = std::move(sounds);
    if (device_) device_->set_sounds(sounds_);
}

void Audio::set_device(std::unique_ptr<AudioDevice> device) {
    device_ = std::move(device);
    // A device set late gets the stored table at once; sources already marked playing are not
    // started on it.
    if (device_) device_->set_sounds(sounds_);
}

int Audio::create_source(std::string clip, float volume, float pitch, bool loop) {
    sources_.push_back(Source{std::move(clip), volume, pitch, loop});
    // The id is the index: the first source gets 0. Sources are never removed, so an id stays
    // valid.
    return static_cast<int>(sources_.size()) - 1;
}

void Audio::play(int source) {
    if (source < 0 || source >= static_cast<int>(sources_.size())) return;
    Source& s = sources_[source];
    s.playing = true;
    if (keep_) events_.push_back({AudioEvent::Kind::Play, s.clip});
    if (device_) device_->play(source, s.clip, s.volume, s.pitch, s.loop);
}

void Audio::stop(int source) {
    if (source < 0 || source >= static_cast<int>(sources_.size())) return;
    Source& s = sources_[source];
    s.playing = false;
    if (keep_) events_.push_back({AudioEvent::Kind::Stop, s.clip});
    if (device_) device_->stop(source);
}

bool Audio::playing(int source) const {
    return source >= 0 && source < static_cast<int>(sources_.size()) && sources_[source].playing;
}

}  // namespace plat
