#include "scenes/frontend_shared.h"

#include "frontend/AdsCanSkip.h"
#include "frontend/AudioManager.h"
#include "frontend/BannerAds.h"
#include "frontend/LeaderboardReporter.h"
#include "frontend/RewardedAdsButton.h"
#include "frontend/SoundCT.h"
#include "scenes/scene_kit.h"

namespace game {

namespace {

std::vector<Sound> sounds() {
    return {
        {.name = "BGM01", .clip = "BGM01", .volme = 0.6f, .loop = true},
        {.name = "MoXu_BGM02", .clip = "MoXu_BGM02", .volme = 0.5f, .loop = true},
        {.name = "BT01", .clip = "BT01"},
        {.name = "BTChess", .clip = "BTChess"},
        {.name = "Cheng", .clip = "Cheng"},
        {.name = "Score_Roll", .clip = "Score_Roll", .volme = 0.8f},
    };
}

template <class Ad>
plat::BehaviourDef video_ad() {
    return {"", [](plat::Engine& e) {
                auto a = std::make_unique<Ad>();
                a->gameId = e.settings().get("ads.game_id");
                return a;
            }};
}

}  // namespace

void add_rank_display(plat::SceneDef& s, const std::string& parent, float x, float y) {
    for (int i = 1; i <= 4; ++i)
        s.objects.push_back(kit::badge("Logo_lv0" + std::to_string(i), {x, y, 150, 150},
                                       "Lv." + std::to_string(i), 40, parent, i == 1));
    s.objects.push_back(kit::label("lv_name", {x + 170, y, 370, 60}, "", 44, parent, plat::Align::Left));
    s.objects.push_back(
        kit::label("player_sc", {x + 170, y + 70, 200, 50}, "0/", 36, parent, plat::Align::Right));
    s.objects.push_back(
        kit::label("lv_up_sc", {x + 370, y + 70, 170, 50}, "", 36, parent, plat::Align::Left));
}

double transition_time(const plat::Engine& e) {
    return e.settings().get_double("scenes.transition_time", 3.0);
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
