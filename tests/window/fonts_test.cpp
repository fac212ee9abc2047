// Finding the font: a face with the characters the game tells (its pieces') through fontconfig, or
// a clear word of what to install.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/backends/sdl/fonts.h"
#include "scenes/scenes.h"

namespace {

TEST(Fonts, AChineseFaceIsFoundAndWithoutOneTheMessageSaysWhatToInstall) {
    const plat::Looks looks = game::looks();
    const std::u32string& needed = looks.characters;
    for (const plat::SpriteLook& s : looks.sprites) {
        if (s.kind == plat::SpriteLook::Kind::Glyph) {
            EXPECT_NE(needed.find(s.glyph), std::u32string::npos)
                << s.name << "'s character is told to the font";
        }
    }
    std::string warning;
    const plat::sdl::FontFile found = plat::sdl::find_font(needed, &warning);
    EXPECT_TRUE(found.complete) << "the build's setup installs fonts-wqy-microhei: " << warning;
    EXPECT_TRUE(warning.empty()) << warning;

    // A fontconfig that knows no fonts at all.
    const auto conf =
        std::filesystem::temp_directory_path() / ("darkchess-fonts-" + std::to_string(::getpid()) + ".conf");
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const char* old = std::getenv("FONTCONFIG_FILE");
    const std::string saved = old ? old : "";
    ::setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    warning.clear();
    const plat::sdl::FontFile none = plat::sdl::find_font(needed, &warning);
    if (old)
        ::setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    else
        ::unsetenv("FONTCONFIG_FILE");
    std::filesystem::remove(conf);
    EXPECT_FALSE(none.complete);
    EXPECT_NE(warning.find("no font with Chinese characters"), std::string::npos) << warning;
    EXPECT_NE(warning.find("apt-get install fonts-wqy-microhei"), std::string::npos) << warning;
}

// The characters told are the ones asked of a face: one that no face has (a private-use code point)
// turns every face down, and the nearest is drawn with, said so.
TEST(Fonts, AFaceWithoutACharacterItIsToldIsRefused) {
    std::string warning;
    const plat::sdl::FontFile nearest =
        plat::sdl::find_font(game::looks().characters + U'\U0010FFFD', &warning);
    EXPECT_FALSE(nearest.complete);
    EXPECT_FALSE(nearest.path.empty()) << "the nearest face is still drawn with";
    EXPECT_NE(warning.find("drawing with " + nearest.path), std::string::npos) << warning;
}

}  // namespace
