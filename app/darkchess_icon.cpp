// darkchess-icon: draws the game's icon, the red general's disc as the board shows it, into a PNG
// of 256 x 256 pixels. Run at build time; the install puts the picture in the icon theme.
#include <SDL.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>
#include <string>

#include "app/cli_checks.h"
#include "core/pieces.h"
#include "platform/backends/sdl/fonts.h"
#include "platform/backends/sdl/png_file.h"
#include "platform/backends/sdl/sprites.h"
#include "platform/services/log.h"
#include "scenes/scenes.h"

int main(int argc, char** argv) {
    CLI::App app{"Draws darkchess's icon, the red general's disc, into a PNG of 256 x 256 pixels."};
    std::string file;
    app.add_option("FILE", file, "the PNG to write");
    // Asked for after the arguments not expected, which say more of a mistyped command line.
    app.callback([&] {
        if (file.empty()) throw CLI::RequiredError("FILE");
    });
    if (const std::optional<int> status = cli::parse(app, argc, argv)) return *status;
    constexpr int kSize = 256;
    plat::Log log;
    const plat::Looks looks = game::looks();
    const auto fonts = plat::sdl::open_fonts(log, looks.characters);
    const plat::SpriteLook* general = looks.sprite(dc::face_sprite(dc::code_of(dc::Red, dc::Jiang)));
    SDL_Surface* icon = general ? plat::sdl::make_sprite(*general, kSize, *fonts) : nullptr;
    // Written as the game's pictures are: a full disk leaves no empty icon for the install to take.
    const std::string said =
        icon ? plat::sdl::write_png_file(icon, file, log) : plat::sdl::cannot_write(file, SDL_GetError());
    if (!said.empty()) std::fprintf(stderr, "darkchess-icon: %s\n", said.c_str());
    if (icon) SDL_FreeSurface(icon);
    return said.empty() ? 0 : 1;
}
