#pragma once
// AudioManager: the one sound player; named clips, each with its own audio source. Its first
// instance survives scene loads; callers reach it through AudioManager::live().

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"

class AudioManager : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "AudioManager";
    AudioManager() : Behaviour(kClass) {}

    // The live sound player of the engine, or nullptr.
    static AudioManager* live(plat::Engine& e) { return e.instance<AudioManager>(); }

    void Play(std::string_view name);
    void StopSound(std::string_view name);
};
