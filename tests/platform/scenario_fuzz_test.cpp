// The scenario fuzz: scenario files made from the suite's own by a seeded generator (lines swapped,
// dropped, copied and cut; extreme integers, long texts; keys of every family, operations of the
// registry, objects of both scenes, fields, clicks and waits put in anywhere) run through the real
// darkchess-script, many files a run. No run may crash, hang, or print a sanitizer report: a file
// may pass, fail its checks or be refused (exit 0, 1 or 2), nothing else. A failing case is kept
// under the build directory (scenario-fuzz/) to be replayed by hand.
//
// DARKCHESS_FUZZ_CASES sets the number of cases (default: six for each key, about 6,600),
// DARKCHESS_FUZZ_SEED the first case, DARKCHESS_FUZZ_DIR a directory that keeps every case.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/keys.h"
#include "scenes/scenes.h"
#include "tests/platform/run_tool.h"
#include "tests/platform/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using testing_support::Exit;
using testing_support::run_tool;
using testing_support::TempDir;

// The words a generated line is made of.
struct Vocabulary {
    std::vector<std::vector<std::string>> files;  // the suite's scenario files, line by line
    std::vector<std::string> keys, ops, objects, fields;
};

std::vector<std::string> sorted(const std::set<std::string>& s) {
    return {s.begin(), s.end()};
}

Vocabulary vocabulary() {
    Vocabulary v;
    std::set<std::string> fields;
    std::vector<fs::path> paths;
    for (const auto& e : fs::recursive_directory_iterator(DARKCHESS_SOURCE_DIR "/tests/scenarios"))
        if (e.path().extension() == ".scn") paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    for (const fs::path& p : paths) {
        std::ifstream in(p);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string a, b, c;
            words >> a >> b >> c;
            if (a == "field") fields.insert(b);
            if (a == "expect" && b == "field") fields.insert(c);
            lines.push_back(line);
        }
        v.files.push_back(std::move(lines));
    }
    v.fields = sorted(fields);

    // Every key a game writes, and every member of the families.
    std::set<std::string> keys;
    std::set<std::string> objects;
    plat::Engine e;
    game::install(e, plat::HostOptions{});
    for (const std::string& scene : {game::menu_scene(e), game::game_scene(e)}) {
        e.load_scene_now(scene);
        e.advance(4);
        for (const plat::UiObject* o : e.objects()) objects.insert(o->name());
    }
    e.store().for_each([&](plat::Key k, bool, int, const std::string&) { keys.insert(k.name()); });
    for (int n = -1; n <= dc::kSquares; ++n)
        for (const plat::Key k : {key::chessID(n), key::Chess_close(n)})
            if (k.valid()) keys.insert(k.name());
    for (int k = 1; k < dc::KIND_NB; ++k) {
        for (const bool computer : {false, true})
            for (const dc::Side side : {dc::Black, dc::Red})
                keys.insert(key::tallies(computer, side)[k - 1].name());
        for (int i = 1; i <= key::kLocEntries; ++i) {
            keys.insert(key::com_loc(k, i).name());
            keys.insert(key::player_loc(k, i).name());
        }
    }
    for (int f = 0; f < static_cast<int>(key::Family::FAMILY_NB); ++f)
        for (int slot = 1; slot <= dc::kAttackerSlots; ++slot)
            for (int entry = 1; entry <= dc::kListEntries; ++entry)
                keys.insert(key::candidate(key::Family(f), slot, entry).name());
    for (int i = 1; i <= dc::kAttackerSlots; ++i) keys.insert(key::Com_AttCode(i).name());
    for (const plat::Key k : key::TKing_list()) keys.insert(k.name());
    for (const plat::Key k : key::P_Pao_Kill_list()) keys.insert(k.name());
    for (const plat::Key k : key::P_Pao_baohu_list()) keys.insert(k.name());
    keys.insert("no_such_key");
    v.keys = sorted(keys);
    v.objects = sorted(objects);
    v.objects.push_back("no_such_object");
    for (const auto& [name, op] : game::registry().ops()) v.ops.push_back(name);
    return v;
}

