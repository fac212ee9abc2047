#include "platform/engine/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

RunLock::Result RunLock::acquire(const std::filesystem::path& file, std::string* why) {
    release();
    // Close-on-exec: a program the game starts (the browser) must not keep the lock after it.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (why) *why = std::strerror(errno);
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Result::HeldElsewhere;
        if (why) *why = std::strerror(err);
        return Result::Unavailable;
    }
    fd_ = fd;
    return Result::Taken;
}

void RunLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

}  // namespace plat
