// The install: the game, its desktop entry and its icon in the XDG places under a prefix, and the
// installed game running from any directory.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

int run(const std::string& cmd) {
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(Install, APrefixGetsTheGameItsDesktopEntryAndItsIcon) {
    const fs::path root = fs::temp_directory_path() / ("darkchess-install-" + std::to_string(::getpid()));
    const fs::path prefix = root / "pre fix";
    fs::remove_all(root);
    fs::create_directories(root / "elsewhere");
    ASSERT_EQ(run("'" DARKCHESS_CMAKE "' --install '" DARKCHESS_BUILD_DIR "' --prefix '" + prefix.string() +
                  "' >'" + (root / "install.txt").string() + "' 2>&1"),
              0);

    const fs::path game = prefix / "bin/darkchess";
    ASSERT_TRUE(fs::exists(game));
    EXPECT_NE(fs::status(game).permissions() & fs::perms::owner_exec, fs::perms::none);

    const fs::path entry = prefix / "share/applications/darkchess.desktop";
    std::ifstream in(entry);
    ASSERT_TRUE(in) << entry;
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "[Desktop Entry]");
    std::map<std::string, std::string> keys;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << "not a key: " << line;
        EXPECT_TRUE(keys.emplace(line.substr(0, eq), line.substr(eq + 1)).second) << "twice: " << line;
    }
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_FALSE(keys["Name"].empty());
    EXPECT_EQ(keys["Exec"], "\"" + game.string() + "\"");
    EXPECT_EQ(keys["Icon"], "darkchess");
    EXPECT_EQ(keys["Terminal"], "false");
    EXPECT_EQ(keys["Categories"], "Game;BoardGame;");
    if (run("command -v desktop-file-validate >/dev/null") == 0) {
        EXPECT_EQ(run("desktop-file-validate '" + entry.string() + "'"), 0);
    }

    const fs::path icon = prefix / "share/icons/hicolor/256x256/apps/darkchess.png";
    SDL_Surface* s = IMG_Load(icon.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 256);
    EXPECT_EQ(s->h, 256);
    auto alpha = [s](int x, int y) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(
            *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4),
            s->format, &r, &g, &b, &a);
        return a;
    };
    ASSERT_EQ(s->format->BytesPerPixel, 4);
    EXPECT_EQ(alpha(2, 2), 0) << "a disc: the corners are clear";
    EXPECT_EQ(alpha(128, 128), 255);
    SDL_FreeSurface(s);

    // Nothing is read from the working directory: the game draws its picture from anywhere.
    EXPECT_EQ(run("cd '" + (root / "elsewhere").string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" +
                  game.string() + "' --screenshot shot.png --scene game >/dev/null 2>&1"),
              0);
    EXPECT_TRUE(fs::exists(root / "elsewhere/shot.png"));
    fs::remove_all(root);
}

// Every file under `root`, by its path.
std::set<std::string> files_under(const fs::path& root) {
    std::set<std::string> out;
    for (const auto& f : fs::recursive_directory_iterator(root))
        if (!f.is_directory()) out.insert(f.path().string());
    return out;
}

// `word` as one word of a shell line, whatever it holds.
std::string shell_word(const std::string& word) {
    std::string out = "'";
    for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The program an Exec value names, read back as a desktop's launcher reads the entry: the
// value's escapes first, then the quoting of one argument, then `%%`. Empty when it is not one
// quoted argument.
std::string exec_program(const std::string& value) {
    std::string unescaped;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            unescaped += value[i];
            continue;
        }
        const char c = value[++i];
        unescaped += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    if (unescaped.size() < 2 || unescaped.front() != '"' || unescaped.back() != '"') return {};
    std::string out;
    for (size_t i = 1; i + 1 < unescaped.size(); ++i) {
        char c = unescaped[i];
        if (c == '\\') {
            c = unescaped[++i];
            if (c != '"' && c != '`' && c != '$' && c != '\\') return {};
        } else if (c == '"' || c == '`' || c == '$') {
            return {};  // must have been escaped
        } else if (c == '%') {
            if (unescaped[++i] != '%') return {};
        }
        out += c;
    }
    return out;
}

