#include "platform/engine/host.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/services/data_files.h"
#include "platform/services/files.h"
#include "platform/services/stop.h"

namespace plat {

using data_files::DataFile;

namespace {

// The home the password database names for this user, or "".
std::string password_home() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd pw{};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == ERANGE && buf.size() < (1u << 20))
        buf.resize(buf.size() * 2);
    return found && found->pw_dir ? found->pw_dir : "";
}

std::string octal(mode_t m) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(m & 07777));
    return text;
}

// Takes the group's and others' permissions off the game's own files in `dir` (those it makes, and
// those it set aside), which an older version made readable by every user (and so open to a
// reader's locks): "name 0644, ..." of those changed.
std::string make_files_private(const std::filesystem::path& dir) {
    std::string changed;
    const auto take = [&](const std::string& name) {
        if (const mode_t was = files::make_private(dir / name))
            changed += (changed.empty() ? "" : ", ") + name + " " + octal(was);
    };
    for (const data_files::Entry& f : data_files::kEntries)
        if (f.made && !f.aside) take(data_files::name(f.file));
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const data_files::Entry& f : data_files::kEntries)
            if (f.aside && name.rfind(data_files::name(f.file), 0) == 0) take(name);
    }
    return changed;
}

// What others can do in `dir`, in words: said where another user owns it, or where others than its
// owner can write in it; "" where it is this user's alone. Root's directory, like root's files, is
// no risk unless others can write in it; and only its owner can take their permission away.
std::string shared_dir(const std::filesystem::path& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return {};
    const bool written = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0, theirs = st.st_uid != ::geteuid();
    if (!written && (!theirs || st.st_uid == 0)) return {};
    const std::string who = written ? std::string(st.st_mode & S_IWOTH ? "every user" : "its group") +
                                          " (mode " + octal(st.st_mode) + ")"
                                    : "";
    const std::string d = "the data directory " + dir.string();
    if (!theirs)
        return d + " can be written by " + who +
               ": they can put files in the place of the game's own; a directory that only you can write "
               "keeps them out (chmod go-w " +
               dir.string() + ")";
    return d + " belongs to another user (uid " + std::to_string(st.st_uid) + ")" +
           (written ? " and can be written by " + who + ": they" : ": that user") +
           " can put files in the place of the game's own; a directory of your own that only you can write "
           "keeps them out (give the game another --data-dir)";
}

// Says who holds the lock that turned this run away.
void say_lock_held(Engine& e, const std::filesystem::path& dir, const std::filesystem::path& lock,
                   RunLock::Result r, const RunLock::Holder& holder) {
    const std::string pid = std::to_string(holder.pid);
    if (r == RunLock::Result::HeldByGame) {
        e.log().error("another darkchess is running on the data directory " + dir.string() + " (process " +
                      pid + " holds " + lock.string() +
                      "); close that one first, or give this one another --data-dir");
        return;
    }
    const std::string who = holder.pid == 0       ? ", which /proc/locks does not name"
                            : holder.name.empty() ? " (process " + pid + ")"
                                                  : " (process " + pid + ", " + holder.name + ")";
    e.log().error(lock.string() + " is locked by another process" + who +
                  ": no game can start on this data directory while it holds the lock; end that process, or "
                  "give this game another --data-dir");
}

}  // namespace

std::filesystem::path default_data_dir(std::string* none) {
    // A relative XDG_DATA_HOME is not one: the XDG rule is to ignore it. A relative HOME is
    // ignored alike: it would put the data wherever the game was started.
    const auto absolute = [](const char* p) { return p && std::filesystem::path(p).is_absolute(); };
    if (const char* x = std::getenv("XDG_DATA_HOME"); absolute(x))
        return std::filesystem::path(x) / "darkchess";
    std::string home = absolute(std::getenv("HOME")) ? std::getenv("HOME") : password_home();
    if (absolute(home.c_str())) return std::filesystem::path(home) / ".local/share/darkchess";
    if (none)
        *none =
            "no home directory: HOME is not set to an absolute path and the password database names none "
            "for user " +
            std::to_string(::getuid());
    return {};
}

