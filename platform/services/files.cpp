#include "platform/services/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat::files {

namespace {

const char* kind_of(mode_t m) {
    if (S_ISLNK(m)) return "a symbolic link";
    if (S_ISDIR(m)) return "a directory";
    if (S_ISFIFO(m)) return "a FIFO";
    if (S_ISCHR(m)) return "a character device";
    if (S_ISBLK(m)) return "a block device";
    if (S_ISSOCK(m)) return "a socket";
    return "a special file";
}

}  // namespace

int open_file(const std::filesystem::path& path, int flags, mode_t mode) {
    int fd;
    do fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int open_nofollow(const std::filesystem::path& path, int flags, mode_t mode) {
    return open_file(path, flags | O_NOFOLLOW, mode);
}

bool is_link(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string odd_kind(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return kind_of(st.st_mode);
}

int create_fresh(const std::filesystem::path& path, bool* was_link) {
    if (was_link) *was_link = is_link(path);
    // unlink removes a link itself, never what it points to.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
    return open_nofollow(path, O_WRONLY | O_CREAT | O_EXCL);
}

std::string why(int err) {
    if (err == ELOOP) return "it is a symbolic link";
    return std::strerror(err);
}

bool write_all(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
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
    // Non-blocking: opening a FIFO for reading would wait for a writer.
    const int fd = open_file(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        why_not = std::strerror(errno);
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat st {};
    ReadResult r = ReadResult::Read;
    if (::fstat(fd, &st) != 0) {
        why_not = std::strerror(errno);
        r = ReadResult::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        why_not = std::string("is ") + kind_of(st.st_mode) + ", not a regular file";
        r = ReadResult::NotAFile;
    } else if (static_cast<uintmax_t>(st.st_size) > max_bytes) {
        why_not = "is " + std::to_string(st.st_size) + " bytes long, more than the " +
                  std::to_string(max_bytes) + " read at most";
        r = ReadResult::TooLarge;
    } else {
        char buf[16 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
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
