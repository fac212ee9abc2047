#include "platform/engine/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services/files.h"

namespace plat {

RunLock::Result RunLock::acquire(const std::filesystem::path& file, std::string* why) {
    release();
    // Only a regular file, never through a link and never waiting on a FIFO (files::open_regular);
    // close-on-exec: a program the game starts (the browser) must not keep the lock after it.
    // flock takes a read-only descriptor too: a lock file that cannot be written (another user's,
    // an immutable one) still guards the directory.
    std::string not_open;
    int fd = files::open_regular(file, O_RDWR | O_CREAT, not_open);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd = files::open_regular(file, O_RDONLY, not_open);
    if (fd < 0) {
        if (why) *why = not_open;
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