bool setup_engine(Engine& e, const HostOptions& opt) {
    e.log().set_echo(opt.echo_errors);
    if (opt.seed) e.random().seed(*opt.seed);
    if (!opt.no_home.empty()) {
        e.set_data_dir({}, Keeping::NoHome);
        e.log().warn(opt.no_home +
                     "; playing in memory, nothing of this run is kept (--data-dir DIR keeps it)");
    }
    if (!opt.data_dir) return true;
    const std::filesystem::path& dir = *opt.data_dir;
    std::string why;
    if (!data_files::make_dir(dir, why)) {
        // Nothing is made anywhere, the window's place included.
        e.set_data_dir({}, Keeping::NoStore);
        e.log().error(why);
        return true;
    }
    // Before anything opens them: whoever could read them could hold their locks.
    // The game's own default directory, made 0755 by an older version, is its user's alone, as the
    // XDG rule asks; a --data-dir keeps the mode the player gave it.
    const mode_t dir_was = opt.dir_chosen ? 0 : files::make_dir_private(dir);
    const std::string files_were = make_files_private(dir);
    // Said before the lock: where others can write, what holds the lock may be theirs. Not in the
    // log file yet, which is opened once the lock is taken.
    const std::string shared = shared_dir(dir);
    if (!shared.empty()) e.log().warn(shared);
    const std::filesystem::path lock = dir / data_files::name(DataFile::Lock);
    RunLock::Holder holder;
    switch (const RunLock::Result r = e.run_lock().acquire(lock, &why, &holder)) {
        case RunLock::Result::HeldByGame:
        case RunLock::Result::HeldByOther:
            say_lock_held(e, dir, lock, r, holder);
            return false;
        case RunLock::Result::Unavailable:
            e.log().warn("cannot lock " + lock.string() + ": " + why +
                         "; a second game on this data directory would not be turned away");
            break;
        case RunLock::Result::Taken:
            break;
    }
    e.set_data_dir(dir, Keeping::Kept);
    if (opt.log_file) {
        const std::filesystem::path file = dir / data_files::name(DataFile::Log);
        std::string log_why;
        if (!e.log().open_file(file, Log::kMaxFileBytes, &log_why))
            e.log().warn("cannot write the log file " + file.string() + ": " + log_why);
        else if (!shared.empty())
            e.log().to_file(LogLevel::Warning, shared);
    }
    // Said once the log file is open, so that it holds them too.
    if (dir_was)
        e.log().info(dir.string() + " was " + octal(dir_was) +
                     ": now only its user can read it, as the game makes it");
    if (!files_were.empty())
        e.log().info("now only their user can read these files of " + dir.string() + ": " + files_were);
    e.settings().load(dir / data_files::name(DataFile::Settings), e.log());
    if (e.store().open(dir / data_files::name(DataFile::Store), e.log()))
        e.game_services().set_database(e.store().db(), &e.log());
    return true;
}

bool retry_store(Engine& e) {
    if (!e.store().locked()) return true;
    if (!e.store().retry_open()) return !e.store().locked();
    e.game_services().set_database(e.store().db(), &e.log());
    return true;
}

Keeping keeping_now(const Engine& e) {
    if (e.keeping() != Keeping::Kept) return e.keeping();
    const PrefStore& s = e.store();
    if (s.locked()) return Keeping::Kept;  // not read yet: nothing plays until it is
    return s.persistent() && !s.refuses_writes() ? Keeping::Kept : Keeping::NoStore;
}

void play_without_store(Engine& e) {
    e.set_data_dir(e.data_dir(), Keeping::Forgone);
    e.store().forgo();
    // No database to write to: the bests wait in memory, to be named at exit.
    e.game_services().set_database(nullptr, &e.log());
}

bool wait_for_store(Engine& e, std::chrono::seconds limit) {
    if (!e.store().locked()) return true;
    e.log().warn("waiting at most " + std::to_string(limit.count()) + " s for " + e.store().path().string() +
                 " to be free");
    const auto until = std::chrono::steady_clock::now() + limit;
    auto next = std::chrono::steady_clock::now() + PrefStore::kRetry;
    while (!stop_requested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto now = std::chrono::steady_clock::now();
        if (now < next) continue;
        if (retry_store(e)) return true;
        if (now >= until) break;
        next = now + PrefStore::kRetry;
    }
    return false;
}

}  // namespace plat
