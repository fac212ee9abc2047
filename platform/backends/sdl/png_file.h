#pragma once
// A picture written as a PNG file, as every program of the game writes one: a regular file is
// replaced whole or left as it was, a device or a FIFO is written in place, and a failure is said
// "cannot write FILE: reason".

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace plat {
class Log;
}

namespace plat::sdl {

// "cannot write FILE: why".
std::string cannot_write(const std::filesystem::path& file, const std::string& why);

// Writes `surface` as a PNG at `file`: "" once it is all written (for a regular file, flushed to the
// disk and renamed over the name), else "cannot write FILE: reason". A regular file (or none yet) is
// written beside its name and renamed over it once whole (files::replace_whole), while the name
// still holds what it held when the picture began, so an older one stays as it was when anything
// fails; part files that ended processes left there are removed (said in `log`).
std::string write_png_file(SDL_Surface* surface, const std::filesystem::path& file, Log& log);

}  // namespace plat::sdl
