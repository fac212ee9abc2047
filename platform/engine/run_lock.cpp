#include "platform/engine/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/services/files.h"

namespace plat {

namespace {

// The process id a holder wrote into the lock file, or 0.
pid_t pid_in(int fd) {
    char text[24] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return end != text && *end == '\n' && pid > 0 ? static_cast<pid_t>(pid) : 0;
}

// The process that /proc/locks names as holding a flock on the file `st` describes, or 0. A line
// reads "1: FLOCK  ADVISORY  WRITE 4242 fe:00:10953801 0 EOF" (the device's numbers in hex); a
// waiter's reads "1: -> FLOCK ...". A file system that reports another device for the lock than
// stat does (a stacked one) is matched by the inode alone.
pid_t flock_holder(const struct stat& st) {
    std::ifstream locks("/proc/locks");
    pid_t by_inode = 0;
    for (std::string line; std::getline(locks, line);) {
        std::istringstream words(line);
        std::string id, type, kind, access, where;
        long pid = 0;
        if (!(words >> id >> type) || type != "FLOCK" || !(words >> kind >> access >> pid >> where)) continue;
        unsigned major_no = 0, minor_no = 0;
        unsigned long long ino = 0;
        if (std::sscanf(where.c_str(), "%x:%x:%llu", &major_no, &minor_no, &ino) != 3 || ino != st.st_ino ||
            pid <= 0)
            continue;
        if (major_no == major(st.st_dev) && minor_no == minor(st.st_dev)) return static_cast<pid_t>(pid);
        by_inode = static_cast<pid_t>(pid);
    }
    return by_inode;
}

std::string command_name(pid_t pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

}  // namespace

RunLock::Result RunLock::acquire(const std::filesystem::path& file, std::string* why, Holder* holder) {
    release();
    // Only a regular file of this user's, never through a link and never waiting on a FIFO
    // (files::open_regular): another user's lock file is theirs to hold. Close-on-exec: a program
    // the game starts (the browser) must not keep the lock after it. flock takes a read-only
    // descriptor too: a lock file that cannot be written (root's, an immutable one) still guards
    // the directory. Nobody else may open it to hold the lock.
    std::string not_open;
    bool writable = true;
    int fd = files::open_regular(file, O_RDWR | O_CREAT, not_open, 0600);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        writable = false;
        const std::string cannot_make = not_open;
        fd = files::open_regular(file, O_RDONLY, not_open);
        // No file to read either: why it could not be made is the reason (a directory the player
        // cannot write), not that it is missing.
        if (fd < 0 && errno == ENOENT) not_open = cannot_make;
    }
    if (fd < 0) {
        if (why) *why = not_open;
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        Result r = Result::Unavailable;
        if (err == EWOULDBLOCK) {
            // A game is known to hold it only when the process it names holds the lock.
            struct stat st {};
            const pid_t named = pid_in(fd);
            const pid_t holds = ::fstat(fd, &st) == 0 ? flock_holder(st) : 0;
            r = named != 0 && named == holds ? Result::HeldByGame : Result::HeldByOther;
            if (holder) *holder = {holds, holds != 0 ? command_name(holds) : std::string()};
        } else if (why) {
            *why = std::strerror(err);
        }
        ::close(fd);
        return r;
    }
    // A file that takes no id (a full disk) guards all the same: a run turned away then says only
    // that another process holds it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (writable && ::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t wrote = ::pwrite(fd, pid.data(), pid.size(), 0);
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
