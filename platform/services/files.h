#pragma once
// The files a run keeps in its data directory, opened without following a symbolic link: in a
// directory that another user may write in, nobody else chooses where the game's files go. And the
// small files it reads, read only when they are regular files of a sane size: a FIFO or a link to
// a device never holds the start. No call here waits on after the process is asked to stop
// (stop.h): an interrupted open, read or write is tried again only until then.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace plat::files {

// open(2) of `path` with `flags` and O_CLOEXEC, again when a signal interrupts it: -1, errno set,
// when it fails. A file it creates is the user's alone unless `mode` says more.
int open_file(const std::filesystem::path& path, int flags, mode_t mode = 0600);
// open_file with O_NOFOLLOW: ELOOP when the file is a symbolic link.
int open_nofollow(const std::filesystem::path& path, int flags, mode_t mode = 0600);

// A data-dir file opened (or created, with O_CREAT) only when it is a regular file of this user's:
// what lstat finds there otherwise (odd_kind) is never opened, and the open itself neither follows
// a link nor waits (O_NONBLOCK, cleared once fstat has found a regular file of this user's). -1
// when it cannot be, errno set, and `why` says why: "it is a FIFO" (for any odd_kind), else the
// system's word.
int open_regular(const std::filesystem::path& path, int flags, std::string& why, mode_t mode = 0600);

// For writing a picture to whatever `path` is (a device, a FIFO, a file through a link): opened
// with O_NONBLOCK, waiting for a FIFO's reader until the process is asked to stop (EINTR then).
int open_waiting(const std::filesystem::path& path, int flags, mode_t mode);

// A temporary file made anew for writing: whatever had its name (a stale file, a link, a FIFO) is
// removed first, then it is created with O_EXCL, readable by this user only unless `mode` says
// more (the data directory's files are the player's own). -1, errno set, when it cannot be; `was`
// gets odd_kind of what had the name.
int create_fresh(const std::filesystem::path& path, std::string* was = nullptr, mode_t mode = 0600);

// Makes `dir` and every missing directory above it with `mode` (0700 for the player's data, as the
// XDG base-directory rule asks), leaving those that exist as they are. False with `why` when it
// cannot: the system's word for the first directory that could not be made.
bool make_dirs(const std::filesystem::path& dir, mode_t mode, std::string& why);

// Takes the group's and others' permissions off a regular file of this user's at `path`: no link
// is followed and nothing that is not a regular file is opened (open_regular), and the mode is
// changed on the file that was opened (fchmod). The mode it had when it was changed, else 0.
mode_t make_private(const std::filesystem::path& path);
// The same for the directory `dir` itself (not one a link there points to).
mode_t make_dir_private(const std::filesystem::path& dir);

// A file as the kernel knows it; empty (not known()) for none.
struct FileId {
    uint64_t dev = 0, ino = 0;
    bool known() const { return ino != 0; }
    friend bool operator==(const FileId&, const FileId&) = default;
};
FileId id_of(const struct stat& st);
// The id of the regular file of this user's that `path` itself names (no link followed), or none:
// another user's file is never taken for one the game made, moved aside or removed.
FileId regular_file_id(const std::filesystem::path& path);
// Removes `path` while it still names the regular file `id` (a file the game made and holds).
void remove_if_still(const std::filesystem::path& path, FileId id);

// rename(2) that never takes a name that is taken: EEXIST then. Where the file system has no such
// rename (NFS), a new link and the old name's removal: a link is refused on a taken name as well.
// Where it has no links either (exFAT through FUSE), renamed once nothing stands there, which leaves
// a file that another program puts there in between the one the rename may replace.
int rename_noreplace(const std::filesystem::path& from, const std::filesystem::path& to);

// Gives the file open as `fd` the name `name` as well (a file without a name too, O_TMPFILE):
// through its descriptor where the process may (AT_EMPTY_PATH), else through /proc. Never over a
// taken name (EEXIST); -1, errno set, when neither can.
int link_open(int fd, const std::filesystem::path& name);

// ---- A file replaced whole ----
// The new file is made beside the target, for this call alone (O_EXCL, never through a link: what
// had its name is removed, never opened; made again, a few times, where another file takes the name
// between the removal and the open), written whole, flushed to the disk, and renamed over the
// target only while the target is still what the writer expected and the new file's name still
// names that file; then the directory is flushed. Where the writer needs no name, the file has
// none until it is whole (O_TMPFILE), so a kill leaves nothing; else a kill leaves the temporary
// name, which the next call removes. A failure leaves what stood at the target as it was and
// removes the temporary file. replace_whole does it all; a writer with a step of its own between
// the write and the rename (the store's repair sets the older file aside first) calls its two
// halves, write_new_file and put_in_place, which keep the same guards.

// The new file as its writer gets it: held open until it is in place, so that its inode number
// cannot pass meanwhile to whatever another user makes at its name.
struct NewFile {
    int fd = -1;                 // -1 for one made and flushed so before, not held (put_in_place)
    std::filesystem::path name;  // empty while it has none: written through `fd` alone
    FileId id;
};
// Writes the new file whole: "" once it is written, else why not, in words (the system's word for
// a failed write). It may be called a second time, for a file written by its name, where an
// unnamed file cannot be named.
using WriteNew = std::function<std::string(const NewFile&)>;

