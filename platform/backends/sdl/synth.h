#pragma once
// The game's clips, made at start from notes and noise: no sound files ship with the game.

#include <cstdint>
#include <string_view>
#include <vector>

namespace plat::sdl::synth {

constexpr int kRate = 44100;

// Mono samples in [-1, 1] of the named clip; empty for a name the game has no clip for.
std::vector<float> make_clip(std::string_view name);

// The names make_clip knows.
const std::vector<std::string_view>& clip_names();

// The clip read `step` samples per output sample (pitch times kRate over the device's rate), as
// interleaved 16-bit samples of `channels` channels.
std::vector<int16_t> to_s16(const std::vector<float>& mono, double step, int channels);

}  // namespace plat::sdl::synth
