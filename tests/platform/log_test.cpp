// The log file: one per run with the one before beside it, bounded whatever was there, buffered
// but written out at every warning and error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/services/log.h"
#include "tests/platform/store_fixture.h"
#include "tests/platform/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct LogDir {
    fs::path path = fs::temp_directory_path() / ("darkchess-log-" + std::to_string(::getpid()));
    fs::path file = path / "darkchess.log";
    fs::path before = path / "darkchess.log.1";
    LogDir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~LogDir() { fs::remove_all(path); }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    uintmax_t total() const {
        uintmax_t n = 0;
        for (const auto& f : fs::directory_iterator(path)) n += f.file_size();
        return n;
    }
};

TEST(LogFile, EachRunStartsAFileAndKeepsTheOneBeforeCutToItsShare) {
    LogDir d;
    {
        std::ofstream old(d.file);
        for (int i = 0; i < 5000; ++i) old << "an old line " << i << "\n";  // about 80 KB
    }
    {
        plat::Log log;
        ASSERT_TRUE(log.open_file(d.file, 8000));
        log.info("first run");
    }
    const std::string kept = LogDir::read(d.before);
    EXPECT_LE(kept.size(), 4000u);
    EXPECT_EQ(kept.rfind("an old line ", 0), 0u) << "cut at a line's start";
    EXPECT_NE(kept.find("an old line 4999\n"), std::string::npos) << "the newest lines stay";
    EXPECT_NE(LogDir::read(d.file).find("first run"), std::string::npos);
    {
        plat::Log log;
        ASSERT_TRUE(log.open_file(d.file, 8000));
        log.info("second run");
    }
    EXPECT_NE(LogDir::read(d.before).find("first run"), std::string::npos) << "the run before";
    EXPECT_EQ(LogDir::read(d.file).find("first run"), std::string::npos);
}

// The log file is never reached through a link: a link in its place is left as it is and no file is
// kept, and a link as the run before's file is replaced, never followed.
TEST(LogFile, ALinkIsNeitherWrittenNorReadThrough) {
    LogDir d;
    const fs::path outside = d.path / "outside";
    fs::create_directories(outside);
    {
        fs::create_symlink(outside / "log", d.file);  // dangling
        plat::Log log;
        std::string why;
        EXPECT_FALSE(log.open_file(d.file, 8000, &why));
        EXPECT_EQ(why, "it is a symbolic link, left as it is");
        log.info("a line");
        EXPECT_TRUE(fs::is_symlink(d.file));
        EXPECT_TRUE(fs::is_empty(outside)) << "nothing made outside";
        fs::remove(d.file);
    }
    {
        std::ofstream(outside / "secret") << std::string(9000, 's') << "\n";
        fs::create_symlink(outside / "secret", d.before);
        std::ofstream(d.file) << "the run before\n";
        plat::Log log;
        ASSERT_TRUE(log.open_file(d.file, 8000));
        log.info("this run");
    }
    EXPECT_FALSE(fs::is_symlink(d.before));
    EXPECT_EQ(LogDir::read(d.before), "the run before\n");
    EXPECT_EQ(fs::file_size(outside / "secret"), 9001u) << "what the link named is untouched";
}

// The run before's file that cannot be replaced (a directory in its place) is said once, and the
// run's own log is kept.
TEST(LogFile, ARunBeforeThatCannotBeKeptIsSaidOnce) {
    LogDir d;
    fs::create_directories(d.before / "inside");
    std::ofstream(d.file) << "the run before\n";
    plat::Log log;
    log.set_keep(true);
    ASSERT_TRUE(log.open_file(d.file, 8000));
    for (int i = 0; i < 2000; ++i) log.info("line " + std::to_string(i) + " of a long run");
    log.flush();
    int said = 0;
    for (const auto& l : log.lines())
        if (l.level == plat::LogLevel::Warning) {
            ++said;
            EXPECT_NE(l.text.find("cannot keep the lines before as " + d.before.string()), std::string::npos)
                << l.text;
        }
    EXPECT_EQ(said, 1) << "once, though the file was started anew many times";
    EXPECT_NE(LogDir::read(d.file).find("line 1999 of a long run\n"), std::string::npos);
    EXPECT_LE(fs::file_size(d.file), 4000u);
}

TEST(LogFile, ALongRunStaysWithinItsBound) {
    LogDir d;
    plat::Log log;
    ASSERT_TRUE(log.open_file(d.file, 8000));
    for (int i = 0; i < 2000; ++i) log.info("line " + std::to_string(i) + " of a long run");
    log.flush();
    EXPECT_LE(d.total(), 8000u);
    EXPECT_NE(LogDir::read(d.file).find("line 1999 of a long run\n"), std::string::npos);
    EXPECT_NE(LogDir::read(d.before).find("of a long run"), std::string::npos);
}

