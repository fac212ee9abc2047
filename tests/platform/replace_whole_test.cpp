// A file replaced whole (files::replace_whole), as the pictures, the window's place and the store's
// fresh file are: made beside the target for this call alone, never through a link nor by opening
// what had the name, renamed over the target only while the target and the new name are what the
// writer expects; a failure, or a kill, leaves the older file as it was, with the real cause said.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/services/files.h"
#include "tests/platform/store_fixture.h"
#include "tests/platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;
namespace files = plat::files;
using Failed = files::Replaced::Failed;
using testing_support::TempDir;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What `p` holds, or its size where that is more than a line.
std::string held(const fs::path& p) {
    const std::string s = slurp(p);
    return s.size() < 80 ? s : std::to_string(s.size()) + " bytes";
}

// The names in `dir`.
std::set<std::string> names_in(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

// Writes `text` through the descriptor, or by the new file's name where it has one (as SQLite does).
files::WriteNew writing(const std::string& text, bool by_name) {
    return [text, by_name](const files::NewFile& f) -> std::string {
        if (!by_name) return files::write_all(f.fd, text.data(), text.size()) ? "" : std::strerror(errno);
        if (f.name.empty()) return "no name to write by";
        const int fd = ::open(f.name.c_str(), O_WRONLY | O_CLOEXEC);
        const bool written = fd >= 0 && files::write_all(fd, text.data(), text.size());
        const std::string why = written ? "" : std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return why;
    };
}

// Each case is written both ways: through the descriptor (an unnamed file until it is whole) and by
// the new file's name.
TEST(ReplaceWhole, WhatStandsAtEitherNameIsReplacedNeverFollowedNorOpened) {
    const bool root = ::geteuid() == 0;
    const struct {
        const char* name;
        std::function<void(const fs::path& target, const fs::path& temp, const fs::path& outside)> before;
        std::string was;  // what had the new file's name
        files::Rename rename = files::Rename::Checked;
        bool expect_older = false;  // the caller names the older file as the one expected there
    } cases[] = {
        {"nothing at the target", [](auto&, auto&, auto&) {}, ""},
        {"nothing at the target, never replacing", [](auto&, auto&, auto&) {}, "", files::Rename::NoReplace},
        {"an older file", [](const fs::path& t, auto&, auto&) { std::ofstream(t) << "older\n"; }, ""},
        {"the older file the caller expects",
         [](const fs::path& t, auto&, auto&) { std::ofstream(t) << "older\n"; }, "", files::Rename::Checked,
         true},
        {"a link at the target",
         [](const fs::path& t, auto&, const fs::path& o) { fs::create_symlink(o, t); }, ""},
        {"a FIFO at the target",
         [](const fs::path& t, auto&, auto&) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); }, ""},
        {"a link at the new name",
         [](auto&, const fs::path& n, const fs::path& o) { fs::create_symlink(o, n); }, "a symbolic link"},
        {"a FIFO at the new name",
         [](auto&, const fs::path& n, auto&) { ASSERT_EQ(::mkfifo(n.c_str(), 0600), 0); }, "a FIFO"},
        {"another user's file at the new name",
         [](auto&, const fs::path& n, auto&) {
             std::ofstream(n) << "theirs\n";
             ASSERT_EQ(::chown(n.c_str(), 65534, 65534), 0);
         },
         "another user's file (uid 65534)"},
    };
    for (const auto& c : cases) {
        if (!root && c.was.find("another user") == 0) continue;  // needs root to give a file away
        for (const bool by_name : {false, true}) {
            SCOPED_TRACE(std::string(c.name) +
                         (by_name ? ", written by its name" : ", written through its fd"));
            TempDir t;
            const fs::path target = t.path() / "file", temp = t.path() / "file.new",
                           outside = t.path() / "outside";
            std::ofstream(outside) << "outside\n";
            c.before(target, temp, outside);
            files::Replace how{.temp = temp, .by_name = by_name, .rename = c.rename};
            if (c.expect_older) how.expect = files::regular_file_id(target);
            const files::Replaced r = files::replace_whole(target, how, writing("new\n", by_name));
            ASSERT_TRUE(r.ok()) << r.why;
            EXPECT_EQ(r.was, c.was);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
            EXPECT_EQ(slurp(target), "new\n");
            EXPECT_EQ(files::regular_file_id(target), r.id);
            EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(slurp(outside), "outside\n") << "nothing written through a link";
            EXPECT_EQ(names_in(t.path()), (std::set<std::string>{"file", "outside"}));
        }
    }
}

