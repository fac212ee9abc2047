/*
 * Builds the game's sounds as mono float clips and turns them into samples for a device. make
 * picks a recipe: the tunes lay plucked strings into a loop, the effects sum decaying sines. Each
 * recipe ends by scaling its loudest sample to a set peak, since the mixing before that can pass
 * 1. to_s16 is a separate second step that resamples a finished clip and copies it to the
 * channels.
 */
#include "platform/backends/sdl/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace plat::sdl::synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

using Buffer = std::vector<float>;

size_t samples(double seconds) {
    return static_cast<size_t>(seconds * kRate);
}

double midi_hz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// A small deterministic noise source: every start makes the same clips.
class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed) {}
    float next() {
        s_ = s_ * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly; divided by 2^23 they run from 0 to just under 2,
        // so the result lies in [-1, 1).
        return static_cast<float>(s_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    uint32_t s_;
};

// A plucked string (Karplus-Strong): a burst of noise circulating through a damped delay line.
Buffer pluck(double hz, double seconds, float damping, uint32_t seed) {
    Buffer out(samples(seconds));
    // At 440 Hz, 44100 / 440 is cut down to a line of 100 samples. The minimum of 2 keeps j a
    // different cell from i.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / hz));
    Buffer line(period);
    Noise noise(seed);
    for (float& v : line) v = noise.next();
    size_t i = 0;
    for (float& v : out) {
        const size_t j = (i + 1) % period;
        const float s = line[i];
        // Averaging with the next cell dulls the high frequencies on each trip round the line, and
        // a damping below 1 makes the whole note die away. What is heard is s, the value from
        // before the averaging.
        line[i] = damping * 0.5f * (line[i] + line[j]);
        v = s;
        i = j;
    }
    // A short fade-in takes the click off the attack; a fade-out ends the note cleanly.
    const size_t fade = std::min(out.size() / 2, samples(0.004));
    // The fade takes at most half the buffer, so the two ramps cannot overlap; k = 0 silences the
    // first and the last sample.
    for (size_t k = 0; k < fade; ++k) {
        out[k] *= static_cast<float>(k) / fade;
        out[out.size() - 1 - k] *= static_cast<float>(k) / fade;
    }
    return out;
}

// Decaying partials: {frequency ratio, gain, decay per second}.
struct Partial {
    double ratio, gain, decay;
};

// Adds up one sine per partial. `sweep` shifts the pitch by that fraction of itself per second: -3
// over 0.09 s takes 1320 Hz down to about 964. Only the start is faded, so the decay rates have to
// bring the sound near zero by its end.
template <size_t N>
Buffer ring(double hz, double seconds, const std::array<Partial, N>& partials, double sweep = 0) {
    Buffer out(samples(seconds));
    for (const Partial& p : partials) {
        double phase = 0;
        for (size_t k = 0; k < out.size(); ++k) {
            const double t = static_cast<double>(k) / kRate;
            const double f = hz * p.ratio * (1 + sweep * t);
            // The phase is accumulated because f changes from sample to sample under a sweep; the
            // sine of f times t would give the wrong pitch.
            phase += kTwoPi * f / kRate;
            out[k] += static_cast<float>(p.gain * std::exp(-p.decay * t) * std::sin(phase));
        }
    }
    const size_t attack = std::min(out.size(), samples(0.002));
    for (size_t k = 0; k < attack; ++k) out[k] *= static_cast<float>(k) / attack;
    return out;
}

// Mixes `src` into `dst` from sample `at`; in a loop the tail wraps to the start.
void mix(Buffer& dst, const Buffer& src, size_t at, float gain, bool wrap) {
    for (size_t k = 0; k < src.size(); ++k) {
        size_t i = at + k;
        if (i >= dst.size()) {
            if (!wrap) break;
            i %= dst.size();
        }
        dst[i] += gain * src[k];
    }
}

void normalise(Buffer& b, float peak) {
    float m = 0;
    for (float v : b) m = std::max(m, std::abs(v));
    if (m > 0)
        for (float& v : b) v *= peak / m;
}

struct Note {
    double beat;
    int midi;
    double beats;
};

// A looping tune of plucked notes over a plucked bass.
template <size_t M, size_t B>
Buffer tune(double bpm, double bar_beats, const std::array<Note, M>& melody, const std::array<Note, B>& bass,
            float damping) {
    const double beat = 60.0 / bpm;
    // 16 beats at 84 a minute make a loop of about 11.4 s. Notes ring on past their written
    // length, and wrapping lays those tails over the start, so the loop closes without a gap.
    Buffer out(samples(bar_beats * beat));
    uint32_t seed = 7;
    for (const Note& n : melody)
        mix(out, pluck(midi_hz(n.midi), n.beats * beat + 0.6, damping, seed++), samples(n.beat * beat), 0.55f,
            true);
    for (const Note& n : bass)
        mix(out, pluck(midi_hz(n.midi), n.beats * beat + 0.4, 0.998f, seed++), samples(n.beat * beat), 0.4f,
            true);
    return out;
}

// A slow tune on the D major pentatonic scale.
Buffer slow_tune() {
    // The last three notes (beats 2.5, 6.5 and 10.5) stand out of time order. Each note is placed
    // by its own beat, so the order only decides which noise seed it gets.
    static constexpr std::array<Note, 24> kMelody = {{
        {0, 74, 1},      {1, 71, 0.5},  {1.5, 69, 0.5},  {2, 66, 1},      {3, 69, 1},     {4, 71, 1.5},
        {5.5, 69, 0.5},  {6, 66, 1},    {7, 64, 1},      {8, 62, 1},      {9, 64, 0.5},   {9.5, 66, 0.5},
        {10, 69, 1},     {11, 71, 1},   {12, 74, 0.5},   {12.5, 76, 0.5}, {13, 74, 1},    {14, 71, 0.5},
        {14.5, 69, 0.5}, {15, 66, 0.5}, {15.5, 64, 0.5}, {2.5, 78, 0.5},  {6.5, 74, 0.5}, {10.5, 78, 0.5},
    }};
    static constexpr std::array<Note, 8> kBass = {{
        {0, 50, 2},
        {2, 57, 2},
        {4, 47, 2},
        {6, 54, 2},
        {8, 43, 2},
        {10, 50, 2},
        {12, 45, 2},
        {14, 52, 2},
    }};
    Buffer b = tune(84, 16, kMelody, kBass, 0.996f);
    normalise(b, 0.55f);
    return b;
}

// A livelier tune on the A minor pentatonic scale, with a woodblock on the beat.
Buffer lively_tune() {
    static constexpr std::array<Note, 22> kMelody = {{
        {0, 69, 0.5}, {0.5, 72, 0.5}, {1, 74, 1},      {2, 76, 0.5},    {2.5, 74, 0.5}, {3, 72, 1},
        {4, 69, 1},   {5, 67, 0.5},   {5.5, 69, 0.5},  {6, 72, 2},      {8, 76, 0.5},   {8.5, 79, 0.5},
        {9, 76, 1},   {10, 74, 0.5},  {10.5, 72, 0.5}, {11, 74, 1},     {12, 72, 0.5},  {12.5, 69, 0.5},
        {13, 67, 1},  {14, 69, 1},    {15, 64, 0.5},   {15.5, 67, 0.5},
    }};
    static constexpr std::array<Note, 8> kBass = {{
        {0, 45, 2},
        {2, 52, 2},
        {4, 48, 2},
        {6, 43, 2},
        {8, 45, 2},
        {10, 50, 2},
        {12, 48, 2},
        {14, 52, 2},
    }};
    Buffer b = tune(100, 16, kMelody, kBass, 0.994f);
    const Buffer block = ring(1200, 0.05, std::array<Partial, 2>{{{1, 1, 90}, {2.3, 0.4, 140}}});
    // The tempo here and the 16 beats below repeat the arguments given to tune; change them
    // together, or the block leaves the beat.
    const double beat = 60.0 / 100;
    for (int k = 0; k < 16; ++k) mix(b, block, samples(k * beat), k % 4 == 0 ? 0.25f : 0.12f, true);
    normalise(b, 0.55f);
    return b;
}

// A short bright blip falling in pitch.
Buffer blip() {
    Buffer b = ring(1320, 0.09, std::array<Partial, 2>{{{1, 1, 45}, {2, 0.3, 70}}}, -3.0);
    normalise(b, 0.6f);
    return b;
}

// A wooden knock.
Buffer knock() {
    Buffer b = ring(520, 0.14, std::array<Partial, 3>{{{1, 1, 38}, {2.4, 0.5, 60}, {4.1, 0.25, 90}}});
    Noise noise(3);
    // The burst is added after ring has faded in its start, so the knock opens at full force; it
    // then falls linearly to nothing over 264 samples.
    const size_t hit = samples(0.006);
    for (size_t k = 0; k < hit && k < b.size(); ++k)
        b[k] += 0.6f * noise.next() * (1 - static_cast<float>(k) / hit);
    normalise(b, 0.8f);
    return b;
}

// A metallic ring, as of a small gong.
Buffer gong() {
    Buffer b = ring(440, 1.3,
                    std::array<Partial, 4>{{{1, 1, 3.0}, {2.76, 0.6, 4.5}, {5.40, 0.35, 6}, {8.93, 0.2, 9}}});
    normalise(b, 0.7f);
    return b;
}

// Ticks coming faster and higher.
Buffer ticks() {
    Buffer b(samples(1.3));
    double t = 0, gap = 0.11;
    // The gap shrinks by a tenth each time, from 0.11 s to a floor of 0.03 s. The 24th tick starts
    // at about 1.12 s and lasts 35 ms, so it ends inside the 1.3 s buffer.
    for (int k = 0; k < 24 && t < 1.2; ++k) {
        const Buffer tick = ring(1500 + 40.0 * k, 0.035, std::array<Partial, 1>{{{1, 1, 110}}});
        mix(b, tick, samples(t), 1.0f, false);
        t += gap;
        gap = std::max(0.03, gap * 0.9);
    }
    normalise(b, 0.6f);
    return b;
}

}  // namespace