// The integers at the edges of what a word can hold, and beyond.
const std::vector<std::string> kEdges = {"2147483647", "-2147483648", "-2147483647", "4294967296", "-1", "0"};

// A generator of scenario files, the same files for the same case number.
class Cases {
public:
    explicit Cases(const Vocabulary& v) : v_(v) {}

    std::string make(uint64_t n) {
        rng_ = 0x9E3779B97F4A7C15ull * (n + 1);
        std::vector<std::string> lines = pick(v_.files);
        // A short piece of the file keeps a case quick: from its start (its set-up) to a cut.
        if (lines.size() > 40 && below(2)) lines.resize(20 + below(lines.size() - 20));
        const int mutations = 1 + static_cast<int>(below(6));
        for (int m = 0; m < mutations; ++m) mutate(lines);
        // Every key in turn at each edge of what it can hold, put in anywhere: a run of as many
        // cases as there are keys tries each key once, six times that many every edge of every key.
        const std::string& key = v_.keys[n % v_.keys.size()];
        const std::string edge = edge_of(key, (n / v_.keys.size()) % 6);
        lines.insert(lines.begin() + static_cast<ptrdiff_t>(below(lines.size() + 1)),
                     "store " + key + " " + edge);
        if (below(4) == 0) {
            const std::string& f = v_.fields[n % v_.fields.size()];
            lines.insert(lines.begin() + static_cast<ptrdiff_t>(below(lines.size() + 1)),
                         "field " + f + " " + field_value(f, edge));
        }
        std::string text;
        for (const std::string& l : lines) text += l + "\n";
        return text;
    }

private:
    // The edges of a key's range: its ends, one inside each, -1 and 0 when it holds them.
    static std::string edge_of(const std::string& key, size_t i) {
        const plat::KeyRange r = plat::Key::find(key).range();
        const int64_t edges[] = {r.hi, r.lo, int64_t{r.hi} - 1, int64_t{r.lo} + 1, -1, 0};
        const int64_t e = edges[i];
        return std::to_string(e < r.lo || e > r.hi ? r.lo : e);
    }

    uint64_t next() {
        // splitmix64: the same numbers on every platform.
        uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    size_t below(size_t n) { return n ? static_cast<size_t>(next() % n) : 0; }
    template <class T>
    const T& pick(const std::vector<T>& v) {
        return v[below(v.size())];
    }

    std::string integer() {
        static const std::vector<std::string> kNear = {
            "1",  "2",          "7",           "8",          "9",          "14",         "15",  "16",
            "17", "31",         "32",          "73",         "74",         "99",         "100", "-99",
            "-2", "1000000000", "-1000000000", "1000000001", "2147483646", "-2147483646"};
        switch (below(4)) {
            case 0:
            case 1:
                return pick(kEdges);
            case 2:
                return pick(kNear);
            default:
                return std::to_string(static_cast<int>(below(40)) - 5);
        }
    }
    std::string number() {
        static const std::vector<std::string> kNumbers = {"0",   "0.5",  "-0.5",   "1e308", "-1e308", "nan",
                                                          "inf", "-inf", "1e-300", "3.5",   "1e39",   "-3"};
        return pick(kNumbers);
    }
    std::string text() {
        switch (below(5)) {
            case 0:
                return "\"\"";
            case 1:
                return "\"" + std::string(1 + below(70000), 'x') + "\"";
            case 2:
                return "\"\\\"\\\\ 中文 \t tab\"";
            case 3:
                return "\"" + pick(v_.objects) + "\"";
            default:
                return "\"" + pick(v_.keys) + "\"";
        }
    }
    std::string value() { return below(4) ? integer() : text(); }
    // A value of the field's own type (now and then of another), integers given.
    std::string field_value(const std::string& name, const std::string& integer) {
        const plat::Registry::Field* f = game::registry().find_field(name);
        if (!f || below(8) == 0) return below(2) ? integer : "true";
        switch (f->type) {
            case plat::Registry::FieldType::Bool:
                return below(2) ? "true" : "false";
            case plat::Registry::FieldType::Int:
                return integer;
            case plat::Registry::FieldType::Float:
                return below(2) ? integer : number();
            case plat::Registry::FieldType::Text:
                break;
        }
        return text();
    }
    std::string ints(int n, int lo, int hi) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += (i ? " " : "") +
                 (below(8) == 0 ? integer() : std::to_string(lo + static_cast<int>(below(hi - lo + 1))));
        return s;
    }

