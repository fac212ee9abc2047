#pragma once
// AudioManager: the one sound player; named clips, each with its own audio source. Its first
// instance survives scene loads; callers reach it through AudioManager::live().

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"

// One named clip of the sound player (scene data); `source` is made when the player is created.
struct Sound {
    std::string name;
    std::string clip;
    float volme = 1.f;
    float pitch = 1.f;
    bool loop = false;
    int source = -1;
};

class AudioManager : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "AudioManager";
    explicit AudioManager(std::vector<Sound> s = {}) : Behaviour(kClass), sounds(std::move(s)) {}

    // The live sound player of the engine, or nullptr.
    static AudioManager* live(plat::Engine& e) { return e.instance<AudioManager>(); }
    // Play / StopSound on the live sound player; nothing when there is none.
    static void play_live(plat::Engine& e, std::string_view name) {
        if (AudioManager* a = live(e)) a->Play(name);
    }
    static void stop_live(plat::Engine& e, std::string_view name) {
        if (AudioManager* a = live(e)) a->StopSound(name);
    }

    std::vector<Sound> sounds;

    void on_created() override;

    void Play(std::string_view name);
    void StopSound(std::string_view name);

private:
    // The first entry of that exact name; warns when there is none.
    const Sound* entry(std::string_view name);
};
