#include "platform/store/settings.h"

#include <ini.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "platform/services/files.h"
#include "platform/services/log.h"

namespace plat {

namespace {

// A number the way the settings write it: "3", "0.5", "1e+99".
std::string number_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

bool parse_number(const std::string& text, double& v) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    v = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(v);
}

}  // namespace

void Settings::declare(std::string key, Rule rule) {
    values_.try_emplace(key, rule.fallback);
    rules_[std::move(key)] = std::move(rule);
}

void Settings::set_default(std::string key, std::string value) {
    declare(std::move(key), Rule{.fallback = std::move(value)});
}

void Settings::set_number(std::string key, double value, double min, double max) {
    declare(std::move(key),
            Rule{.kind = Rule::Kind::Number, .fallback = number_text(value), .min = min, .max = max});
}

void Settings::set_choice(std::string key, std::string value, std::vector<std::string> names) {
    declare(std::move(key),
            Rule{.kind = Rule::Kind::Choice, .fallback = std::move(value), .names = std::move(names)});
}

std::string Settings::get(std::string_view key) const {
    auto it = values_.find(std::string(key));
    return it == values_.end() ? std::string() : it->second;
}

double Settings::get_double(std::string_view key, double fallback) const {
    double d = 0;
    return parse_number(get(key), d) ? d : fallback;
}

std::string Settings::misfit(const std::string& key, const std::string& value) const {
    auto it = rules_.find(key);
    if (it == rules_.end()) return {};
    const Rule& r = it->second;
    switch (r.kind) {
        case Rule::Kind::Text:
            return {};
        case Rule::Kind::Number: {
            double v = 0;
            if (!parse_number(value, v)) return "is not a number";
            if (v < r.min || v > r.max)
                return "is out of range (" + number_text(r.min) + " to " + number_text(r.max) + ")";
            return {};
        }
        case Rule::Kind::Choice: {
            std::string known;
            for (const std::string& n : r.names) {
                if (n == value) return {};
                known += (known.empty() ? "" : ", ") + n;
            }
            return "is not one of " + known;
        }
    }
    return {};
}

namespace {

// A settings file is a dozen lines: anything much larger is not one.
constexpr size_t kMaxFileBytes = 1 << 20;
// Reports of one kind after which the rest are only counted.
constexpr int kReportsOfAKind = 5;

enum class Report : uint8_t { LongLine, Malformed, NoName, Unknown, Misfit, REPORT_NB };
constexpr const char* kReportPlural[] = {"over-long lines", "malformed lines", "values with no name",
                                         "unknown settings", "values their setting cannot take"};
static_assert(std::size(kReportPlural) == static_cast<size_t>(Report::REPORT_NB));

struct LoadState {
    Settings* settings;
    Log* log;
    std::string file;
    std::string_view rest;  // what is left to read
    int line = 0;
    std::string text;  // the line being read, up to the reader's buffer and one byte more
    std::array<int, static_cast<size_t>(Report::REPORT_NB)> reports{};

    void report(Report kind, const std::string& what) {
        if (++reports[static_cast<size_t>(kind)] <= kReportsOfAKind)
            log->warn("settings: " + file + ":" + std::to_string(line) + ": " + what);
    }
    void skip(Report kind, const std::string& why) { report(kind, why + "; line skipped"); }
    // The reports that were only counted.
    void close() {
        for (size_t k = 0; k < reports.size(); ++k)
            if (reports[k] > kReportsOfAKind)
                log->warn("settings: " + file + ": ... and " + std::to_string(reports[k] - kReportsOfAKind) +
                          " more " + kReportPlural[k]);
    }
};

bool malformed(std::string_view l) {
    while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
    while (!l.empty() && (l.back() == '\n' || l.back() == '\r' || l.back() == ' ' || l.back() == '\t'))
        l.remove_suffix(1);
    if (l.empty() || l.front() == ';' || l.front() == '#') return false;
    // inih would read the line only up to a NUL byte.
    if (l.find('\0') != std::string_view::npos) return true;
    if (l.front() == '[') return l.back() != ']';
    return l.find_first_of("=:") == std::string_view::npos;
}

// inih's line reader: whole lines whatever their length, so every line keeps its number. A line
// that does not fit inih's buffer, or that inih would only count as an error, reaches it empty,
// reported here with its number. The file's leading UTF-8 byte-order mark is skipped.
char* read_line(char* str, int num, void* stream) {
    auto* st = static_cast<LoadState*>(stream);
    if (st->rest.empty()) return nullptr;
    if (st->line == 0 && st->rest.starts_with("\xEF\xBB\xBF")) st->rest.remove_prefix(3);
    const size_t end = st->rest.find('\n');
    const bool ended = end != std::string_view::npos;
    const size_t length = ended ? end : st->rest.size();  // without the line's end
    st->text.assign(st->rest.substr(0, std::min(length, static_cast<size_t>(num))));
    st->rest.remove_prefix(ended ? end + 1 : length);
    ++st->line;
    std::string_view l(st->text);
    // Room for the line, its '\r', '\n' and the terminating zero.
    if (length + 3 > static_cast<size_t>(num)) {
        st->skip(Report::LongLine, "a line of " + std::to_string(length) + " bytes, longer than the " +
                                       std::to_string(num - 3) + " a line may hold");
        l = {};
    } else if (malformed(l)) {
        st->skip(Report::Malformed, "malformed line");
        l = {};
    }
    if (!l.empty()) std::memcpy(str, l.data(), l.size());
    str[l.size()] = '\n';
    str[l.size() + 1] = '\0';
    return str;
}

int on_value(void* user, const char* section, const char* name, const char* value) {
    auto* st = static_cast<LoadState*>(user);
    const std::string n = name ? name : "";
    const std::string v = value ? value : "";
    if (n.empty()) {
        st->skip(Report::NoName, "a value with no name");
        return 1;
    }
    const std::string key = section && *section ? std::string(section) + "." + n : n;
    if (!st->settings->declared(key)) {
        st->report(Report::Unknown, "unknown setting \"" + key + "\"");
    } else if (const std::string why = st->settings->misfit(key, v); !why.empty()) {
        st->report(Report::Misfit, key + " = " + v + " " + why + "; kept " + st->settings->get(key));
        return 1;
    }
    st->settings->set(key, v);
    return 1;
}

}  // namespace

bool Settings::load(const std::filesystem::path& path, Log& log) {
    std::string text, why;
    switch (files::read_small(path, kMaxFileBytes, text, why)) {
        case files::ReadResult::Missing:
            return true;
        case files::ReadResult::Read:
            break;
        case files::ReadResult::NotAFile:
        case files::ReadResult::TooLarge:
            log.error("settings: " + path.string() + " " + why + "; the defaults are kept");
            return false;
        case files::ReadResult::Failed:
            log.error("settings: cannot read " + path.string() + ": " + why + "; the defaults are kept");
            return false;
    }
    LoadState st{this, &log, path.string(), text};
    const int rc = ini_parse_stream(read_line, &st, on_value, &st);
    st.close();
    if (rc < 0) {
        log.error("settings: cannot read " + path.string() + "; the settings read before it are kept");
        return false;
    }
    // A line inih still finds wrong (rc > 0) was reported by the reader as it passed.
    return true;
}

}  // namespace plat
