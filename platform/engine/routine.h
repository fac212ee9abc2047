#pragma once
// Timed sequences as C++20 coroutines.
//
//   Routine blink() { show(); co_await wait(0.2); hide(); }
//   start(blink());              // runs show() now, hide() 0.2 s later on the engine clock
//
// A Routine does nothing until a behaviour starts it; starting runs its first step synchronously.
// It resumes on the engine's main thread after `co_await wait(s)` or `co_await next_frame()`, and
// is destroyed with the behaviour that started it. An exception that escapes a step (memory refused)
// ends the routine and goes on to whoever stepped it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace plat {

class Engine;
class Behaviour;

class Routine {
public:
    struct promise_type {
        Engine* engine = nullptr;
        Behaviour* owner = nullptr;
        uint64_t id = 0;
        std::exception_ptr escaped;
        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { escaped = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    explicit operator bool() const { return static_cast<bool>(h_); }
    // Hands the coroutine frame over to the engine's scheduler.
    Handle release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Awaitable: resume once the engine clock has advanced by `seconds` (on the first frame at or after).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Awaitable: resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) {
    return WaitSeconds{seconds};
}
inline NextFrame next_frame() {
    return NextFrame{};
}

}  // namespace plat
