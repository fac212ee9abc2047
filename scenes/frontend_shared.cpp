/*
 * Appends shared front-end pieces to a scene definition and turns one clip table into two lists.
 * The table gives the sound player its entries and the window its synthesized sounds, so both
 * sides know a clip by the same name. Behaviours are added as factories: a lambda runs when it is
 * called with an engine, so settings are read then and not while the scene is being described.
 */
#include "scenes/frontend_shared.h"

#include "core/clips.h"
#include "core/strength.h"
#include "frontend/AdsCanSkip.h"
#include "frontend/AudioManager.h"
#include "frontend/BannerAds.h"
#include "frontend/LeaderboardReporter.h"
#include "frontend/RewardedAdsButton.h"
#include "frontend/SoundCT.h"
#include "frontend/door.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"

namespace game {

namespace {

// The game's clips: the sound player's entry of each (named as its clip) and the sound the window
// makes for it.
struct GameClip {
    // A view, not a copy: its characters must outlive the table. Both list builders copy it into
    // strings.
    std::string_view name;
    plat::SynthSound sound;
    // Volume and loop go to the sound player's entries only; clip_sounds passes on just the name
    // and the sound.
    float volume = 1.f;
    bool loop = false;
};
constexpr GameClip kClips[] = {
    {dc::clip::kMenuMusic, plat::SynthSound::SlowTune, 0.6f, true},
    {dc::clip::kGameMusic, plat::SynthSound::LivelyTune, 0.5f, true},
    {dc::clip::kButton, plat::SynthSound::Blip},
    {dc::clip::kSquare, plat::SynthSound::Knock},
    {dc::clip::kGameOver, plat::SynthSound::Gong},
    {dc::clip::kScoreRoll, plat::SynthSound::Ticks, 0.8f},
};

std::vector<Sound> sounds() {
    std::vector<Sound> v;
    for (const GameClip& c : kClips)
        v.push_back(
            {.name = std::string(c.name), .clip = std::string(c.name), .volme = c.volume, .loop = c.loop});
    return v;
}

// Ad must be default constructible and have a gameId that takes the setting's text.
template <class Ad>
plat::BehaviourDef video_ad() {
    return {"", [](plat::Engine& e) {
                auto a = std::make_unique<Ad>();
                a->gameId = e.settings().get("ads.game_id");
                return a;
            }};
}

}  // namespace

std::vector<plat::ClipSound> clip_sounds() {
    std::vector<plat::ClipSound> v;
    for (const GameClip& c : kClips) v.push_back({std::string(c.name), c.sound});
    return v;
}

void add_rank_display(plat::SceneDef& s, const std::string& parent, float x, float y) {
    // The logos share one square, so two shown together would overlap. The "0" before the number
    // keeps two digits only up to level 9.
    for (int i = 1; i <= dc::kRankLevels; ++i)
        s.objects.push_back(kit::badge("Logo_lv0" + std::to_string(i), {x, y, 150, 150},
                                       "Lv." + std::to_string(i), 40, parent, i == 1));
    s.objects.push_back(kit::label("lv_name", {x + 170, y, 370, 60}, "", 44, parent, plat::Align::Left));
    // Right-aligned text ending at x + 370 meets left-aligned text starting there, so the two read
    // as one "score/next" figure; the second ends at x + 540, the box's edge.
    s.objects.push_back(
        kit::label("player_sc", {x + 170, y + 70, 200, 50}, "0/", 36, parent, plat::Align::Right));
    s.objects.push_back(
        kit::label("lv_up_sc", {x + 370, y + 70, 170, 50}, "", 36, parent, plat::Align::Left));
}

double transition_time(const plat::Engine& e) {
    return e.settings().get_double(kTransitionTimeSetting, fe::kTransitionTime);
}

void add_shared_frontend(plat::SceneDef& s) {
    s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<AudioManager>(sounds()); }});
    s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<SoundCT>(); }});
    s.behaviours.push_back(video_ad<AdsCanSkip>());
    s.behaviours.push_back(video_ad<RewardedAdsButton>());
    s.behaviours.push_back({"", [](plat::Engine& e) {
                                auto b = std::make_unique<BannerAds>();
                                b->gameId = e.settings().get("ads.game_id");
                                return b;
                            }});
    s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<LeaderboardReporter>(); }});
}

}  // namespace game
