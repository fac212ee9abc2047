#pragma once
// The synthesiser's sounds, made from notes and noise when the game tells the window its clips:
// no sound files ship.

#include <cstdint>
#include <vector>

#include "platform/services/audio.h"

namespace plat::sdl::synth {

constexpr int kRate = 44100;

// Mono samples in [-1, 1] of the sound.
std::vector<float> make(SynthSound sound);

// The clip read `step` samples per output sample (pitch times kRate over the device's rate), as
// interleaved 16-bit samples of `channels` channels.
std::vector<int16_t> to_s16(const std::vector<float>& mono, double step, int channels);

}  // namespace plat::sdl::synth
