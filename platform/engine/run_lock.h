#pragma once
// One run per data directory: an advisory lock on a file in it, held while the process runs.
// The kernel releases it when the process ends in any way, so a crash leaves nothing that blocks.

#include <filesystem>
#include <string>

namespace plat {

class RunLock {
public:
    RunLock() = default;
    ~RunLock() { release(); }
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    enum class Result { Taken, HeldElsewhere, Unavailable };
    // Takes the lock on `file` (created when missing; only a regular file, never through a link)
    // without waiting.
    // HeldElsewhere: another run holds it; Unavailable: the file cannot be opened or locked (`why`
    // says why).
    Result acquire(const std::filesystem::path& file, std::string* why);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace plat
