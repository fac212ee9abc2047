#pragma once
// Audio sources playing named clips. The window backend synthesises and plays them; headless
// (and the window without an audio device) only records what was played and stopped.

#include <memory>
#include <string>
#include <vector>

namespace plat {

struct AudioEvent {
    enum class Kind : uint8_t { Play, Stop } kind;
    std::string clip;
};

// The device side: implemented by the window backend's mixer.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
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

    void set_device(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }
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
    std::vector<AudioEvent> events_;
    std::unique_ptr<AudioDevice> device_;
    bool keep_ = true;
};

}  // namespace plat
