#pragma once
// Sprites drawn by code, as the game's looks describe them: discs bearing a character, and the
// face-down back.

#include "platform/ui/looks.h"

struct SDL_Surface;

namespace plat::sdl {

class Fonts;

// The sprite as a d x d surface (ARGB, straight alpha), or null for a blank one.
SDL_Surface* make_sprite(const SpriteLook& look, int d, Fonts& fonts);

}  // namespace plat::sdl
