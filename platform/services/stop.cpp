#include "platform/services/stop.h"

#include <atomic>
#include <csignal>

namespace plat {

namespace {

std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch a lock-free atomic");

// The handlers that were there before ours (a library's own): each is still called after the
// signal is noted.
struct sigaction g_before_int {
}, g_before_term{};

extern "C" void note_signal(int sig) {
    g_signal.store(sig, std::memory_order_relaxed);
    const struct sigaction& before = sig == SIGINT ? g_before_int : g_before_term;
    if ((before.sa_flags & SA_SIGINFO) == 0 && before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN)
        before.sa_handler(sig);
}

void install(int sig, struct sigaction& before) {
    struct sigaction old = {};
    sigaction(sig, nullptr, &old);
    if ((old.sa_flags & SA_SIGINFO) == 0 && old.sa_handler == SIG_IGN) return;
    struct sigaction sa = {};
    sa.sa_handler = note_signal;
    sigemptyset(&sa.sa_mask);
    // No SA_RESTART: a blocking call returns EINTR, so nothing waits on after the signal.
    sa.sa_flags = 0;
    sigaction(sig, &sa, nullptr);
    if (old.sa_handler != note_signal) before = old;
}

}  // namespace

void install_stop_handlers() {
    install(SIGINT, g_before_int);
    install(SIGTERM, g_before_term);
}

int stop_signal() {
    return g_signal.load(std::memory_order_relaxed);
}

void clear_stop() {
    g_signal.store(0, std::memory_order_relaxed);
}

}  // namespace plat
