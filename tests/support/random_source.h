#pragma once
// A FIFO in the place of /dev/urandom, as a broken chroot or a container image may have it, for one
// child process only: its own mount namespace, every mount private to it, and the FIFO bound over
// the device. Only root can make one.

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace testsupport {

// In a child about to run the code under test: from now on /dev/urandom is a FIFO (made at `fifo`)
// for this process and the ones it starts. False where the namespace cannot be made.
inline bool fifo_at_random_source(const std::filesystem::path& fifo) {
    if (::mkfifo(fifo.c_str(), 0644) != 0 && errno != EEXIST) return false;
    if (::unshare(CLONE_NEWNS) != 0) return false;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (::mount(fifo.c_str(), "/dev/urandom", nullptr, MS_BIND, nullptr) != 0) return false;
    struct stat st {};
    return ::stat("/dev/urandom", &st) == 0 && S_ISFIFO(st.st_mode);
}

// Whether this process may make such a namespace (tried in a child that makes it and ends).
inline bool random_source_can_be_replaced(const std::filesystem::path& fifo) {
    const pid_t pid = fork();
    if (pid == 0) _exit(fifo_at_random_source(fifo) ? 0 : 1);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testsupport
