/*
 * Turns SIGINT and SIGTERM into a number that ordinary code polls, 0 meaning none; a later signal
 * replaces an earlier one.
 */
#include "platform/engine/stop.h"

#include <atomic>
#include <csignal>

namespace plat {

namespace {

std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch a lock-free atomic");

extern "C" void note_signal(int sig) {
    g_signal.store(sig, std::memory_order_relaxed);
}

}  // namespace

void install_stop_handlers() {
    struct sigaction sa = {};
    sa.sa_handler = note_signal;
    sigemptyset(&sa.sa_mask);
    // System calls that can be restarted resume after the handler instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

int stop_signal() {
    return g_signal.load(std::memory_order_relaxed);
}

void clear_stop() {
    g_signal.store(0, std::memory_order_relaxed);
}

}  // namespace plat
