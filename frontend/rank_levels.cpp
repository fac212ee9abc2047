// Rank levels: the menu sets the level keys by the score band; the result panel shows the level,
// reports to the leaderboards, lowers the level keys to level 1 and shows the level-up notice.
#include "frontend/rank_levels.h"

#include <string>

#include "core/keys.h"
#include "core/strength.h"
#include "frontend/LeaderboardReporter.h"
#include "frontend/MainMenu.h"
#include "frontend/Score_RC.h"

namespace fe {

std::string threshold_text(const RankBand& band) {
    if (band.level >= dc::kRankLevels) return kTopBandThreshold;
    return std::to_string(kRankBands[static_cast<size_t>(band.level)].lowest - 1);
}

void show_rank(const RankBand& band, const plat::ObjRef& lv_up_sc, const plat::ObjRef& lv_name,
               const std::array<plat::ObjRef, dc::kRankLevels>& logos) {
    lv_up_sc.set_text(threshold_text(band));
    lv_name.set_text(band.title);
    for (int i = 0; i < dc::kRankLevels; ++i) logos[i].set_active(i == band.level - 1);
}

}  // namespace fe

void MainMenu::Player_Rank_Rc() {
    const int score = store().get_int(key::Player_SC);
    if (const fe::RankBand* band = fe::rank_band(fe::band_of(score))) {
        player_sc.set_text(std::to_string(score) + "/");
        fe::show_rank(*band, lv_up_sc, lv_name, Logo_lv);
        store().set_int(key::P_LV_Now, band->level);
        store().set_int(key::ATT_POWER, dc::level_strength(band->level));
    }
    log().info([&] { return "目前玩家的階級 = " + std::to_string(store().get_int(key::P_LV_Now)); });
}

void Score_RC::Player_Rank_Show() {
    if (const fe::RankBand* band = fe::rank_band(store().get_int(key::P_LV_Now)))
        fe::show_rank(*band, lv_up_sc, lv_name, Logo_lv);
}

void Score_RC::Player_Rank_Rc() {
    if (LBR) LBR->UpdateLeaderboardScorelvAll();
    const fe::RankBand* band = fe::rank_band(fe::band_of(store().get_int(key::Player_SC)));
    if (!band) return;
    fe::show_rank(*band, lv_up_sc, lv_name, Logo_lv);
    if (LBR) (LBR->*band->report)();
    const int level = band->level;
    if (level == 1) {
        store().set_int(key::lv_lock, 1);
        store().set_int(key::P_LV_Now, 1);
        store().set_int(key::ATT_POWER, dc::level_strength(1));
        return;
    }
    // One notice per step up, once the stored level has reached the band.
    if (store().get_int(key::P_LV_Now) == level && store().get_int(key::lv_lock) == level - 1) {
        store().set_int(key::lv_lock, level);
        lv_up_msg.set_active(true);
        lv_old_name.set_text(fe::kRankBands[level - 2].title);
        lv_new_name.set_text(band->title);
    }
}
