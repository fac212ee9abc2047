#pragma once
// Audio sources playing named clips. The window backend synthesises and plays them, as the game
// told it (set_sounds); headless (and the window without an audio device) only records what was
// played and stopped.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// The sounds the window's synthesiser makes from notes and noise: no sound files ship. Which clip
// stands for which sound is the game's to tell.
enum class SynthSound : uint8_t {
    SlowTune,    // a slow looping tune of plucked notes on the D major pentatonic scale
    LivelyTune,  // a livelier looping tune on the A minor pentatonic scale, a woodblock on the beat
    Blip,        // a short bright blip falling in pitch
    Knock,       // a wooden knock
    Gong,        // a metallic ring, as of a small gong
    Ticks,       // ticks coming faster and higher, as of points counted up
};

// A clip name and the sound the window plays for it.
struct ClipSound {
    std::string clip;
    SynthSound sound;
};

struct AudioEvent {
    enum class Kind : uint8_t { Play, Stop } kind;
    std::string clip;
};

// The device side: implemented by the window backend's mixer.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // The clips it can play, each with its sound; a clip it was not told of plays nothing.
    virtual void set_sounds(const std::vector<ClipSound>& sounds) = 0;
    virtual void play(int source, const std::string& clip, float volume, float pitch, bool loop) = 0;
    virtual void stop(int source) = 0;
};

class Audio {
public:
    // A source holds one clip with its volume, pitch and loop; playing it again restarts it.
    int create_source(std::string clip, float volume, float pitch, bool loop);
    void play(int source);
    void stop(int source);
    bool playing(int source) const;

    // The game's clips and their sounds, told to the device now and to any device set later.
    void set_sounds(std::vector<ClipSound> sounds);
    const std::vector<ClipSound>& sounds() const { return sounds_; }
    void set_device(std::unique_ptr<AudioDevice> device);
    const std::vector<AudioEvent>& events() const { return events_; }
    void set_keep(bool keep) { keep_ = keep; }

private:
    struct Source {
        std::string clip;
        float volume, pitch;
        bool loop;
        bool playing = false;
    };
    std::vector<Source> sources_;
    std::vector<ClipSound> sounds_;
    std::vector<AudioEvent> events_;
    std::unique_ptr<AudioDevice> device_;
    bool keep_ = true;
};

}  // namespace plat