// A failure at any step leaves what stood at the target as it was, the new file removed, and says
// its cause.
TEST(ReplaceWhole, AFailureLeavesTheOlderFileAsItWasAndSaysItsCause) {
    const struct {
        const char* name;
        Failed failed;
        std::string why;  // "%t": the target, "%n": the new file's name
        // Done before the call, and (as another process would) while the new file is written.
        std::function<void(const fs::path& target, const fs::path& temp)> before = [](auto&, auto&) {};
        std::function<void(const fs::path& target, const fs::path& temp)> meanwhile = [](auto&, auto&) {};
        std::function<std::string()> writer_says = [] { return std::string(); };
        std::string stays = "older\n";  // at the target after it
        bool full_disk = false;
        files::Rename rename = files::Rename::Checked;
    } cases[] = {
        {.name = "the writer fails",
         .failed = Failed::Write,
         .why = "the writer's reason",
         .writer_says = [] { return std::string("the writer's reason"); }},
        {.name = "a full disk", .failed = Failed::Write, .why = "No space left on device", .full_disk = true},
        {.name = "the directory is gone",
         .failed = Failed::Write,
         .why = "No such file or directory",
         .before = [](const fs::path& t, auto&) { fs::remove_all(t.parent_path()); },
         .stays = ""},
        {.name = "the target swapped for another file",
         .failed = Failed::Taken,
         .why = "another file was put at %t meanwhile",
         .meanwhile =
             [](const fs::path& t, auto&) {
                 const fs::path theirs = t.parent_path() / "theirs";
                 std::ofstream(theirs) << "theirs\n";
                 fs::rename(theirs, t);
             },
         .stays = "theirs\n"},
        {.name = "the target removed",
         .failed = Failed::Taken,
         .why = "%t was removed meanwhile",
         .meanwhile = [](const fs::path& t, auto&) { fs::remove(t); },
         .stays = ""},
        {.name = "the target taken, never replacing",
         .failed = Failed::Taken,
         .why = "another file was put at %t meanwhile",
         .rename = files::Rename::NoReplace},
        {.name = "a directory at the target",
         .failed = Failed::Rename,
         .why = "Is a directory",
         .before =
             [](const fs::path& t, auto&) {
                 fs::remove(t);
                 fs::create_directory(t);
                 std::ofstream(t / "inside") << "older\n";
             },
         .stays = ""},
    };
    for (const auto& c : cases) {
        for (const bool by_name : {false, true}) {
            SCOPED_TRACE(std::string(c.name) +
                         (by_name ? ", written by its name" : ", written through its fd"));
            TempDir t;
            const fs::path dir = t.path() / "dir";
            std::unique_ptr<store_fixture::SmallDisk> disk;
            if (c.full_disk) {
                disk = std::make_unique<store_fixture::SmallDisk>(dir, "64k");
                if (!disk->mounted()) {
                    std::cout << "skipped: " << disk->why() << "\n";
                    continue;
                }
            }
            fs::create_directories(dir);
            const fs::path target = dir / "file", temp = dir / "file.new";
            std::ofstream(target) << "older\n";
            if (disk) disk->fill();
            const std::set<std::string> before_names = names_in(dir);
            c.before(target, temp);
            const files::WriteNew text = writing(std::string(16 * 1024, 'x'), by_name);
            const files::Replaced r = files::replace_whole(
                target, {.temp = temp, .by_name = by_name, .rename = c.rename}, [&](const files::NewFile& f) {
                    std::string why = text(f);
                    c.meanwhile(target, temp);
                    return why.empty() ? c.writer_says() : why;
                });
            std::string why = c.why;
            if (const size_t at = why.find("%t"); at != std::string::npos)
                why.replace(at, 2, target.string());
            EXPECT_EQ(r.failed, c.failed);
            EXPECT_EQ(r.why, why);
            if (!fs::exists(dir)) continue;
            if (!c.stays.empty()) {
                EXPECT_EQ(held(target), c.stays);
            }
            if (c.stays == "older\n") {
                EXPECT_EQ(names_in(dir), before_names) << "the new file removed";
            }
            EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << "the new file removed";
        }
    }
}

// Another process put a link at the new file's name while it was written: it never becomes the
// target, and the older file stays.
TEST(ReplaceWhole, ANewNameSwappedWhileItIsWrittenNeverTakesTheTarget) {
    TempDir t;
    const fs::path target = t.path() / "file", temp = t.path() / "file.new", outside = t.path() / "outside";
    std::ofstream(target) << "older\n";
    const files::WriteNew text = writing("new\n", true);
    const files::Replaced r =
        files::replace_whole(target, {.temp = temp, .by_name = true}, [&](const files::NewFile& f) {
            const std::string why = text(f);
            fs::create_symlink(outside, t.path() / "link");
            fs::rename(t.path() / "link", temp);
            return why;
        });
    EXPECT_EQ(r.failed, Failed::Taken);
    EXPECT_EQ(r.why, temp.string() + " was replaced meanwhile");
    EXPECT_EQ(slurp(target), "older\n");
    EXPECT_TRUE(fs::is_symlink(temp)) << "another's link is left as it is";
    EXPECT_FALSE(fs::exists(outside));
}

