#pragma once
// Uniform integer draws. Every draw states its bounds the way its caller's rule does: an exclusive
// upper bound (`range`) or an inclusive one (`range_inclusive`). Draws can be scripted: queued values
// are returned, whatever generator makes the draw, before the generators are asked again.

#include <cstdint>
#include <deque>
#include <string>

namespace plat {

class Random;

// One pseudo-random generator (xoshiro256**), tied to the engine's random service for scripting.
class Generator {
public:
    Generator(Random* service, uint64_t seed);
    int range(int lo, int hi_exclusive);
    int range_inclusive(int lo, int hi);
    float value01();  // [0, 1)
    uint64_t next_u64();

private:
    uint64_t bounded(uint64_t n);  // uniform in [0, n), n > 0
    // True and sets `out` when the service has a scripted value for a draw in [lo, hi_inclusive].
    bool scripted(int lo, int hi_inclusive, int& out);
    Random* service_;
    uint64_t s_[4];
};

class Random {
public:
    Random();
    // Seeds the shared generator and every generator made after this call.
    void seed(uint64_t seed);
    bool seeded() const { return seeded_; }

    // The shared generator's draws.
    int range(int lo, int hi_exclusive) { return shared_.range(lo, hi_exclusive); }
    int range_inclusive(int lo, int hi) { return shared_.range_inclusive(lo, hi); }
    float value01() { return shared_.value01(); }

    // A new generator seeded from a 32-bit hash of a fresh random 128-bit identifier, or from the
    // service's seed when seeded (then deterministic, a different stream per generator made).
    Generator make_generator();

    // Scripted draws. A queued value outside the bounds of the draw that takes it is recorded as an
    // error (the draw then returns its lower bound); the caller checks and reports it.
    void script(int value) { scripted_.push_back(value); }
    size_t scripted_left() const { return scripted_.size(); }
    const std::string& script_error() const { return error_; }
    void clear_script_error() { error_.clear(); }

private:
    friend class Generator;
    // True and sets `out` when a scripted value answers this draw.
    bool take_scripted(int lo, int hi_inclusive, int& out);

    std::deque<int> scripted_;
    std::string error_;
    bool seeded_ = false;
    uint64_t seed_ = 0;
    uint64_t generators_made_ = 0;
    Generator shared_;
};

// A fresh random 128-bit identifier (from the OS's entropy source).
struct Uuid {
    uint64_t hi, lo;
};
Uuid fresh_uuid();
uint32_t hash32(const Uuid& id);

// Draws are inline: a turn makes many, nearly all unscripted.

inline uint64_t Generator::next_u64() {
    const auto rotl = [](uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

inline uint64_t Generator::bounded(uint64_t n) {
    // Rejection keeps the draw exactly uniform. The limit UINT64_MAX - UINT64_MAX % n exceeds
    // UINT64_MAX - n, so a draw up to that is taken without working the limit out.
    uint64_t x = next_u64();
    if (x > UINT64_MAX - n)
        for (const uint64_t limit = UINT64_MAX - UINT64_MAX % n; x >= limit;) x = next_u64();
    return x % n;
}

inline bool Generator::scripted(int lo, int hi_inclusive, int& out) {
    return service_ && !service_->scripted_.empty() && service_->take_scripted(lo, hi_inclusive, out);
}

inline int Generator::range(int lo, int hi_exclusive) {
    if (hi_exclusive <= lo) return lo;
    int v;
    if (scripted(lo, hi_exclusive - 1, v)) return v;
    return lo + static_cast<int>(bounded(static_cast<uint64_t>(static_cast<int64_t>(hi_exclusive) - lo)));
}

inline int Generator::range_inclusive(int lo, int hi) {
    if (hi < lo) return lo;
    int v;
    if (scripted(lo, hi, v)) return v;
    return lo + static_cast<int>(bounded(static_cast<uint64_t>(static_cast<int64_t>(hi) - lo + 1)));
}

}  // namespace plat