std::vector<float> make(SynthSound sound) {
    switch (sound) {
        case SynthSound::SlowTune:
            return slow_tune();
        case SynthSound::LivelyTune:
            return lively_tune();
        case SynthSound::Blip:
            return blip();
        case SynthSound::Knock:
            return knock();
        case SynthSound::Gong:
            return gong();
        case SynthSound::Ticks:
            return ticks();
    }
    return {};
}

std::vector<int16_t> to_s16(const std::vector<float>& mono, double step, int channels) {
    // Written as !(step > 0) so that a NaN step is refused along with zero and negative ones.
    if (mono.empty() || !(step > 0) || channels < 1) return {};
    const size_t n = std::max<size_t>(1, static_cast<size_t>(mono.size() / step));
    const size_t ch = static_cast<size_t>(channels);
    std::vector<int16_t> out(ch * n);
    for (size_t k = 0; k < n; ++k) {
        const double pos = k * step;
        const size_t i = std::min(static_cast<size_t>(pos), mono.size() - 1);
        // At the end the last sample is its own neighbour: its value is held, not blended with the
        // clip's start.
        const size_t j = std::min(i + 1, mono.size() - 1);
        const double f = pos - static_cast<double>(i);
        const double v = std::clamp(mono[i] * (1 - f) + mono[j] * f, -1.0, 1.0);
        std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(ch * k), ch,
                    static_cast<int16_t>(std::lround(v * 32767)));
    }
    return out;
}

}  // namespace plat::sdl::synth
