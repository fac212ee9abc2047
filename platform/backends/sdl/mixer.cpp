#include "platform/backends/sdl/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/backends/sdl/synth.h"
#include "platform/services/log.h"

namespace plat::sdl {

namespace {

// A clip at one pitch: the chunk plays from samples we own.
struct Sample {
    std::vector<int16_t> pcm;
    Mix_Chunk* chunk = nullptr;
};

class MixerDevice final : public AudioDevice {
public:
    MixerDevice(Log& log, int rate, int channels) : log_(log), rate_(rate), out_channels_(channels) {
        Mix_AllocateChannels(channels_);
    }

    ~MixerDevice() override {
        drop_samples();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void set_sounds(const std::vector<ClipSound>& sounds) override {
        drop_samples();
        base_.clear();
        for (const ClipSound& c : sounds) base_.emplace(c.clip, synth::make(c.sound));
    }

    void play(int source, const std::string& clip, float volume, float pitch, bool loop) override {
        if (source < 0) return;
        Mix_Chunk* chunk = sample(clip, pitch);
        if (!chunk) return;
        if (source >= channels_) {
            channels_ = std::max(source + 1, 2 * channels_);
            Mix_AllocateChannels(channels_);
        }
        Mix_Volume(source, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        if (Mix_PlayChannel(source, chunk, loop ? -1 : 0) < 0)
            warn_once("cannot play sound " + clip + ": " + Mix_GetError());
    }

    void stop(int source) override {
        if (source >= 0 && source < channels_) Mix_HaltChannel(source);
    }

private:
    Mix_Chunk* sample(const std::string& clip, float pitch) {
        // Pitches are kept to a hundredth, so a source's clip is made once per pitch it uses.
        const int cents = std::clamp(static_cast<int>(std::lround(pitch * 100)), 10, 400);
        const auto key = std::make_pair(clip, cents);
        if (auto it = samples_.find(key); it != samples_.end()) return it->second.chunk;
        auto base = base_.find(clip);
        if (base == base_.end()) {
            warn_once("sound: no clip named \"" + clip + "\" in the window's sound set");
            return nullptr;
        }
        Sample s;
        s.pcm = synth::to_s16(base->second, cents / 100.0 * synth::kRate / rate_, out_channels_);
        s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.data()),
                                    static_cast<Uint32>(s.pcm.size() * sizeof(int16_t)));
        if (!s.chunk) {
            warn_once("cannot load sound " + clip + ": " + Mix_GetError());
            return nullptr;
        }
        // The vector's buffer does not move when the Sample is moved into the map.
        return samples_.emplace(key, std::move(s)).first->second.chunk;
    }

    void drop_samples() {
        Mix_HaltChannel(-1);
        for (auto& [key, s] : samples_) Mix_FreeChunk(s.chunk);
        samples_.clear();
    }

    void warn_once(const std::string& line) {
        if (warned_.insert(line).second) log_.warn(line);
    }

    Log& log_;
    int rate_, out_channels_;
    int channels_ = 16;  // mixer channels, one per audio source
    std::map<std::string, std::vector<float>> base_;
    std::map<std::pair<std::string, int>, Sample> samples_;
    std::set<std::string> warned_;
};

}  // namespace

std::unique_ptr<AudioDevice> open_mixer(Log& log, std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(synth::kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        if (why) *why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (format != AUDIO_S16SYS || rate <= 0 || channels < 1) {
        if (why) *why = "the audio device does not take 16-bit samples";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerDevice>(log, rate, channels);
}

}  // namespace plat::sdl