    std::string line() {
        switch (below(20)) {
            case 0:
            case 1:
            case 2:
                return "store " + pick(v_.keys) + " " + value();
            case 3:
            case 4:
            case 5:
                return "call " + pick(v_.ops);
            case 6:
            case 7:
                return "click " + pick(v_.objects);
            case 8:
                return below(2) ? "wait " + std::to_string(below(50) / 10.0)
                                : "frames " + std::to_string(below(120));
            case 9: {
                const std::string& f = pick(v_.fields);
                return "field " + f + " " + field_value(f, integer());
            }
            case 10:
                return "board " + ints(32, -1, 17);
            case 11:
                return "faces " + ints(32, 0, 1);
            case 12:
                return "draws " + ints(1 + static_cast<int>(below(4)), 0, 3);
            case 13:
                return "seed " + integer();
            case 14:
                return below(2) ? "scene game" : "scene menu";
            case 15:
                return below(2) ? "ads ready " + text() + (below(2) ? " true" : " false")
                                : "ads result " + text() + (below(2) ? " skipped" : " failed");
            case 16:
                return below(2) ? "signin fail" : "expect banner true";
            case 17:
                return "expect key " + pick(v_.keys) + " " + value();
            case 18:
                return "expect " + std::string(below(2) ? "text " : "sprite ") + pick(v_.objects) + " " +
                       text();
            default:
                return "expect reported " + std::to_string(below(8) ? 1 + below(5) : below(7)) + " " +
                       integer();
        }
    }

    void mutate(std::vector<std::string>& lines) {
        if (lines.empty()) lines.push_back("scene game");
        const size_t at = below(lines.size());
        switch (below(8)) {
            case 0:
                std::swap(lines[at], lines[below(lines.size())]);
                break;
            case 1:
                lines.erase(lines.begin() + static_cast<ptrdiff_t>(at));
                break;
            case 2:
                lines.insert(lines.begin() + static_cast<ptrdiff_t>(below(lines.size() + 1)), lines[at]);
                break;
            case 3: {
                // An integer of a line (a store line, half the time) made extreme; a wait or frames
                // line keeps its own (its game time is what a case costs).
                std::vector<size_t> stores;
                for (size_t i = 0; i < lines.size(); ++i)
                    if (lines[i].rfind("store ", 0) == 0) stores.push_back(i);
                std::string& l = lines[!stores.empty() && below(2) ? pick(stores) : at];
                if (l.rfind("wait", 0) == 0 || l.rfind("frames", 0) == 0) break;
                const size_t end = l.find_last_of("0123456789");
                if (end == std::string::npos) break;
                size_t start = l.find_last_not_of("0123456789", end);
                start = start == std::string::npos ? 0 : start + 1;
                if (start > 0 && l[start - 1] == '-') --start;
                l.replace(start, end + 1 - start, integer());
                break;
            }
            case 4: {
                std::string& l = lines[at];
                const size_t q = l.find('"');
                if (q != std::string::npos && l.find('"', q + 1) != std::string::npos)
                    l.replace(q, l.find('"', q + 1) + 1 - q, text());
                else
                    l.resize(below(l.size() + 1));  // cut short
                break;
            }
            default:
                lines.insert(lines.begin() + static_cast<ptrdiff_t>(below(lines.size() + 1)), line());
                break;
        }
    }

    const Vocabulary& v_;
    uint64_t rng_ = 0;
};

uint64_t env_number(const char* name, uint64_t fallback) {
    const char* s = std::getenv(name);
    return s && *s ? std::strtoull(s, nullptr, 10) : fallback;
}