TEST(LogFile, InfoLinesAreBufferedAndAWarningOrAnErrorWritesThemOut) {
    LogDir d;
    plat::Log log;
    ASSERT_TRUE(log.open_file(d.file));
    log.info("quiet");
    EXPECT_EQ(LogDir::read(d.file), "") << "an info line waits in the buffer";
    log.warn("loud");
    std::string on_disk = LogDir::read(d.file);
    EXPECT_NE(on_disk.find("quiet"), std::string::npos);
    EXPECT_NE(on_disk.find("warning: loud"), std::string::npos);
    log.info("again");
    log.error("worse");
    EXPECT_NE(LogDir::read(d.file).find("error: worse"), std::string::npos);
    log.info("last");
    log.flush();
    EXPECT_NE(LogDir::read(d.file).find("last"), std::string::npos);
}

// On a full disk the log file opens but takes nothing: that is said once, on stderr, whether a
// warning's write meets it or only the run's end does, and the empty file is left as it is.
TEST(LogFile, AFileThatCannotBeWrittenIsSaidOnce) {
    for (const bool warned : {true, false}) {
        SCOPED_TRACE(warned ? "met by a warning" : "met at the end");
        testing_support::TempDir tmp;
        store_fixture::SmallDisk disk(tmp.path() / "disk", "64k");
        if (!disk.mounted()) GTEST_SKIP() << disk.why();
        disk.fill();
        const fs::path file = tmp.path() / "disk" / "darkchess.log";
        testing::internal::CaptureStderr();
        {
            plat::Log log;
            log.set_echo(true);
            ASSERT_TRUE(log.open_file(file, 8000));
            log.info("quiet");
            if (warned)
                for (int i = 0; i < 3; ++i) log.warn("loud " + std::to_string(i));
        }
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string said = "cannot write the log file " + file.string() + ": No space left on device";
        EXPECT_NE(err.find(said), std::string::npos) << err;
        EXPECT_EQ(err.find(said), err.rfind(said)) << "once: " << err;
        if (warned) {
            EXPECT_LT(err.find("loud 0"), err.find(said)) << "after the line that met it";
            EXPECT_NE(err.find("loud 2"), std::string::npos) << "stderr has every line still";
        }
        EXPECT_EQ(fs::file_size(file), 0u);
    }
}

// A line handed over as the lambda that makes it is made exactly when something keeps, writes,
// digests or echoes lines, and then gives what the line itself gives; it is counted either way.
TEST(LogLines, AMadeLineIsMadeOnlyWhenWantedAndCountedAlways) {
    LogDir d;
    struct Sink {
        const char* what;
        void (*set)(plat::Log&, const fs::path&);
        plat::LogLevel level = plat::LogLevel::Info;
    };
    const Sink sinks[] = {
        {"nothing", [](plat::Log&, const fs::path&) {}},
        {"kept", [](plat::Log& l, const fs::path&) { l.set_keep(true); }},
        {"digest", [](plat::Log& l, const fs::path&) { l.set_digest(true); }},
        {"file", [](plat::Log& l, const fs::path& f) { ASSERT_TRUE(l.open_file(f)); }},
        {"echo of an info line", [](plat::Log& l, const fs::path&) { l.set_echo(true); }},
        {"echo of a warning", [](plat::Log& l, const fs::path&) { l.set_echo(true); },
         plat::LogLevel::Warning},
    };
    for (const Sink& sink : sinks) {
        const bool wanted =
            std::string_view(sink.what) != "nothing" && std::string_view(sink.what) != "echo of an info line";
        plat::Log made, plain;
        for (plat::Log* l : {&made, &plain}) {
            l->set_keep(false);
            sink.set(*l, d.path / (std::string(l == &made ? "made" : "plain") + ".log"));
        }
        int calls = 0;
        made.write(sink.level, [&] {
            ++calls;
            return "line " + std::to_string(calls);
        });
        plain.write(sink.level, "line 1");
        made.flush();
        plain.flush();
        EXPECT_EQ(made.wanted(sink.level), wanted) << sink.what;
        EXPECT_EQ(calls, wanted ? 1 : 0) << sink.what;
        EXPECT_EQ(made.count(), 1u) << sink.what;
        EXPECT_EQ(made.digest(), plain.digest()) << sink.what;
        ASSERT_EQ(made.lines().size(), plain.lines().size()) << sink.what;
        if (!made.lines().empty()) {
            EXPECT_EQ(made.lines()[0].text, "line 1");
        }
        if (std::string_view(sink.what) == "file") {
            EXPECT_NE(LogDir::read(d.path / "made.log").find(" line 1\n"), std::string::npos);
        }
    }
}

}  // namespace
