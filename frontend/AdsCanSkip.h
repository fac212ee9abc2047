#pragma once
// AdsCanSkip: the skippable video between games. Whatever its outcome, it opens the result panel's
// ad gate ("Ads_CanSkip_RC" 1).

#include "frontend/video_ad.h"

class AdsCanSkip : public fe::VideoAd<AdsCanSkip> {
public:
    static constexpr std::string_view kClass = "AdsCanSkip";
    static constexpr const char* kPlacement = "CanSkipAds";
    static constexpr const char* kTitle = "可略過的廣告";  // what a viewer reads of it

    void ShowAdsCanSkipVideo() { show_placement(); }

    void show() { ShowAdsCanSkipVideo(); }
    void finished(plat::ShowResult result);
};
