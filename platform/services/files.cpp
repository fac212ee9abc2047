#include "platform/services/files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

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

int rename_noreplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str());
    if (errno != EPERM && errno != EOPNOTSUPP) return -1;
    if (!vacant(to)) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

int link_open(int fd, const std::filesystem::path& name) {
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno == EEXIST) return -1;
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
}

namespace {

// What stands at `path` itself (no link followed), whatever it is; none for nothing.
FileId id_at(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? id_of(st) : FileId{};
}

// The new file written through `f` and flushed to the disk: "" or why not.
std::string write_synced(const NewFile& f, const WriteNew& write) {
    std::string why_not = write(f);
    if (why_not.empty() && ::fsync(f.fd) != 0) why_not = std::strerror(errno);
    return why_not;
}

// `f`'s id from its descriptor; false, errno set, when it cannot be read.
bool note_id(NewFile& f) {
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) return false;
    f.id = id_of(st);
    return true;
}

// The new file written whole into an unnamed file in `dir`, then named `temp` (what had that name
// removed first, said in `was`): open, or fd -1 where the file system gives no unnamed file or it
// cannot be named there (it is written by its name then). "" or why the write failed.
std::string write_unnamed(const std::filesystem::path& dir, const Replace& how, const WriteNew& write,
                          NewFile& f, std::string& was) {
    f.fd = open_file(dir, O_TMPFILE | O_WRONLY, how.mode);
    if (f.fd < 0) return {};
    std::string why_not = note_id(f) ? write_synced(f, write) : std::strerror(errno);
    if (why_not.empty()) {
        was = odd_kind(how.temp);
        if ((::unlink(how.temp.c_str()) == 0 || errno == ENOENT) && link_open(f.fd, how.temp) == 0) return {};
    }
    ::close(f.fd);
    f.fd = -1;
    return why_not;
}

// The new file made anew at `temp` and written by its name (or its descriptor): "" or why not.
std::string write_named(const Replace& how, const WriteNew& write, NewFile& f, std::string& was) {
    std::string had;
    for (int tries = 0; tries < 3; ++tries)
        if ((f.fd = create_fresh(how.temp, tries == 0 ? &had : nullptr, how.mode)) >= 0 || errno != EEXIST)
            break;
    if (was.empty()) was = std::move(had);
    if (f.fd < 0) return why(errno);
    f.name = how.temp;
    if (!note_id(f)) {
        const int err = errno;
        ::unlink(how.temp.c_str());
        return std::strerror(err);
    }
    return write_synced(f, write);
}

// Makes what was renamed in `dir` last reach the disk.
void sync_dir(const std::filesystem::path& dir) {
    const int fd = open_file(dir, O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Replaced write_new_file(const Replace& how, const WriteNew& write, NewFile& made) {
    const std::filesystem::path dir = how.temp.has_parent_path() ? how.temp.parent_path() : ".";
    Replaced r;
    made = {};
    if (!how.by_name) r.why = write_unnamed(dir, how, write, made, r.was);
    if (r.why.empty() && made.fd < 0) r.why = write_named(how, write, made, r.was);
    r.id = made.id;
    if (r.why.empty()) {
        made.name = how.temp;
        return r;
    }
    r.failed = Replaced::Failed::Write;
    discard(made);
    return r;
}

Replaced put_in_place(NewFile& made, const std::filesystem::path& target, Rename rename, FileId expect) {
    const bool no_replace = rename == Rename::NoReplace;
    Replaced r;
    r.id = made.id;
    // Whoever else may write in the directory may have put another file at either name meanwhile.
    const auto fail = [&](Replaced::Failed how_failed, std::string cause) {
        r.failed = how_failed;
        r.why = std::move(cause);
        return r;
    };
    const auto taken = [&] {
        return fail(Replaced::Failed::Taken,
                    vacant(target) ? target.string() + " was removed meanwhile"
                                   : "another file was put at " + target.string() + " meanwhile");
    };
    const auto swapped = [&] {
        return fail(Replaced::Failed::Taken, made.name.string() + " was replaced meanwhile");
    };
    if (id_at(made.name) != made.id) return swapped();
    if (id_at(target) != (no_replace ? FileId{} : expect)) return taken();
    if ((no_replace ? rename_noreplace(made.name, target) : ::rename(made.name.c_str(), target.c_str())) !=
        0) {
        const int err = errno;
        return err == EEXIST && no_replace ? taken() : fail(Replaced::Failed::Rename, why(err));
    }
    // What was renamed in place of the new file, between the look and the rename, is taken away
    // again when it is not a regular file of this user's (a link, a FIFO): the target is left no
    // such thing.
    if (id_at(target) != made.id) {
        if (!odd_kind(target).empty()) ::unlink(target.c_str());
        return swapped();
    }
    if (made.fd >= 0) ::close(made.fd);  // flushed: a close loses nothing
    made.fd = -1;
    made.name = target;
    sync_dir(target.has_parent_path() ? target.parent_path() : ".");
    return r;
}

void discard(NewFile& made) {
    if (!made.name.empty()) remove_if_still(made.name, made.id);
    if (made.fd >= 0) ::close(made.fd);
    made.fd = -1;
}

Replaced replace_whole(const std::filesystem::path& target, const Replace& how, const WriteNew& write) {
    // Unless the writer says what, what stands there now.
    const FileId expect = how.expect ? *how.expect : id_at(target);
    NewFile made;
    Replaced written = write_new_file(how, write, made);
    if (!written.ok()) return written;
    Replaced r = put_in_place(made, target, how.rename, expect);
    if (!r.ok()) discard(made);
    r.was = std::move(written.was);
    return r;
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