// A run of the tool on some case files ended as no run may.
std::string fault_of(const Exit& r) {
    if (r.timed_out) return "hung (killed after " + std::to_string(static_cast<int>(r.seconds)) + " s)";
    for (const char* report : {"runtime error:", "AddressSanitizer", "LeakSanitizer", "terminate called"})
        if (r.err.find(report) != std::string::npos) return "a report: " + r.err.substr(0, 2000);
    if (r.status < 0 || r.status > 2)
        return "exit status " + std::to_string(r.status) + ": " + r.err.substr(0, 2000);
    return {};
}

TEST(ScenarioFuzz, NoGeneratedScenarioCrashesHangsOrMakesASanitizerReport) {
    const Vocabulary v = vocabulary();
    // By default every key once at each of its six edges.
    const uint64_t count = env_number("DARKCHESS_FUZZ_CASES", 6 * v.keys.size());
    const uint64_t first = env_number("DARKCHESS_FUZZ_SEED", 0);
    constexpr uint64_t kBatch = 100;  // files a run
    constexpr double kTimeout = 120;  // a run of a batch; a case takes milliseconds
    constexpr int kJobs = 4;
    ASSERT_GT(v.files.size(), 10u);
    ASSERT_GT(v.keys.size(), 500u);
    ASSERT_GT(v.ops.size(), 100u);

    TempDir tmp;
    const char* keep_all = std::getenv("DARKCHESS_FUZZ_DIR");
    const fs::path dir = keep_all && *keep_all ? fs::path(keep_all) : tmp.path();
    fs::create_directories(dir);
    Cases cases(v);
    const auto path_of = [&](uint64_t n) { return (dir / ("case-" + std::to_string(n) + ".scn")).string(); };
    for (uint64_t n = first; n < first + count; ++n)
        std::ofstream(path_of(n), std::ios::binary) << cases.make(n);

    // Batches run a few side by side; a batch that went wrong is run again file by file to name
    // its cases (or itself, when no file of it goes wrong alone).
    struct Fault {
        std::string file, what;
    };
    const uint64_t batches = (count + kBatch - 1) / kBatch;
    std::vector<std::vector<Fault>> found(batches);
    std::atomic<uint64_t> next{0};
    const auto work = [&] {
        for (uint64_t b; (b = next++) < batches;) {
            std::vector<std::string> files;
            for (uint64_t n = first + b * kBatch; n < std::min(first + count, first + (b + 1) * kBatch); ++n)
                files.push_back(path_of(n));
            const std::string fault = fault_of(run_tool("darkchess-script", files, {.timeout = kTimeout}));
            if (fault.empty()) continue;
            for (const std::string& f : files)
                if (std::string alone = fault_of(run_tool("darkchess-script", {f}, {.timeout = kTimeout}));
                    !alone.empty())
                    found[b].push_back({f, std::move(alone)});
            if (found[b].empty()) found[b].push_back({"", "the batch of " + files.front() + " on: " + fault});
        }
    };
    std::vector<std::thread> pool;
    for (int j = 0; j < kJobs; ++j) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    // A case that went wrong is kept for replaying: darkchess-script <build>/scenario-fuzz/case-N.scn
    const fs::path kept = fs::path(DARKCHESS_BINARY_DIR) / "scenario-fuzz";
    int faults = 0;
    for (const auto& batch : found)
        for (const Fault& f : batch) {
            std::string where = f.file;
            if (!f.file.empty()) {
                fs::create_directories(kept);
                where = (kept / fs::path(f.file).filename()).string();
                fs::copy_file(f.file, where, fs::copy_options::overwrite_existing);
            }
            if (++faults <= 10) ADD_FAILURE() << where << ": " << f.what;
        }
    EXPECT_EQ(faults, 0) << "of " << count << " cases";
    std::printf("%llu cases, %zu keys, %zu operations, %zu objects, %zu fields\n",
                static_cast<unsigned long long>(count), v.keys.size(), v.ops.size(), v.objects.size(),
                v.fields.size());
}

}  // namespace
