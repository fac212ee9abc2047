#pragma once
// Fonts: a face with the characters the game told (Looks::characters) found through fontconfig,
// opened by SDL_ttf at each pixel size asked for.

#include <map>
#include <memory>
#include <string>
#include <string_view>

struct _TTF_Font;

namespace plat {
class Log;
}

namespace plat::sdl {

struct FontFile {
    std::string path;  // empty: no font at all
    int index = 0;
    bool complete = false;  // has every character asked for
};

// The best font for the game's texts, one that has every character of `needed`. When no font has
// them all, `warning` says so and what to install, and the nearest font is returned.
FontFile find_font(std::u32string_view needed, std::string* warning);

class Fonts {
public:
    explicit Fonts(FontFile file);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The face at `px` pixels, or null when there is no font.
    _TTF_Font* get(int px);
    const FontFile& file() const { return file_; }

private:
    FontFile file_;
    bool ttf_ = false;
    std::map<int, _TTF_Font*> sizes_;
};

// The game's fonts, with the characters of `needed`, looked up once per process and set of
// characters. A missing font is said once on stderr and in the log.
std::unique_ptr<Fonts> open_fonts(Log& log, std::u32string_view needed);

}  // namespace plat::sdl
