#include "platform/backends/sdl/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "platform/services/log.h"

namespace plat::sdl {

namespace {

// The piece characters: a face that has them shows every text of the game.
constexpr FcChar32 kNeeded[] = {0x5C07, 0x58EB, 0x8C61, 0x8ECA, 0x99AC, 0x5305, 0x5352,
                                0x5E25, 0x4ED5, 0x76F8, 0x4FE5, 0x508C, 0x70AE, 0x5175};

bool has_needed(FcPattern* p) {
    FcCharSet* cs = nullptr;
    if (FcPatternGetCharSet(p, FC_CHARSET, 0, &cs) != FcResultMatch) return false;
    return std::all_of(std::begin(kNeeded), std::end(kNeeded),
                       [&](FcChar32 c) { return FcCharSetHasChar(cs, c); });
}

FontFile file_of(FcPattern* p) {
    FontFile f;
    FcChar8* path = nullptr;
    if (FcPatternGetString(p, FC_FILE, 0, &path) == FcResultMatch)
        f.path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(p, FC_INDEX, 0, &f.index);
    f.cjk = has_needed(p);
    return f;
}

FontFile best_match(FcConfig* cfg, const char* pattern) {
    FontFile f;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return f;
    FcConfigSubstitute(cfg, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult r;
    if (FcPattern* m = FcFontMatch(cfg, pat, &r)) {
        f = file_of(m);
        FcPatternDestroy(m);
    }
    FcPatternDestroy(pat);
    return f;
}

// Any installed face with every piece character.
FontFile any_with_needed(FcConfig* cfg) {
    FontFile f;
    FcPattern* pat = FcPatternCreate();
    FcCharSet* cs = FcCharSetCreate();
    for (FcChar32 c : kNeeded) FcCharSetAddChar(cs, c);
    FcPatternAddCharSet(pat, FC_CHARSET, cs);
    FcObjectSet* os = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_CHARSET, nullptr);
    if (FcFontSet* set = FcFontList(cfg, pat, os)) {
        for (int i = 0; i < set->nfont && !f.cjk; ++i) f = file_of(set->fonts[i]);
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(os);
    FcCharSetDestroy(cs);
    FcPatternDestroy(pat);
    return f.cjk ? f : FontFile{};
}

}  // namespace

FontFile find_font(std::string* warning) {
    FcConfig* cfg = FcInitLoadConfigAndFonts();
    if (!cfg) {
        if (warning) *warning = "fontconfig could not be set up: texts will not be drawn";
        return {};
    }
    FontFile f = best_match(cfg, "sans-serif:lang=zh-tw");
    if (!f.cjk) {
        FontFile any = any_with_needed(cfg);
        if (any.cjk) f = any;
    }
    FcConfigDestroy(cfg);
    if (!f.cjk && warning)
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
    for (auto& [px, f] : sizes_)
        if (f) TTF_CloseFont(f);
    if (ttf_) TTF_Quit();
}

_TTF_Font* Fonts::get(int px) {
    if (!ttf_ || file_.path.empty()) return nullptr;
    px = std::clamp(px, 4, 400);
    if (auto it = sizes_.find(px); it != sizes_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(file_.path.c_str(), px, file_.index);
    // A file that will not open is not asked again at this size.
    sizes_.emplace(px, f);
    return f;
}

}  // namespace plat::sdl

namespace plat::sdl {

std::unique_ptr<Fonts> open_fonts(Log& log) {
    static std::once_flag once;
    static FontFile file;
    static std::string warning;
    std::call_once(once, [] {
        file = find_font(&warning);
        if (!warning.empty()) std::fprintf(stderr, "darkchess: %s\n", warning.c_str());
    });
    if (!warning.empty()) log.warn(warning);
    return std::make_unique<Fonts>(file);
}

}  // namespace plat::sdl