// `make install` and `make uninstall` take the prefix as it is given: a space, a `$`, a backtick,
// a quote or a `%` is neither expanded by make or the shell nor breaks the recipe, the desktop
// entry's Exec names the installed game, and the uninstall removes the three files and nothing
// else, neither what the prefix's words name apart ("pre", "./fix/...") nor what a command in it
// would have made. A backslash (a path separator to CMake) is refused, with nothing installed.
TEST(Install, MakeInstallAndUninstallTakeThePrefixAsItIsGiven) {
    if (run("command -v make >/dev/null") != 0) GTEST_SKIP() << "no make";
    const struct {
        const char* prefix;  // under the test's directory
        bool taken;
    } cases[] = {
        {"pre fix", true},
        {"a $HOME $(touch made-by-make) b", true},
        {"x `touch made-by-the-shell` y", true},
        {"q\"uote\"d", true},
        {"100%d %F", true},
        {"it's; #no comment", true},
        {"back\\slash", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        const fs::path root = fs::temp_directory_path() / ("darkchess-make-" + std::to_string(::getpid()));
        const fs::path prefix = root / c.prefix;
        fs::remove_all(root);
        fs::create_directories(root / "fix/bin");
        std::ofstream(root / "pre") << "not the game's";
        std::ofstream(root / "fix/bin/darkchess") << "not the game's either";
        // Run from `root`, where the words of the prefix would name those files; the build is taken
        // as it stands (-o build).
        const std::string make =
            "cd '" + root.string() + "' && make -s -f '" DARKCHESS_SOURCE_DIR "/Makefile' -o build";
        const std::string args = " BUILD='" DARKCHESS_BUILD_DIR "' PREFIX=" + shell_word(prefix.string()) +
                                 " >'" + (root / "make.txt").string() + "' 2>&1";
        const std::set<std::string> untouched = files_under(root);
        const int installed = run(make + " install" + args);
        // What make said, its lines joined (CMake wraps its messages).
        std::ifstream said(root / "make.txt");
        std::string out;
        for (std::string word; said >> word;) out += word + " ";
        if (!c.taken) {
            EXPECT_NE(installed, 0);
            EXPECT_NE(
                out.find("holds a backslash, which CMake takes for a path separator; nothing installed"),
                std::string::npos)
                << out;
            std::set<std::string> after = files_under(root);
            after.erase((root / "make.txt").string());
            EXPECT_EQ(after, untouched);
            fs::remove_all(root);
            continue;
        }
        ASSERT_EQ(installed, 0) << out;
        const fs::path desktop = prefix / "share/applications/darkchess.desktop";
        const std::set<std::string> game = {
            (prefix / "bin/darkchess").string(), desktop.string(),
            (prefix / "share/icons/hicolor/256x256/apps/darkchess.png").string()};
        for (const std::string& f : game) EXPECT_TRUE(fs::exists(f)) << f;
        std::ifstream entry(desktop);
        std::string exec;
        for (std::string line; std::getline(entry, line);)
            if (line.rfind("Exec=", 0) == 0) exec = line.substr(5);
        EXPECT_EQ(exec_program(exec), (prefix / "bin/darkchess").string()) << exec;
        if (run("command -v desktop-file-validate >/dev/null") == 0) {
            EXPECT_EQ(run("desktop-file-validate " + shell_word(desktop.string())), 0);
        }
        std::set<std::string> before = files_under(root);
        ASSERT_EQ(run(make + " uninstall" + args), 0) << std::ifstream(root / "make.txt").rdbuf();
        std::set<std::string> gone;
        for (const std::string& f : before)
            if (!fs::exists(f)) gone.insert(f);
        EXPECT_EQ(gone, game);
        for (const char* made : {"made-by-make", "made-by-the-shell"})
            EXPECT_FALSE(fs::exists(root / made)) << made;
        fs::remove_all(root);
    }
}

}  // namespace
