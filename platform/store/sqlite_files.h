#pragma once
// Every file SQLite opens, under the rule the game's own files keep: SQLite opens files by name
// after the store's look (its hot-journal check, the WAL and its shared memory, the directory it
// syncs, the copy VACUUM INTO writes), so the rule is in the open itself. Installed once for the
// process, the first time vfs() is asked for:
// - no open follows a symbolic link at the file's own name, none waits (a FIFO), and none hands
//   SQLite anything but a regular file of this user's (files::odd_kind): a directory only where
//   SQLite syncs one, a character device only as its random source (/dev/urandom);
// - a file SQLite creates is the user's alone (0600);
// - an open interrupted by a signal is tried again only until the process is asked to stop;
// - a name the store expects a given file at (one it made and holds) is opened only while it names
//   that file;
// - the errno of a read that failed is kept (read_error()), which SQLite does not say for an I/O
//   error.
// A refused open fails with kRefused; refusal() says why.

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/services/files.h"

namespace plat::sqlite_files {

using files::FileId;

// The name of the VFS the store's connections open with: the default one, except that the file's
// own name is never resolved through a link (SQLite's own resolution follows every link of a path,
// the last one included, and would open and create files wherever a link at the name points).
const char* vfs();

// The name SQLite opens `path` by under vfs(): absolute, the directory's links resolved.
std::string full_name(const std::filesystem::path& path);

// Notes the file every open of `full` finds from now on (opened()), until unwatch().
void watch(const std::string& full);
void unwatch(const std::string& full);
// The file the last open of a watched name found since watch(), or none.
FileId opened(const std::string& full);
// Until forget(), an open of `full` that finds another file than `id` is refused.
void expect(const std::string& full, FileId id);
void forget(const std::string& full);

// A file the store makes for SQLite to write (a fresh store, a copy): files::write_new_file by its
// name `path`, `write` run while an open of `path` finds that file alone. True once it is written
// and flushed, held in `made`; else the file removed again, and `why` says why ("cannot write
// <path>: ..." where it cannot be made or flushed; what `write` said where it failed).
bool write_new(const std::filesystem::path& path, files::NewFile& made, std::string& why,
               const std::function<bool(std::string& why)>& write);

// The errno of a refused open.
constexpr int kRefused = EMEDIUMTYPE;
// Why this thread's last refused open was refused ("<name> is a FIFO"), or "".
std::string refusal();

// The errno of this thread's last read of a file SQLite opened (pread), when it failed; else 0.
int read_error();

}  // namespace plat::sqlite_files
