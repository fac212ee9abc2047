#pragma once
// The rank display shared by the menu and the result panel.

#include <array>

#include "frontend/score_rules.h"
#include "platform/ui/ui.h"

namespace fe {

// Threshold text, title, and only the band's logo shown.
void show_rank(const RankBand& band, const plat::ObjRef& lv_up_sc, const plat::ObjRef& lv_name,
               const std::array<plat::ObjRef, dc::kRankLevels>& logos);

}  // namespace fe
