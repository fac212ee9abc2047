#pragma once
// Stopping on SIGINT and SIGTERM: the handlers only note the signal; the loops that run a program
// ask for it between steps, end their run and leave through the normal way out (the store is
// flushed and closed by the engine). A call that blocks (an open, a write, a sleep, a wait for
// events) is not restarted after the signal: it fails with EINTR, and every retry of one gives up
// once stop_requested().

namespace plat {

// Installs the handlers for SIGINT and SIGTERM (again is harmless); a handler that was there
// before is called after ours. A signal ignored when the program starts (a shell's background job,
// nohup) stays ignored, as a shell keeps it: whoever started the program asked for that.
void install_stop_handlers();
// The signal that asked the process to stop, or 0.
int stop_signal();
inline bool stop_requested() {
    return stop_signal() != 0;
}
// The exit status of a program stopped by `signal`, as a shell reports it: 128 + the signal.
inline int stopped_status(int signal) {
    return 128 + signal;
}
// Forgets a noted signal (tests).
void clear_stop();

}  // namespace plat