// How the new file takes the target's name.
enum class Rename : uint8_t {
    Checked,    // rename(2) over what stands there, found as expected just before
    NoReplace,  // only onto a vacant name, taken by nothing meanwhile (rename_noreplace; where the
                // file system has neither rename nor link for it, Checked with nothing expected)
};

struct Replace {
    std::filesystem::path temp;  // the new file's name beside the target while it is written
    mode_t mode = 0600;          // with the umask
    bool by_name = false;        // the writer opens `temp` by its name (as SQLite does)
    // What must stand at the target, no link followed: when unset, what stood there when the call
    // began (that file, or nothing); else this file, or nothing when it is not known(). NoReplace:
    // nothing.
    std::optional<FileId> expect;
    Rename rename = Rename::Checked;
};

struct Replaced {
    enum class Failed : uint8_t {
        No,
        Write,   // the new file could not be made, written or flushed: the target was not touched
        Taken,   // the target, or the new file's name, was not what was expected
        Rename,  // rename(2) refused
    };
    Failed failed = Failed::No;
    // The cause, in words: the writer's, the system's word, or (Taken) "another file was put at
    // TARGET meanwhile", "TARGET was removed meanwhile", "TEMP was replaced meanwhile".
    std::string why;
    // What had the temporary name when it was no regular file of this user's (odd_kind): removed.
    std::string was;
    FileId id;  // the new file's
    bool ok() const { return failed == Failed::No; }
};

// Replaces `target` whole with the file `write` writes, as `how` says: write_new_file, then
// put_in_place (the file removed again where that fails).
Replaced replace_whole(const std::filesystem::path& target, const Replace& how, const WriteNew& write);

// The first half: the new file made at `how.temp`, written whole by `write` and flushed to the
// disk, held open in `made` (named `how.temp`). Else Failed::Write, why not, and nothing left of
// it (`made.fd` -1). `how.expect` and `how.rename` are the second half's.
Replaced write_new_file(const Replace& how, const WriteNew& write, NewFile& made);
// The second half: `made` renamed from its name onto `target` as `rename` says, only while what
// stands at the target (no link followed) is `expect` (nothing where it is not known(); NoReplace:
// nothing) and the new file's name still names it; what was renamed in its place between the look
// and the rename is taken away again when it is not a regular file of this user's. Then the
// directory is flushed and `made` closed (its name the target's). A failure leaves `made` held at
// its name for the caller to remove (discard) or keep.
Replaced put_in_place(NewFile& made, const std::filesystem::path& target, Rename rename, FileId expect = {});
// Removes the new file while its name still names it, and closes it.
void discard(NewFile& made);

// Whether `path` itself (not what it points to) is a symbolic link.
bool is_link(const std::filesystem::path& path);
// Whether nothing at all stands at `path` (no link followed).
bool vacant(const std::filesystem::path& path);
// The inode change time of what stands at `path` (no link followed), in nanoseconds: set by the
// kernel when the file got its name (or was written or changed since); no program sets it back. 0
// when it cannot be read.
long long named_at(const std::filesystem::path& path);

// What stands at `path` itself (no link followed) when something is there that is not a regular
// file of this user's, in words: "a symbolic link", "a FIFO", "a directory", "a character device",
// ..., or "another user's file (uid 65534)" (foreign_owner); empty when nothing is there or a
// regular file of this user's is. In a directory that others can write, what another user made at
// one of the game's names is theirs to read, rewrite or lock: never the game's own.
std::string odd_kind(const std::filesystem::path& path);
// The same of what `st` describes.
std::string odd_kind(const struct stat& st);

// "another user's file (uid 65534)" when neither this user nor root owns what `st` describes, else
// "": a file of root's is taken as the player's, since root can rewrite the player's files anyway.
std::string foreign_owner(const struct stat& st);

// What a file of mode `m` that is not a regular file is, in words (as odd_kind says it).
const char* kind_of(mode_t m);

// Why an open above failed, in words: "it is a symbolic link" for ELOOP, else the system's word.
std::string why(int err);

// Writes all of `data` to `fd`, waiting while a non-blocking one is full (a FIFO's slow reader);
// false, errno set, when a write fails or the process is asked to stop (EINTR).
bool write_all(int fd, const void* data, size_t size);

enum class ReadResult { Read, Missing, NotAFile, TooLarge, Failed };

// Reads `path` (through a link) when it is a regular file of this user's of at most `max_bytes`: a
// FIFO or a device is never opened, nor read from, nor a file that grows past the limit while it
// is read; another user's file is NotAFile too. `why` says what else it is after the path ("is a
// FIFO, not a regular file", "is another user's file (uid 65534)"), or gives the system's word.
ReadResult read_small(const std::filesystem::path& path, size_t max_bytes, std::string& content,
                      std::string& why);

}  // namespace plat::files
