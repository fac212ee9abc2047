#include "platform/services/data_files.h"

namespace plat::data_files {

std::string name(DataFile f) {
    const Entry& e = entry(f);
    return e.of == DataFile::kCount ? std::string(e.part) : name(e.of) + std::string(e.part);
}

std::filesystem::path beside(const std::filesystem::path& base, DataFile f) {
    std::filesystem::path p = base;
    p += std::string(part(f));
    return p;
}

}  // namespace plat::data_files
