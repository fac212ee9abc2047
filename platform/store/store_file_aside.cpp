// The names the store's files are set aside under ("<path>.replaced-<time>", "<path>.corrupt-<time>"),
// never one that is taken, and the files kept as replaced, of which the newest few stay.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <system_error>
#include <tuple>
#include <vector>

#include "platform/services/log.h"
#include "platform/store/aside_name.h"
#include "platform/store/store_file.h"

namespace plat {

using data_files::beside;
using data_files::DataFile;
using data_files::kJournals;
using files::regular_file_id;
using files::vacant;

namespace {

// A second name for `from`, never over another file; renamed where the file system has no links.
int link_noreplace(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) == 0) return 0;
    return errno == EPERM || errno == EOPNOTSUPP ? files::rename_noreplace(from, to) : -1;
}

}  // namespace

StoreFile::Odd StoreFile::odd_file() const {
    // SQLite would follow a link, and create its journal beside the link's target; it would open a
    // FIFO and wait for a writer (its hot-journal check reads the journal) before any frame.
    for (const DataFile f :
         {DataFile::Store, DataFile::StoreWal, DataFile::StoreShm, DataFile::StoreJournal}) {
        const std::filesystem::path p = f == DataFile::Store ? path_ : beside(path_, f);
        if (std::string kind = files::odd_kind(p); !kind.empty()) return {f, p.string() + " is " + kind};
    }
    return {};
}

std::vector<StoreFile::Kept> StoreFile::kept(DataFile tag) const {
    std::vector<Kept> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path(), ec)) {
        const std::optional<AsideName> name = AsideName::parse(path_, tag, entry.path().filename().string());
        if (!name || !regular_file_id(entry.path()).known()) continue;
        AsideName base = *name;
        base.journal = DataFile::Store;
        auto it = std::find_if(out.begin(), out.end(), [&](const Kept& k) {
            return k.name.seconds == base.seconds && k.name.n == base.n;
        });
        if (it == out.end()) it = out.insert(out.end(), Kept{base});
        it->files.push_back(entry.path());
        it->has |= 1u << static_cast<unsigned>(name->journal);
        it->changed = std::max(it->changed, files::named_at(entry.path()));
    }
    std::sort(out.begin(), out.end(), [](const Kept& a, const Kept& b) { return a.changed > b.changed; });
    return out;
}

std::filesystem::path StoreFile::move_aside(DataFile tag, bool with_file,
                                            const std::function<bool(DataFile)>& take, std::string& why,
                                            const std::string& into, bool keep_name) const {
    AsideName name{tag};
    name.seconds = static_cast<unsigned long long>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    // The first number past those of the second's names taken already, so that a file set aside
    // later has a later name.
    unsigned long long first = 1;
    for (const Kept& k : kept(tag))
        if (k.name.seconds == name.seconds) first = std::max(first, k.name.n + 1);
    const auto moves = [&](DataFile j) { return regular_file_id(beside(path_, j)).known() && take(j); };
    // A name is free when nothing stands at it or at any of its journals' names; `into` (which may hold
    // the store the journals belong to) when nothing stands where the files go.
    const auto free = [&](const std::string& at, bool is_into) {
        if ((with_file || !is_into) && !vacant(at)) return false;
        return std::none_of(kJournals.begin(), kJournals.end(),
                            [&](DataFile j) { return (!is_into || moves(j)) && !vacant(beside(at, j)); });
    };
    constexpr unsigned long long kNames = 1000;
    for (unsigned long long n = into.empty() ? first : 0; n <= first + kNames; n = n == 0 ? first : n + 1) {
        name.n = n;
        const std::string at = n == 0 ? into : name.base(path_).string();
        if (!free(at, n == 0)) continue;
        if (with_file &&
            (keep_name ? link_noreplace(path_.string(), at) : files::rename_noreplace(path_, at)) != 0) {
            if (errno == EEXIST) continue;
            why = std::strerror(errno);
            return {};
        }
        for (const DataFile j : kJournals)
            if (moves(j)) files::rename_noreplace(beside(path_, j), beside(at, j));
        return at;
    }
    name.n = first;
    why = "every name from " + name.base(path_).string() + " on is taken";
    return {};
}

void StoreFile::prune_kept(const std::filesystem::path& just_kept) {
    // The one just kept stays, then the newest by the time they got their names, then by the names'
    // stamps (a clock that was ahead, or a name made by hand, cannot push the one just kept out).
    std::vector<Kept> groups = kept(DataFile::StoreReplaced);
    if (groups.size() <= static_cast<size_t>(kKeptReplaced)) return;
    const auto order = [&](const Kept& k) {
        return std::make_tuple(k.name.base(path_) == just_kept, k.changed, k.name.seconds, k.name.n);
    };
    std::sort(groups.begin(), groups.end(),
              [&](const Kept& a, const Kept& b) { return order(a) > order(b); });
    std::string removed;
    for (size_t i = kKeptReplaced; i < groups.size(); ++i) {
        for (const std::filesystem::path& file : groups[i].files) ::unlink(file.c_str());
        removed += (removed.empty() ? "" : ", ") + groups[i].name.base(path_).string();
    }
    if (log_)
        log_->warn("store: removed the older files kept as replaced, " + removed +
                   " (with the files beside them): the newest " + std::to_string(kKeptReplaced) +
                   " are kept");
}

}  // namespace plat
