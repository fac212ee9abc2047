#pragma once
// RewardedAdsButton: the rewarded video of the menu. Watched to its end, it clears the games-played
// counter and closes the result panel's ad gate again.

#include "frontend/video_ad.h"

class RewardedAdsButton : public fe::VideoAd<RewardedAdsButton> {
public:
    static constexpr std::string_view kClass = "RewardedAdsButton";
    static constexpr const char* kPlacement = "rewardedVideo";
    static constexpr const char* kTitle = "獎勵廣告";  // what a viewer reads of it

    void ShowRewardedVideo() { show_placement(); }

    void show() { ShowRewardedVideo(); }
    void finished(plat::ShowResult result);
};
