/*
 * Picks a font file through fontconfig that can draw a given set of characters, and opens it with
 * SDL_ttf at the pixel sizes asked for. open_fonts is the way in: it runs find_font once for each
 * distinct character set, keeps the result for the whole process, and hands out a new Fonts object
 * each time. Fonts then opens sizes on demand and owns the handles it returns.
 */
#include "platform/backends/sdl/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "platform/services/log.h"

namespace plat::sdl {

namespace {

// A face without a character set counts as incomplete, even when nothing is needed.
bool has_all(FcPattern* p, std::u32string_view needed) {
    FcCharSet* cs = nullptr;
    if (FcPatternGetCharSet(p, FC_CHARSET, 0, &cs) != FcResultMatch) return false;
    return std::all_of(needed.begin(), needed.end(), [&](char32_t c) { return FcCharSetHasChar(cs, c); });
}

FontFile file_of(FcPattern* p, std::u32string_view needed) {
    FontFile f;
    FcChar8* path = nullptr;
    if (FcPatternGetString(p, FC_FILE, 0, &path) == FcResultMatch)
        f.path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(p, FC_INDEX, 0, &f.index);
    f.complete = has_all(p, needed);
    return f;
}

FontFile best_match(FcConfig* cfg, const char* pattern, std::u32string_view needed) {
    FontFile f;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return f;
    // Both substitutions must come before FcFontMatch, which expects a pattern already filled in
    // by them.
    FcConfigSubstitute(cfg, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult r;
    if (FcPattern* m = FcFontMatch(cfg, pat, &r)) {
        // The match is only the closest face and may lack characters, so file_of checks it. The
        // path belongs to the pattern, so it is read before the destroy.
        f = file_of(m, needed);
        FcPatternDestroy(m);
    }
    FcPatternDestroy(pat);
    return f;
}

// Any installed face with every character needed.
FontFile any_with_all(FcConfig* cfg, std::u32string_view needed) {
    FontFile f;
    FcPattern* pat = FcPatternCreate();
    FcCharSet* cs = FcCharSetCreate();
    for (char32_t c : needed) FcCharSetAddChar(cs, c);
    FcPatternAddCharSet(pat, FC_CHARSET, cs);
    // Listed faces carry just these properties; without FC_CHARSET here, has_all would reject
    // every one.
    FcObjectSet* os = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_CHARSET, nullptr);
    if (FcFontSet* set = FcFontList(cfg, pat, os)) {
        for (int i = 0; i < set->nfont && !f.complete; ++i) f = file_of(set->fonts[i], needed);
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(os);
    FcCharSetDestroy(cs);
    FcPatternDestroy(pat);
    // After a fruitless loop f still holds the last face tried, so an empty result is returned
    // instead.
    return f.complete ? f : FontFile{};
}

}  // namespace

FontFile find_font(std::u32string_view needed, std::string* warning) {
    FcConfig* cfg = FcInitLoadConfigAndFonts();
    if (!cfg) {
        if (warning) *warning = "fontconfig could not be set up: texts will not be drawn";
        return {};
    }
    FontFile f = best_match(cfg, "sans-serif:lang=zh-tw", needed);
    if (!f.complete) {
        // An incomplete best match is kept when this search fails too, so text is still drawn,
        // with boxes for the gaps.
        FontFile any = any_with_all(cfg, needed);
        if (any.complete) f = any;
    }
    FcConfigDestroy(cfg);
    if (!f.complete && warning)
        *warning =
            "no font with Chinese characters was found (fontconfig): the pieces and texts will show as "
            "boxes. Install one, for example: apt-get install fonts-wqy-microhei" +
            (f.path.empty() ? std::string() : "; drawing with " + f.path + " for now");
    return f;
}

Fonts::Fonts(FontFile file) : file_(std::move(file)) {
    ttf_ = TTF_Init() == 0;
}

Fonts::~Fonts() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [px, f] : sizes_)
        if (f) TTF_CloseFont(f);
    if (ttf_) TTF_Quit();
}

_TTF_Font* Fonts::get(int px) {
    if (!ttf_ || file_.path.empty()) return nullptr;
    // Sizes outside the range share an entry: 2 and 3 both become 4, 1000 becomes 400.
    px = std::clamp(px, 4, 400);
    if (auto it = sizes_.find(px); it != sizes_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(file_.path.c_str(), px, file_.index);
    // A file that will not open is not asked again at this size.
    sizes_.emplace(px, f);
    return f;
}

}  // namespace plat::sdl

namespace plat::sdl {

std::unique_ptr<Fonts> open_fonts(Log& log, std::u32string_view needed) {
    struct Found {
        FontFile file;
        std::string warning;
    };
    static std::mutex mu;
    static std::map<std::u32string, Found, std::less<>> found;
    // Held during the search, so simultaneous callers don't repeat it.
    std::unique_lock lock(mu);
    auto it = found.find(needed);
    if (it == found.end()) {
        Found f;
        f.file = find_font(needed, &f.warning);
        if (!f.warning.empty()) std::fprintf(stderr, "darkchess: %s\n", f.warning.c_str());
        it = found.emplace(std::u32string(needed), std::move(f)).first;
    }
    // Copied so that logging runs unlocked; stderr gets the warning once per character set, but
    // each caller's log gets it.
    const Found f = it->second;
    lock.unlock();
    if (!f.warning.empty()) log.warn(f.warning);
    return std::make_unique<Fonts>(f.file);
}

}  // namespace plat::sdl
