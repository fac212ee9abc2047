#include "platform/store/sqlite_files.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/services/files.h"
#include "platform/services/stop.h"

namespace plat::sqlite_files {

namespace {

using OpenCall = int (*)(const char*, int, int);
using FchmodCall = int (*)(int, mode_t);
using PreadCall = ssize_t (*)(int, void*, size_t, off_t);

OpenCall system_open = nullptr;
FchmodCall system_fchmod = nullptr;
PreadCall system_pread = nullptr;
sqlite3_vfs* unix_vfs = nullptr;
sqlite3_vfs store_vfs{};

struct Watched {
    bool watched = false;
    FileId opened, expected;
};

struct Names {
    std::mutex mu;
    std::unordered_map<std::string, Watched> by_name;
};

Names& names() {
    static Names n;
    return n;
}

thread_local std::string last_refusal;
thread_local int last_read_error = 0;

// The name an open could not create, and why (a directory the player cannot write): SQLite then
// opens the name read-only, and that open's "No such file or directory" is not the reason.
struct NotMade {
    std::string path;
    int err = 0;
};
thread_local NotMade not_made;

int refuse(const char* path, const std::string& what) {
    last_refusal = std::string(path) + " is " + what;
    errno = kRefused;
    return -1;
}

// Whether an open of `path` may keep the file `st` (notes it when the name is watched).
bool as_expected(const char* path, const struct stat& st) {
    Names& n = names();
    std::lock_guard lock(n.mu);
    const auto it = n.by_name.find(path);
    if (it == n.by_name.end()) return true;
    if (it->second.expected.known() && !(it->second.expected == files::id_of(st))) return false;
    if (it->second.watched) it->second.opened = files::id_of(st);
    return true;
}

// SQLite keeps a database off descriptors 0 to 2 by opening /dev/null in their place, which the
// rule would refuse: the file moves up instead.
int moved_up(int fd) {
    if (fd < 0 || fd > STDERR_FILENO) return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(fd);
    return moved;
}

// Where SQLite's "unix" VFS reads the bytes that seed its generator (the WAL's salts, temporary
// names): read-only and without O_NOFOLLOW, as it opens a directory.
constexpr const char* kRandomSource = "/dev/urandom";

// The random source as SQLite opens it, and only when it is a character device. The open waits
// for nothing (a FIFO put there would wait for a writer, and SQLite tries an interrupted open
// again, without end). A refused source costs no error: SQLite then seeds its generator from the
// time and the process id, as where the device is missing.
int random_open(const char* path, int flags, int mode) {
    int fd;
    do fd = system_open(path, flags | O_NONBLOCK | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR && !stop_requested());
    if (fd < 0) {
        if (errno == EINTR) errno = ECANCELED;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) {
        ::close(fd);
        return refuse(path, "not a character device");
    }
    // Read as SQLite asked: /dev/random before the kernel's pool is ready would fail a non-blocking
    // read where SQLite waits for its bytes.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return moved_up(fd);
}

// SQLite's open(2), under the rule. SQLite opens a directory (to sync it) read-only and without
// O_NOFOLLOW, and its random source alike; every other file it opens with O_NOFOLLOW.
int rule_open(const char* path, int flags, int mode) {
    const bool directory =
        (flags & O_NOFOLLOW) == 0 && (flags & O_ACCMODE) == O_RDONLY && (flags & O_CREAT) == 0;
    if (directory && std::strcmp(path, kRandomSource) == 0) return random_open(path, flags, mode);
    flags |= O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (directory ? O_DIRECTORY : 0);
    if (flags & O_CREAT) mode &= 0600;
    const NotMade before = std::exchange(not_made, {});
    int fd;
    do fd = system_open(path, flags, mode);
    while (fd < 0 && errno == EINTR && !stop_requested());
    if (fd < 0) {
        // SQLite tries an interrupted open again, without end.
        if (errno == EINTR) errno = ECANCELED;
        if ((flags & O_CREAT) && (errno == EACCES || errno == EPERM || errno == EROFS))
            not_made = {path, errno};
        else if (errno == ENOENT && before.err != 0 && before.path == path)
            errno = before.err;
        if (errno == ELOOP && !directory) return refuse(path, "a symbolic link");
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    // Another user's file at a name the store opens is theirs to read and lock (a -shm they made
    // 0666 stops every write): refused as an odd file is. A directory synced may be anyone's.
    if (const std::string odd = directory ? std::string() : files::odd_kind(st); !odd.empty()) {
        ::close(fd);
        return refuse(path, odd);
    }
    if (!as_expected(path, st)) {
        ::close(fd);
        return refuse(path, "no longer the file the game made there");
    }
    if (!directory) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return moved_up(fd);
}

// SQLite sets a new file's mode past the umask; none is more than the user's.
int rule_fchmod(int fd, mode_t mode) {
    return system_fchmod(fd, mode & 0600);
}

// SQLite's read of a file's pages. SQLite takes a read that fails with an I/O error (EIO, ENXIO,
// ERANGE) for a malformed file ("database disk image is malformed") and keeps nothing of the
// system's word: noted here until the next read.
ssize_t rule_pread(int fd, void* buf, size_t size, off_t at) {
    const ssize_t got = system_pread(fd, buf, size, at);
    last_read_error = got < 0 ? errno : 0;
    return got;
}

int store_full_pathname(sqlite3_vfs*, const char* path, int out_size, char* out) {
    const char* slash = std::strrchr(path, '/');
    const char* base = slash ? slash + 1 : path;
    if (*base == '\0' || std::strcmp(base, ".") == 0 || std::strcmp(base, "..") == 0)
        return unix_vfs->xFullPathname(unix_vfs, path, out_size, out);
    int rc = SQLITE_OK;
    if (slash == path) {
        out[0] = '\0';
    } else {
        const std::string dir = slash ? std::string(path, static_cast<size_t>(slash - path)) : ".";
        rc = unix_vfs->xFullPathname(unix_vfs, dir.c_str(), out_size, out);
        if (rc != SQLITE_OK && rc != SQLITE_OK_SYMLINK) return rc;
    }
    const size_t used = std::strlen(out), name = std::strlen(base);
    if (used + 1 + name + 1 > static_cast<size_t>(out_size)) return SQLITE_CANTOPEN;
    out[used] = '/';
    std::memcpy(out + used + 1, base, name + 1);
    return rc;
}

void install() {
    unix_vfs = sqlite3_vfs_find("unix");
    if (!unix_vfs || !unix_vfs->xSetSystemCall) return;
    system_open = reinterpret_cast<OpenCall>(unix_vfs->xGetSystemCall(unix_vfs, "open"));
    system_fchmod = reinterpret_cast<FchmodCall>(unix_vfs->xGetSystemCall(unix_vfs, "fchmod"));
    if (!system_open || !system_fchmod) return;
    unix_vfs->xSetSystemCall(unix_vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&rule_open));
    unix_vfs->xSetSystemCall(unix_vfs, "fchmod", reinterpret_cast<sqlite3_syscall_ptr>(&rule_fchmod));
    system_pread = reinterpret_cast<PreadCall>(unix_vfs->xGetSystemCall(unix_vfs, "pread64"));
    if (system_pread)
        unix_vfs->xSetSystemCall(unix_vfs, "pread64", reinterpret_cast<sqlite3_syscall_ptr>(&rule_pread));
    store_vfs = *unix_vfs;
    store_vfs.pNext = nullptr;
    store_vfs.zName = "darkchess";
    store_vfs.xFullPathname = &store_full_pathname;
    sqlite3_vfs_register(&store_vfs, 0);
}

}  // namespace

const char* vfs() {
    static std::once_flag once;
    std::call_once(once, install);
    return store_vfs.zName;
}

std::string full_name(const std::filesystem::path& path) {
    sqlite3_vfs* v = sqlite3_vfs_find(vfs());
    if (!v) return std::filesystem::absolute(path).string();
    std::string out(static_cast<size_t>(v->mxPathname) + 1, '\0');
    const int rc = v->xFullPathname(v, path.c_str(), v->mxPathname + 1, out.data());
    if (rc != SQLITE_OK && rc != SQLITE_OK_SYMLINK) return std::filesystem::absolute(path).string();
    out.resize(std::strlen(out.c_str()));
    return out;
}

void watch(const std::string& full) {
    Names& n = names();
    std::lock_guard lock(n.mu);
    Watched& w = n.by_name[full];
    w.watched = true;
    w.opened = {};
}

void unwatch(const std::string& full) {
    Names& n = names();
    std::lock_guard lock(n.mu);
    const auto it = n.by_name.find(full);
    if (it == n.by_name.end()) return;
    it->second.watched = false;
    it->second.opened = {};
    if (!it->second.expected.known()) n.by_name.erase(it);
}

FileId opened(const std::string& full) {
    Names& n = names();
    std::lock_guard lock(n.mu);
    const auto it = n.by_name.find(full);
    return it == n.by_name.end() ? FileId{} : it->second.opened;
}

void expect(const std::string& full, FileId id) {
    Names& n = names();
    std::lock_guard lock(n.mu);
    n.by_name[full].expected = id;
}

void forget(const std::string& full) {
    Names& n = names();
    std::lock_guard lock(n.mu);
    const auto it = n.by_name.find(full);
    if (it == n.by_name.end()) return;
    it->second.expected = {};
    if (!it->second.watched) n.by_name.erase(it);
}

bool write_new(const std::filesystem::path& path, files::NewFile& made, std::string& why,
               const std::function<bool(std::string& why)>& write) {
    const std::string full = full_name(path);
    bool failed = false;
    const files::Replaced r = files::write_new_file(
        {.temp = path, .by_name = true},
        [&](const files::NewFile& f) {
            expect(full, f.id);
            std::string why_not;
            failed = !write(why_not);
            forget(full);
            if (!failed) return std::string();
            return why_not.empty() ? "cannot write " + path.string() : why_not;
        },
        made);
    if (!r.ok()) why = failed ? r.why : "cannot write " + path.string() + ": " + r.why;
    return r.ok();
}

std::string refusal() {
    return last_refusal;
}

int read_error() {
    return last_read_error;
}

}  // namespace plat::sqlite_files
