#pragma once
// The board's sprites, drawn by code: discs with the pieces' characters and the face-down back.
//   "B1".."B7"   black 將 士 象 車 馬 包 卒
//   "R9".."R15"  red   帥 仕 相 俥 傌 炮 兵
//   "BackOff"    the face-down back
//   "08"         the empty square: nothing

#include <string_view>

struct SDL_Surface;

namespace plat::sdl {

class Fonts;

// Whether `name` is one of the sprites above ("08" included).
bool is_sprite(std::string_view name);

// The sprite as a d x d surface (ARGB, straight alpha), or null for "08" and unknown names.
SDL_Surface* make_sprite(std::string_view name, int d, Fonts& fonts);

}  // namespace plat::sdl
