// Finding the font: a face with the pieces' characters through fontconfig, or a clear word of
// what to install.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/backends/sdl/fonts.h"

namespace {

TEST(Fonts, AChineseFaceIsFoundAndWithoutOneTheMessageSaysWhatToInstall) {
    std::string warning;
    const plat::sdl::FontFile found = plat::sdl::find_font(&warning);
    EXPECT_TRUE(found.cjk) << "the build's setup installs fonts-wqy-microhei: " << warning;
    EXPECT_TRUE(warning.empty()) << warning;

    // A fontconfig that knows no fonts at all.
    const auto conf =
        std::filesystem::temp_directory_path() / ("darkchess-fonts-" + std::to_string(::getpid()) + ".conf");
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const char* old = std::getenv("FONTCONFIG_FILE");
    const std::string saved = old ? old : "";
    ::setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    warning.clear();
    const plat::sdl::FontFile none = plat::sdl::find_font(&warning);
    if (old)
        ::setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    else
        ::unsetenv("FONTCONFIG_FILE");
    std::filesystem::remove(conf);
    EXPECT_FALSE(none.cjk);
    EXPECT_NE(warning.find("no font with Chinese characters"), std::string::npos) << warning;
    EXPECT_NE(warning.find("apt-get install fonts-wqy-microhei"), std::string::npos) << warning;
}

}  // namespace
