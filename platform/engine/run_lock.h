#pragma once
// One run per data directory: an advisory lock on a file in it, held while the process runs.
// The kernel releases it when the process ends in any way, so a crash leaves nothing that blocks.
// The run that holds it writes its process id into the file, so that a run turned away can tell
// another game from any other process that holds the lock (one that could open the file).

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace plat {

class RunLock {
public:
    RunLock() = default;
    ~RunLock() { release(); }
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    enum class Result { Taken, HeldByGame, HeldByOther, Unavailable };
    // The process that holds the lock, as /proc/locks names it: 0 and "" when it names none.
    struct Holder {
        pid_t pid = 0;
        std::string name;  // its command name (/proc/PID/comm), when that can be read
    };
    // Takes the lock on `file` (created when missing, readable by this user only; only a regular
    // file, never through a link) without waiting.
    // HeldByGame: another run of the game holds it (the process whose id the file holds is the one
    // /proc/locks names as holding its lock); HeldByOther: another process holds it; `holder` names
    // the holder when /proc/locks does. Unavailable: the file cannot be opened or locked (`why`
    // says why).
    Result acquire(const std::filesystem::path& file, std::string* why, Holder* holder = nullptr);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace plat
