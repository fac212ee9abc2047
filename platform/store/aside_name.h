#pragma once
// The names the store's files are set aside under: "<store>.<tag><seconds>[-<n>][<journal part>]"
// ("darkchess.db.replaced-1767000000", "darkchess.db.corrupt-1767000000-2-wal"). Made and read here
// alone: the moves that take a free name, the pruning of the files kept as replaced and the search
// for the store a kept -wal belongs to all read the names through this type.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/data_files.h"

namespace plat {

struct AsideName {
    data_files::DataFile tag = data_files::DataFile::StoreReplaced;
    unsigned long long seconds = 0;
    // 1 for the first name of a second; 2, 3, ... for the ones taken after it.
    unsigned long long n = 1;
    // The journal kept under the name (StoreWal, ...), or Store for the set-aside store itself.
    data_files::DataFile journal = data_files::DataFile::Store;

    // The whole path beside `store`: "<store><tag part><seconds>[-<n>]<journal part>".
    std::filesystem::path path(const std::filesystem::path& store) const;
    // The same name for the store itself (no journal part): the name its journals are kept after.
    std::filesystem::path base(const std::filesystem::path& store) const;

    // The name `file` (a name in `store`'s directory) is set aside under as `tag`, or none when it
    // is no such name: only a name path() makes, so "<store>.replaced-0<seconds>" is none.
    static std::optional<AsideName> parse(const std::filesystem::path& store, data_files::DataFile tag,
                                          std::string_view file);
};

}  // namespace plat
