/*
 * Sets up generator state and hands queued values to the header's inline integer draws. A given
 * seed, or a hash of fresh entropy, is expanded into four state words. Reseeding restarts the
 * shared stream and the numbering of later generators.
 */
#include "platform/services/random.h"

#include <fstream>
#include <random>

namespace plat {

namespace {

uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Generator::Generator(Random* service, uint64_t seed) : service_(service) {
    // Each call advances `seed`, so the four words differ and cannot all be zero, a state xoshiro
    // never leaves.
    for (uint64_t& s : s_) s = splitmix64(seed);
}

float Generator::value01() {
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24, never rounded to 1.
    return static_cast<float>(next_u64() >> 40) / static_cast<float>(1ull << 24);
}

Random::Random() : shared_(this, hash32(fresh_uuid())) {}

void Random::seed(uint64_t seed) {
    seeded_ = true;
    seed_ = seed;
    generators_made_ = 0;
    shared_ = Generator(this, seed);
}

Generator Random::make_generator() {
    // Counting from 1 keeps the first generator off the shared one's seed.
    if (seeded_) return Generator(this, seed_ ^ (0xD1B54A32D192ED03ull * ++generators_made_));
    return Generator(this, hash32(fresh_uuid()));
}

bool Random::take_scripted(int lo, int hi_inclusive, int& out) {
    if (scripted_.empty()) return false;
    int v = scripted_.front();
    scripted_.pop_front();
    // The value is already consumed: 9 queued for [0, 5] yields 0, and only the first error is
    // kept.
    if (v < lo || v > hi_inclusive) {
        if (error_.empty())
            error_ = "scripted draw " + std::to_string(v) + " is outside the draw's bounds [" +
                     std::to_string(lo) + ", " + std::to_string(hi_inclusive) + "]";
        out = lo;
        return true;
    }
    out = v;
    return true;
}

Uuid fresh_uuid() {
    std::random_device rd;
    auto word = [&] { return (static_cast<uint64_t>(rd()) << 32) | rd(); };
    Uuid id{word(), word()};
    // RFC 4122 version 4, variant 1.
    id.hi = (id.hi & ~0xF000ull) | 0x4000ull;
    id.lo = (id.lo & ~(3ull << 62)) | (2ull << 62);
    return id;
}

uint32_t hash32(const Uuid& id) {
    // FNV-1a over the 16 bytes.
    uint32_t h = 2166136261u;
    for (uint64_t w : {id.hi, id.lo})
        for (int i = 0; i < 8; ++i) {
            // Shifting makes the hash independent of the machine's byte order.
            h ^= static_cast<uint8_t>(w >> (8 * i));
            h *= 16777619u;
        }
    return h;
}

}  // namespace plat
