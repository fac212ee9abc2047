#include "platform/backends/sdl/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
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

// The sound library's own words on stderr while the device opens (ALSA's "cannot find card '0'"
// and the like, eight lines without a device) go to the log instead: the terminal holds the
// game's own lines only, its warning among them. stderr points at an unnamed file meanwhile.
class LibraryWordsToLog {
public:
    explicit LibraryWordsToLog(Log& log) : log_(log) {
        std::fflush(stderr);
        caught_ = ::memfd_create("darkchess-audio-words", MFD_CLOEXEC);
        if (caught_ >= 0) saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        if (saved_ >= 0 && ::dup2(caught_, STDERR_FILENO) < 0) {
            ::close(saved_);
            saved_ = -1;
        }
    }
    ~LibraryWordsToLog() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            std::string words;
            char buf[4096];
            ssize_t n;
            for (off_t at = 0; (n = ::pread(caught_, buf, sizeof buf, at)) > 0 && words.size() < (64u << 10);
                 at += n)
                words.append(buf, static_cast<size_t>(n));
            for (size_t from = 0; from < words.size();) {
                const size_t end = std::min(words.find('\n', from), words.size());
                if (end > from) log_.info("audio: " + words.substr(from, end - from));
                from = end + 1;
            }
        }
        if (caught_ >= 0) ::close(caught_);
    }
    LibraryWordsToLog(const LibraryWordsToLog&) = delete;
    LibraryWordsToLog& operator=(const LibraryWordsToLog&) = delete;

private:
    Log& log_;
    int caught_ = -1, saved_ = -1;
};

// Whether the memory for a thread's stack is refused to the process now (an address-space limit,
// ulimit -v): SDL says only "Couldn't create audio thread" when the device's thread cannot start,
// and a stack of the size the thread would take is the first thing it is refused.
bool no_stack_for_a_thread() {
    pthread_attr_t attr;
    size_t size = 0;
    if (pthread_getattr_default_np(&attr) != 0) return false;
    pthread_attr_getstacksize(&attr, &size);
    pthread_attr_destroy(&attr);
    void* p = ::mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p != MAP_FAILED) ::munmap(p, size);
    return p == MAP_FAILED && errno == ENOMEM;
}

}  // namespace

std::unique_ptr<AudioDevice> open_mixer(Log& log, std::string* why) {
    const LibraryWordsToLog quiet(log);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(synth::kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        if (why) *why = no_stack_for_a_thread() ? kOutOfMemory : Mix_GetError();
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
