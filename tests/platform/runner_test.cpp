// The scenario runner: checks, cursors, errors and exit codes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/registry.h"

#include "app/script/runner.h"

namespace {

// Runs scenario text through the script runner inside the test process and reads back what it
// leaves: the totals, the output stream where failed checks are printed, and the error stream
// where broken files are reported. Tests of syntax and messages go through Scenario with the
// default options. Cursors and scripted draws need known events, so echo_options installs a small
// scene whose operations produce them. Exit codes belong to a whole run, so the last test writes
// real files.
struct Scenario {
    std::ostringstream out, err;
    script::Totals totals;
    void text(const std::string& body) {
        script::run_text("t.scn", body, script::default_options(out, err), totals);
    }
};

TEST(RunnerTest, PassingChecksCount) {
    Scenario r;
    // With the C++ escapes gone, the stored text is x, a quoted y and one backslash. The third
    // check names a key that nothing stored, and it passes because such a key reads as 0.
    r.text(
        "store a 5\nexpect key a 5\nstore t \"x \\\"y\\\" \\\\\"\nexpect key t \"x \\\"y\\\" \\\\\"\nexpect "
        "key none 0\n");
    EXPECT_EQ(r.totals.passed, 3);
    EXPECT_EQ(r.totals.failed, 0);
    EXPECT_EQ(r.totals.errors, 0) << r.err.str();
}

TEST(RunnerTest, AFailedCheckPrintsFileLineExpectedAndGot) {
    Scenario r;
    r.text("store a 5\n\n# comment\nexpect key a 6\n");
    EXPECT_EQ(r.totals.failed, 1);
    EXPECT_EQ(r.out.str(), "FAIL t.scn:4: expected key a 6, got 5\n");
}

// "\n" in a text is a line break, told apart from a backslash before an n, and written back as "\n".
TEST(RunnerTest, ATextHoldsLineBreaks) {
    Scenario r;
    r.text("store t \"a\\nb\"\nexpect key t \"a\\nb\"\nexpect key t \"a\\\\nb\"\n");
    EXPECT_EQ(r.totals.passed, 1);
    EXPECT_EQ(r.out.str(), "FAIL t.scn:3: expected key t \"a\\\\nb\", got \"a\\nb\"\n");
}

TEST(RunnerTest, MalformedFilesStopWithFileAndLine) {
    const char* cases[][2] = {
        {"store a 1\nfrobnicate\n", "t.scn:2:"},
        {"store a x\n", "t.scn:1:"},
        {"expect key a\n", "t.scn:1:"},
        {"store t \"open\n", "t.scn:1:"},
        {"board 1 2 3\n", "t.scn:1:"},
        {"scene nowhere\n", "t.scn:1:"},
        {"call No_Such_Operation\n", "t.scn:1:"},
        {"scene game\nclick no_such_button\n", "t.scn:2:"},
        {"field No_Such_Field 1\n", "t.scn:1:"},
        {"wait soon\n", "t.scn:1:"},
    };
    for (auto& c : cases) {
        Scenario r;
        r.text(c[0]);
        EXPECT_EQ(r.totals.errors, 1) << c[0];
        EXPECT_NE(r.err.str().find(c[1]), std::string::npos) << c[0] << " -> " << r.err.str();
    }
}

TEST(RunnerTest, SyntaxIsCheckedBeforeAnythingRuns) {
    Scenario r;
    r.text("expect key a 1\nbogus line\n");
    EXPECT_EQ(r.totals.failed, 0) << "no check ran";
    EXPECT_EQ(r.totals.errors, 1);
}

// A tiny scene whose operations log, play, trigger and draw, to drive the runner's streams.
struct Echo : plat::Behaviour {
    static constexpr std::string_view kClass = "Echo";
    Echo() : Behaviour(kClass) {}
    int source = -1;
    void on_created() override { source = engine().audio().create_source("Ding", 1, 1, false); }
    void Say() {
        log().info("first line");
        log().info("second line");
        engine().audio().play(source);
        engine().audio().stop(source);
        find("door").trigger("Start");
    }
    // The upper bound is left out: range(0, 3) gives 0, 1 or 2.
    void Draw() { store().set_int("drawn", random().range(0, 3)); }
    plat::Routine Later() {
        co_await plat::wait(0.5);
        log().info("later");
    }
};

script::Options echo_options(std::ostream& out, std::ostream& err) {
    // The engine is handed the registry's address, so the registry is static and outlives the
    // engines set up with these options.
    static const plat::Registry reg = [] {
        plat::Registry r;
        r.set_default_class("Echo");
        r.op<Echo>("Say", &Echo::Say);
        r.op<Echo>("Draw", &Echo::Draw);
        r.op<Echo>("Later", &Echo::Later);
        return r;
    }();
    script::Options o = script::default_options(out, err);
    o.install = [](plat::Engine& e) {
        e.set_registry(&reg);
        plat::SceneDef s{"menu", {}, {{"", [](plat::Engine&) { return std::make_unique<Echo>(); }}}};
        s.objects.push_back({.name = "door", .animator = true});
        e.add_scene(s);
    };
    o.scene_name = [](const plat::Engine&, const std::string& w) { return w; };
    return o;
}

TEST(RunnerTest, StreamsSearchForwardFromTheirCursors) {
    std::ostringstream out, err;
    script::Totals totals;
    script::run_text("e.scn",
                     "scene menu\ncall Say\n"
                     "expect log \"first line\"\nexpect log-contains \"second\"\n"
                     "expect log \"first line\"\n"  // fails: the cursor is past it
                     "expect no-log \"first\"\n"
                     "expect sound \"Ding\"\nexpect stopped \"Ding\"\nexpect sound \"Ding\"\n"
                     "expect trigger door \"Start\"\n"
                     "call Later\nwait 0.48\nexpect no-log \"later\"\nwait 0.02\nexpect log \"later\"\n",
                     echo_options(out, err), totals);
    EXPECT_EQ(totals.errors, 0) << err.str();
    EXPECT_EQ(totals.failed, 2) << out.str();
    EXPECT_EQ(totals.passed, 8) << out.str();
    EXPECT_NE(out.str().find("e.scn:5: expected log line \"first line\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("e.scn:9: expected sound \"Ding\""), std::string::npos) << out.str();
}

TEST(RunnerTest, ScriptedDrawsAndTheirBounds) {
    std::ostringstream out, err;
    script::Totals totals;
    script::run_text("d.scn", "scene menu\ndraws 2\ncall Draw\nexpect key drawn 2\n", echo_options(out, err),
                     totals);
    EXPECT_EQ(totals.passed, 1);
    EXPECT_EQ(totals.errors, 0) << err.str();
    std::ostringstream out2, err2;
    script::Totals bad;
    script::run_text("d.scn", "scene menu\ndraws 3\ncall Draw\n", echo_options(out2, err2), bad);
    EXPECT_EQ(bad.errors, 1);
    EXPECT_NE(err2.str().find("d.scn:3:"), std::string::npos) << err2.str();
    EXPECT_NE(err2.str().find("[0, 2]"), std::string::npos) << err2.str();
}

std::string write(const std::filesystem::path& p, const std::string& body) {
    std::ofstream(p) << body;
    return p.string();
}

TEST(RunnerTest, ExitCodesAndClosingLine) {
    char tmpl[] = "/tmp/darkchess-runner-XXXXXX";
    std::filesystem::path dir = mkdtemp(tmpl);
    std::string pass = write(dir / "pass.scn", "store a 1\nexpect key a 1\n");
    std::string failing = write(dir / "fail.scn", "expect key a 1\n");
    std::string bad = write(dir / "bad.scn", "expect\n");
    // The exit code is 0 when every check passes, 1 when one fails and 2 when a file is malformed,
    // which outranks a failed check. In the third case the file after the malformed one still runs
    // and is counted.
    struct {
        std::vector<std::string> files;
        int code;
        const char* closing;
    } cases[] = {
        {{pass}, 0, "1 passed, 0 failed\n"},
        {{pass, failing}, 1, "1 passed, 1 failed\n"},
        {{pass, bad, failing}, 2, "1 passed, 1 failed\n"},
    };
    for (auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(script::run_files(c.files, script::default_options(out, err)), c.code);
        const std::string o = out.str();
        // The length is compared first because the unsigned subtraction would wrap on a shorter
        // output and make substr throw.
        EXPECT_TRUE(o.size() >= std::strlen(c.closing) &&
                    o.substr(o.size() - std::strlen(c.closing)) == c.closing)
            << o;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
