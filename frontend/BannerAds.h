#pragma once
// BannerAds: shows the banner as soon as its placement is ready, asking every 0.5 s.

#include <string>

#include "platform/engine/engine.h"

class BannerAds : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "BannerAds";
    static constexpr const char* kPlacement = "bannerPlacement";
    BannerAds() : Behaviour(kClass) {}

    static BannerAds* live(plat::Engine& e) { return e.instance<BannerAds>(); }

    std::string gameId;
    std::string placementId = kPlacement;
    bool testMode = true;

    void on_created() override;
    void on_start() override;
    plat::Routine ShowBannerWhenReady();
};
