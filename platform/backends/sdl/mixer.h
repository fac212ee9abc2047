#pragma once
// The window's audio device: SDL_mixer playing the clips the game told it, each made once from its
// sound; one mixer channel per audio source, with the source's volume, pitch and loop.

#include <memory>
#include <string>

#include "platform/services/audio.h"

namespace plat {
class Log;
}

namespace plat::sdl {

// Opens the default audio device; its clips are made when it is told them (set_sounds). Null, with
// `why` saying what failed, when there is no usable device; the game then plays silently. `why` is
// kOutOfMemory where the device's thread could not start for want of memory.
std::unique_ptr<AudioDevice> open_mixer(Log& log, std::string* why);
inline constexpr const char* kOutOfMemory = "out of memory";

}  // namespace plat::sdl
