/*
 * Builds file names from the kEntries table and makes the data directory that holds them.
 */
#include "platform/services/data_files.h"

#include "platform/services/files.h"

namespace plat::data_files {

std::string name(DataFile f) {
    const Entry& e = entry(f);
    // An `of` of kCount ends the recursion: LogCut gives name(Log) + ".cut", "darkchess.log.cut".
    return e.of == DataFile::kCount ? std::string(e.part) : name(e.of) + std::string(e.part);
}

std::filesystem::path beside(const std::filesystem::path& base, DataFile f) {
    std::filesystem::path p = base;
    // += extends the last component; /= would put a separator before the part.
    p += std::string(part(f));
    return p;
}

bool make_dir(const std::filesystem::path& dir, std::string& said) {
    std::string why;
    if (files::make_dirs(dir, 0700, why)) return true;
    said = "cannot create the data directory " + dir.string() + ": " + why +
           "; playing on in memory, nothing of this run is kept";
    return false;
}

}  // namespace plat::data_files
