// The names the store's files are set aside under ("<path>.replaced-<time>", "<path>.corrupt-<time>"),
// never one that is taken, and the files kept as replaced, of which the newest few stay.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <tuple>
#include <vector>

#include "platform/services/log.h"
#include "platform/store/store_file.h"

namespace plat {

using data_files::beside;
using data_files::DataFile;
using data_files::kJournals;
using files::regular_file_id;

namespace {

// rename(2) that never replaces: EEXIST when `to` is taken.
int rename_noreplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without it (NFS): a new link is refused on a taken name as well.
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    return ::unlink(from.c_str());
}

std::string journal(const std::string& name, DataFile j) {
    return name + std::string(data_files::part(j));
}

// The first number past those of `stem`'s names taken already ("<stem>", "<stem>-2", ...), so that
// a file set aside later has a later name.
int first_free(const std::filesystem::path& stem) {
    const std::string stem_name = stem.filename().string();
    int first = 1;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(stem.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        const char* rest = name.c_str() + stem_name.size();
        if (name.rfind(stem_name, 0) != 0 || (*rest != '\0' && *rest != '-')) continue;
        int n = 1;
        if (std::sscanf(rest, "-%d", &n) != 1) n = 1;
        first = std::max(first, n + 1);
    }
    return first;
}

}  // namespace

bool StoreFile::vacant(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

long long StoreFile::named_at(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return 0;
    return static_cast<long long>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
}

std::string StoreFile::odd_file() const {
    // SQLite would follow a link, and create its journal beside the link's target; it would open a
    // FIFO and wait for a writer (its hot-journal check reads the journal) before any frame.
    for (const DataFile f :
         {DataFile::Store, DataFile::StoreWal, DataFile::StoreShm, DataFile::StoreJournal}) {
        const std::filesystem::path p = f == DataFile::Store ? path_ : beside(path_, f);
        if (const std::string kind = files::odd_kind(p); !kind.empty()) return p.string() + " is " + kind;
    }
    return {};
}

std::filesystem::path StoreFile::move_aside(DataFile tag, bool with_file,
                                            const std::function<bool(DataFile)>& take, std::string& why,
                                            const std::string& into) const {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string stem = path_.string() + std::string(data_files::part(tag)) + std::to_string(stamp);
    const int first = first_free(stem);
    const auto moves = [&](DataFile j) { return regular_file_id(beside(path_, j)).known() && take(j); };
    // A name is free when nothing stands at it or at any of its journals' names; `into` (which may hold
    // the store the journals belong to) when nothing stands where the files go.
    const auto free = [&](const std::string& name, bool is_into) {
        if ((with_file || !is_into) && !vacant(name)) return false;
        return std::none_of(kJournals.begin(), kJournals.end(),
                            [&](DataFile j) { return (!is_into || moves(j)) && !vacant(journal(name, j)); });
    };
    constexpr int kNames = 1000;
    for (int n = into.empty() ? first : 0; n <= first + kNames; n = n == 0 ? first : n + 1) {
        const std::string name = n == 0 ? into : n == 1 ? stem : stem + "-" + std::to_string(n);
        if (!free(name, n == 0)) continue;
        if (with_file && rename_noreplace(path_.string(), name) != 0) {
            if (errno == EEXIST) continue;
            why = std::strerror(errno);
            return {};
        }
        for (const DataFile j : kJournals)
            if (moves(j)) rename_noreplace(beside(path_, j).string(), journal(name, j));
        return name;
    }
    why = "every name from " + stem + "-" + std::to_string(first) + " on is taken";
    return {};
}

void StoreFile::prune_kept(const std::filesystem::path& kept) {
    // "<name>.replaced-<seconds>[-<n>][<journal part>]": the one just kept stays, then the newest by
    // the time they got their names, then by the names' stamps (a clock that was ahead, or a name
    // made by hand, cannot push the one just kept out).
    const std::string prefix =
        path_.filename().string() + std::string(data_files::part(DataFile::StoreReplaced));
    const std::string kept_base = kept.filename().string();
    struct Kept {
        bool just_kept;
        long long changed;
        unsigned long long seconds, n;
        std::string base;
    };
    std::vector<Kept> kept_files;
    std::vector<std::pair<std::string, std::filesystem::path>> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || !regular_file_id(entry.path()).known()) continue;
        unsigned long long seconds = 0, n = 1;
        int used = 0, more = 0;
        const char* rest = name.c_str() + prefix.size();
        if (std::sscanf(rest, "%llu%n", &seconds, &used) != 1) continue;
        if (rest[used] == '-' && std::sscanf(rest + used, "-%llu%n", &n, &more) == 1) used += more;
        const std::string side = rest + used;
        if (!side.empty() && std::none_of(kJournals.begin(), kJournals.end(),
                                          [&](DataFile j) { return side == data_files::part(j); }))
            continue;
        const std::string base = name.substr(0, name.size() - side.size());
        files.emplace_back(base, entry.path());
        const long long changed = named_at(entry.path());
        const auto it =
            std::find_if(kept_files.begin(), kept_files.end(), [&](const Kept& k) { return k.base == base; });
        if (it == kept_files.end())
            kept_files.push_back({base == kept_base, changed, seconds, n, base});
        else
            it->changed = std::max(it->changed, changed);
    }
    if (kept_files.size() <= static_cast<size_t>(kKeptReplaced)) return;
    std::sort(kept_files.begin(), kept_files.end(), [](const Kept& a, const Kept& b) {
        return std::tie(a.just_kept, a.changed, a.seconds, a.n) >
               std::tie(b.just_kept, b.changed, b.seconds, b.n);
    });
    std::string removed;
    for (size_t i = kKeptReplaced; i < kept_files.size(); ++i) {
        const std::string& base = kept_files[i].base;
        for (const auto& [of, file] : files)
            if (of == base) ::unlink(file.c_str());
        removed += (removed.empty() ? "" : ", ") + (path_.parent_path() / base).string();
    }
    if (log_)
        log_->warn("store: removed the older files kept as replaced, " + removed +
                   " (with the files beside them): the newest " + std::to_string(kKeptReplaced) +
                   " are kept");
}

}  // namespace plat
