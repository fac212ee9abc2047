// The names the store's files are set aside under, made and read back: a name is read only where
// making it again gives it back, so a name made by hand that merely looks like one is left alone.
#include "platform/store/aside_name.h"

#include <algorithm>
#include <charconv>

namespace plat {

using data_files::DataFile;
using data_files::kJournals;
using data_files::part;

namespace {

// The number at the start of `s`, consumed; none when `s` does not start with a digit.
std::optional<unsigned long long> number(std::string_view& s) {
    unsigned long long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end == s.data()) return std::nullopt;
    s.remove_prefix(static_cast<size_t>(end - s.data()));
    return v;
}

}  // namespace

std::filesystem::path AsideName::base(const std::filesystem::path& store) const {
    std::string name = store.string() + std::string(part(tag)) + std::to_string(seconds);
    if (n != 1) name += "-" + std::to_string(n);
    return name;
}

std::filesystem::path AsideName::path(const std::filesystem::path& store) const {
    std::filesystem::path p = base(store);
    if (journal != DataFile::Store) p += std::string(part(journal));
    return p;
}

std::optional<AsideName> AsideName::parse(const std::filesystem::path& store, DataFile tag,
                                          std::string_view file) {
    const std::string_view whole = file;
    const std::string prefix = store.filename().string() + std::string(part(tag));
    if (!file.starts_with(prefix)) return std::nullopt;
    file.remove_prefix(prefix.size());
    AsideName a{tag};
    const auto seconds = number(file);
    if (!seconds) return std::nullopt;
    a.seconds = *seconds;
    if (file.size() > 1 && file[0] == '-' && file[1] >= '0' && file[1] <= '9') {
        file.remove_prefix(1);
        const auto n = number(file);
        if (!n || *n < 2) return std::nullopt;
        a.n = *n;
    }
    if (!file.empty()) {
        const auto* j =
            std::find_if(kJournals.begin(), kJournals.end(), [&](DataFile f) { return file == part(f); });
        if (j == kJournals.end()) return std::nullopt;
        a.journal = *j;
    }
    // Only a name made here: one that reads back as it was made ("-0<time>", "-02" are someone else's).
    if (a.path(store).filename() != whole) return std::nullopt;
    return a;
}

}  // namespace plat