// The two halves with a step of the writer's between them, as the store's repair takes it (the
// older file given a second name, or renamed aside): the new file takes the target only while the
// target is what the writer expects, and is left held at its own name where it cannot, for the
// writer to remove or keep. One made and flushed before, not held, is put in place alike.
TEST(ReplaceWhole, ItsTwoHalvesPutTheNewFileInPlaceOnlyOverWhatTheWriterExpects) {
    const struct {
        const char* name;
        // The writer's step, between the halves: what it expects at the target, and how it renames.
        std::function<files::FileId(const fs::path& target, const fs::path& aside)> step;
        files::Rename rename;
        std::string why;   // "" where it is put in place; "%t": the target
        bool held = true;  // the new file held open from the first half
    } cases[] = {
        {"the older file given a second name",
         [](const fs::path& t, const fs::path& a) {
             fs::create_hard_link(t, a);
             return files::regular_file_id(a);
         },
         files::Rename::Checked, ""},
        {"the older file renamed aside",
         [](const fs::path& t, const fs::path& a) {
             fs::rename(t, a);
             return files::FileId{};
         },
         files::Rename::NoReplace, ""},
        {"the older file renamed aside, the new file made by an earlier call",
         [](const fs::path& t, const fs::path& a) {
             fs::rename(t, a);
             return files::FileId{};
         },
         files::Rename::NoReplace, "", false},
        {"another file put at the target after the second name",
         [](const fs::path& t, const fs::path& a) {
             fs::create_hard_link(t, a);
             fs::remove(t);
             std::ofstream(t) << "theirs\n";
             return files::regular_file_id(a);
         },
         files::Rename::Checked, "another file was put at %t meanwhile"},
        {"another file put at the target once it was renamed aside",
         [](const fs::path& t, const fs::path& a) {
             fs::rename(t, a);
             std::ofstream(t) << "theirs\n";
             return files::FileId{};
         },
         files::Rename::NoReplace, "another file was put at %t meanwhile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir t;
        const fs::path target = t.path() / "file", temp = t.path() / "file.new", aside = t.path() / "aside";
        std::ofstream(target) << "older\n";
        files::NewFile made;
        const files::Replaced written =
            files::write_new_file({.temp = temp, .by_name = true}, writing("new\n", true), made);
        ASSERT_TRUE(written.ok()) << written.why;
        EXPECT_GE(made.fd, 0);
        EXPECT_EQ(made.name, temp);
        EXPECT_EQ(files::regular_file_id(temp), made.id);
        if (!c.held) {
            ::close(made.fd);
            made = {.name = temp, .id = files::regular_file_id(temp)};
        }
        const files::FileId expect = c.step(target, aside);
        const files::Replaced r = files::put_in_place(made, target, c.rename, expect);
        EXPECT_EQ(slurp(aside), "older\n");
        if (c.why.empty()) {
            ASSERT_TRUE(r.ok()) << r.why;
            EXPECT_EQ(slurp(target), "new\n");
            EXPECT_EQ(files::regular_file_id(target), r.id);
            EXPECT_EQ(made.fd, -1) << "closed once in place";
            EXPECT_EQ(names_in(t.path()), (std::set<std::string>{"aside", "file"}));
            continue;
        }
        std::string why = c.why;
        why.replace(why.find("%t"), 2, target.string());
        EXPECT_EQ(r.failed, Failed::Taken);
        EXPECT_EQ(r.why, why);
        EXPECT_EQ(slurp(target), "theirs\n");
        EXPECT_GE(made.fd, 0) << "held for the writer";
        EXPECT_EQ(slurp(temp), "new\n") << "left at its name for the writer";
        files::discard(made);
        EXPECT_EQ(made.fd, -1);
        EXPECT_EQ(names_in(t.path()), (std::set<std::string>{"aside", "file"}));
    }
}

// A kill while the new file is written leaves the older file whole; written through its
// descriptor, the new file has no name and leaves nothing; written by its name, the name is left,
// and the next call removes it.
TEST(ReplaceWhole, AKillWhileItWritesLeavesTheOlderFileWhole) {
    for (const bool by_name : {false, true}) {
        SCOPED_TRACE(by_name ? "written by its name" : "written through its fd");
        TempDir t;
        const fs::path target = t.path() / "file", temp = t.path() / "file.new";
        std::ofstream(target) << "older\n";
        const pid_t child = ::fork();
        if (child == 0) {
            const files::WriteNew half = writing("half a fi", by_name);
            files::replace_whole(target, {.temp = temp, .by_name = by_name}, [&](const files::NewFile& f) {
                half(f);
                ::raise(SIGKILL);
                return std::string();
            });
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(slurp(target), "older\n");
        EXPECT_EQ(names_in(t.path()).size(), by_name ? 2u : 1u);
        const files::Replaced r =
            files::replace_whole(target, {.temp = temp, .by_name = by_name}, writing("new\n", by_name));
        ASSERT_TRUE(r.ok()) << r.why;
        EXPECT_EQ(slurp(target), "new\n");
        EXPECT_EQ(names_in(t.path()), std::set<std::string>{"file"});
    }
}

}  // namespace
