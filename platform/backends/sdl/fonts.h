#pragma once
// Fonts: a face with Chinese characters found through fontconfig, opened by SDL_ttf at each pixel
// size asked for.

#include <map>
#include <memory>
#include <string>

struct _TTF_Font;

namespace plat {
class Log;
}

namespace plat::sdl {

struct FontFile {
    std::string path;  // empty: no font at all
    int index = 0;
    bool cjk = false;  // has the piece characters
};

// The best font for the game's texts. When no font has Chinese characters, `warning` says so and
// what to install, and the nearest font is returned.
FontFile find_font(std::string* warning);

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

// The game's fonts, looked up once per process. A missing Chinese font is said once on stderr and
// in the log.
std::unique_ptr<Fonts> open_fonts(Log& log);

}  // namespace plat::sdl
