#include "platform/store/settings.h"

#include <ini.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/services/log.h"

namespace plat {

void Settings::set_default(std::string key, std::string value) {
    defaults_[key] = value;
    values_.try_emplace(std::move(key), std::move(value));
}

std::string Settings::get(std::string_view key) const {
    auto it = values_.find(std::string(key));
    return it == values_.end() ? std::string() : it->second;
}

double Settings::get_double(std::string_view key, double fallback) const {
    std::string v = get(key);
    if (v.empty()) return fallback;
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    return end && *end == '\0' ? d : fallback;
}

namespace {
struct LoadState {
    Settings* settings;
    const std::map<std::string, std::string>* defaults;
    Log* log;
    std::string file;
};
}  // namespace

// inih names only the first malformed line; name each of them.
static void report_malformed(const std::filesystem::path& path, Log& log) {
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return;
    char buf[4096];
    for (int line = 1; std::fgets(buf, sizeof buf, f); ++line) {
        std::string_view l(buf);
        while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r' || l.back() == ' ' || l.back() == '\t'))
            l.remove_suffix(1);
        if (l.empty() || l.front() == ';' || l.front() == '#') continue;
        bool section = l.front() == '[' && l.back() == ']';
        if (!section && l.find_first_of("=:") == std::string_view::npos)
            log.warn("settings: " + path.string() + ":" + std::to_string(line) + ": malformed line skipped");
    }
    std::fclose(f);
}

bool Settings::load(const std::filesystem::path& path, Log& log) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) {
        log.error("settings: cannot read " + path.string());
        return false;
    }
    LoadState st{this, &defaults_, &log, path.string()};
    // inih reports the first malformed line; the lines after it are still read.
    int bad = ini_parse_file(
        f,
        [](void* user, const char* section, const char* name, const char* value) -> int {
            auto* s = static_cast<LoadState*>(user);
            std::string key = section && *section ? std::string(section) + "." + name : std::string(name);
            if (!s->defaults->count(key))
                s->log->warn("settings: " + s->file + ": unknown setting \"" + key + "\"");
            s->settings->set(key, value ? value : "");
            return 1;
        },
        &st);
    std::fclose(f);
    if (bad < 0) {
        log.error("settings: cannot read " + path.string());
        return false;
    }
    if (bad > 0) report_malformed(path, log);
    return true;
}

}  // namespace plat
