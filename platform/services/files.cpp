#include "platform/services/files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/services/stop.h"

namespace plat::files {

const char* kind_of(mode_t m) {
    if (S_ISLNK(m)) return "a symbolic link";
    if (S_ISDIR(m)) return "a directory";
    if (S_ISFIFO(m)) return "a FIFO";
    if (S_ISCHR(m)) return "a character device";
    if (S_ISBLK(m)) return "a block device";
    if (S_ISSOCK(m)) return "a socket";
    return "a special file";
}

namespace {

// An interrupted call is tried again, unless the interruption asked the process to stop.
bool again(int err) {
    return err == EINTR && !stop_requested();
}

// Waits at most `ms` for `fd` to take `events` (for -1: only the time); false, errno EINTR, once
// the process is asked to stop. A signal that comes just before the poll is seen after it.
bool wait_for(int fd, short events, int ms) {
    pollfd p{fd, events, 0};
    if (!stop_requested()) ::poll(&p, 1, ms);
    if (!stop_requested()) return true;
    errno = EINTR;
    return false;
}

}  // namespace

int open_file(const std::filesystem::path& path, int flags, mode_t mode) {
    int fd;
    do fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && again(errno));
    return fd;
}

int open_nofollow(const std::filesystem::path& path, int flags, mode_t mode) {
    return open_file(path, flags | O_NOFOLLOW, mode);
}

int open_regular(const std::filesystem::path& path, int flags, std::string& why_not, mode_t mode) {
    if (const std::string kind = odd_kind(path); !kind.empty()) {
        why_not = "it is " + kind;
        errno = EINVAL;
        return -1;
    }
    const int fd = open_nofollow(path, flags | O_NONBLOCK, mode);
    if (fd < 0) {
        const int err = errno;
        const std::string kind = odd_kind(path);  // put there since the look above
        why_not = kind.empty() ? why(err) : "it is " + kind;
        errno = err;
        return -1;
    }
    struct stat st {};
    const bool seen = ::fstat(fd, &st) == 0;
    const std::string odd = seen ? odd_kind(st) : std::strerror(errno);
    if (!odd.empty()) {
        why_not = seen ? "it is " + odd : odd;
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int open_waiting(const std::filesystem::path& path, int flags, mode_t mode) {
    for (;;) {
        const int fd = open_file(path, flags | O_NONBLOCK, mode);
        if (fd >= 0 || errno != ENXIO) return fd;
        // ENXIO: a FIFO without a reader yet (or a socket, which never takes one).
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode)) {
            errno = ENXIO;
            return -1;
        }
        if (!wait_for(-1, 0, 50)) return -1;
    }
}

bool is_link(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool vacant(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

long long named_at(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return 0;
    return static_cast<long long>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
}

std::string foreign_owner(const struct stat& st) {
    if (st.st_uid == ::geteuid() || st.st_uid == 0) return {};
    return "another user's file (uid " + std::to_string(st.st_uid) + ")";
}

std::string odd_kind(const struct stat& st) {
    return S_ISREG(st.st_mode) ? foreign_owner(st) : kind_of(st.st_mode);
}

std::string odd_kind(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {};
    return odd_kind(st);
}

int create_fresh(const std::filesystem::path& path, std::string* was, mode_t mode) {
    if (was) *was = odd_kind(path);
    // unlink removes a link itself, never what it points to, and never opens a FIFO.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
    return open_nofollow(path, O_WRONLY | O_CREAT | O_EXCL, mode);
}

bool make_dirs(const std::filesystem::path& dir, mode_t mode, std::string& why_not) {
    // From the top down; one that is there already (or is made meanwhile) is taken as it is.
    std::filesystem::path at;
    for (const std::filesystem::path& part : dir) {
        at /= part;
        if (::mkdir(at.c_str(), mode) == 0 || errno == EEXIST) continue;
        why_not = std::strerror(errno);
        return false;
    }
    struct stat st {};
    const int err = ::stat(dir.c_str(), &st) != 0 ? errno : S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (err != 0) why_not = std::strerror(err);
    return err == 0;
}

namespace {

// Takes the group's and others' permissions off what `fd` opened when this user owns it, and closes
// it: the mode it had when it was changed, else 0.
mode_t take_others_off(int fd, bool directory) {
    if (fd < 0) return 0;
    struct stat st {};
    mode_t was = 0;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) == directory && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) != 0 && ::fchmod(fd, st.st_mode & 0700) == 0)
        was = st.st_mode & 07777;
    ::close(fd);
    return was;
}

}  // namespace

mode_t make_private(const std::filesystem::path& path) {
    std::string not_open;
    return take_others_off(open_regular(path, O_RDONLY | O_NOCTTY, not_open), false);
}

mode_t make_dir_private(const std::filesystem::path& dir) {
    return take_others_off(open_nofollow(dir, O_RDONLY | O_DIRECTORY), true);
}

FileId id_of(const struct stat& st) {
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

FileId regular_file_id(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !odd_kind(st).empty()) return {};
    return id_of(st);
}

void remove_if_still(const std::filesystem::path& path, FileId id) {
    if (id.known() && regular_file_id(path) == id) ::unlink(path.c_str());
}

std::string why(int err) {
    if (err == ELOOP) return "it is a symbolic link";
    return std::strerror(err);
}

bool write_all(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && again(errno)) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!wait_for(fd, POLLOUT, 100)) return false;
            continue;
        }
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

ReadResult read_small(const std::filesystem::path& path, size_t max_bytes, std::string& content,
                      std::string& why_not) {
    content.clear();
    // What is not a regular file of this user's, in words; "" for one that is.
    const auto not_own = [](const struct stat& st) {
        return S_ISREG(st.st_mode) ? foreign_owner(st)
                                   : std::string(kind_of(st.st_mode)) + ", not a regular file";
    };
    const auto not_a_file = [&](const std::string& what) {
        why_not = "is " + what;
        return ReadResult::NotAFile;
    };
    // A FIFO or a device is not opened at all; one put there meanwhile is opened without waiting
    // for a writer (O_NONBLOCK) and never read.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !not_own(st).empty()) return not_a_file(not_own(st));
    const int fd = open_file(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        why_not = std::strerror(errno);
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    ReadResult r = ReadResult::Read;
    if (::fstat(fd, &st) != 0) {
        why_not = std::strerror(errno);
        r = ReadResult::Failed;
    } else if (!not_own(st).empty()) {
        r = not_a_file(not_own(st));
    } else if (static_cast<uintmax_t>(st.st_size) > max_bytes) {
        why_not = "is " + std::to_string(st.st_size) + " bytes long, more than the " +
                  std::to_string(max_bytes) + " read at most";
        r = ReadResult::TooLarge;
    } else {
        char buf[16 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && again(errno)) continue;
            if (n < 0) {
                why_not = std::strerror(errno);
                r = ReadResult::Failed;
                break;
            }
            if (n == 0) break;
            if (content.size() + static_cast<size_t>(n) > max_bytes) {
                why_not = "grew past the " + std::to_string(max_bytes) + " bytes read at most";
                r = ReadResult::TooLarge;
                break;
            }
            content.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    if (r != ReadResult::Read) content.clear();
    return r;
}

}  // namespace plat::files
