// The outcomes of the two videos, and the banner.
#include "core/keys.h"
#include "frontend/AdsCanSkip.h"
#include "frontend/BannerAds.h"
#include "frontend/RewardedAdsButton.h"

namespace {
constexpr const char* kFailed = "The ad did not finish due to an error.";
constexpr const char* kWatched = "看完廣告了";
}  // namespace

void AdsCanSkip::finished(plat::ShowResult result) {
    switch (result) {
        case plat::ShowResult::Failed:
            log().warn(kFailed);
            break;
        case plat::ShowResult::Skipped:
            break;
        case plat::ShowResult::Finished:
            log().info(kWatched);
            break;
        default:
            return;
    }
    // Failed, Skipped and Finished all reach this write, so a video that broke off counts like a
    // watched one. An unlisted result has already returned and stores nothing.
    store().set_int(key::Ads_CanSkip_RC, 1);
}

void RewardedAdsButton::finished(plat::ShowResult result) {
    switch (result) {
        case plat::ShowResult::Failed:
            log().warn(kFailed);
            break;
        case plat::ShowResult::Finished:
            log().info(kWatched);
            // Both keys change together, and only here: a skipped or failed video leaves the
            // counter and the gate as they stood.
            store().set_int(key::RC_H_manyToplay, 0);
            store().set_int(key::Ads_CanSkip_RC, 0);
            break;
        default:
            break;
    }
}

void BannerAds::on_created() {
    fe::claim_single(*this);
}

void BannerAds::on_start() {
    // Initialization comes before the routine that polls for readiness.
    engine().ads().initialize(gameId, testMode);
    start(ShowBannerWhenReady());
}

// Asks again every half second without a limit; a placement that is ready at once shows without
// waiting.
plat::Routine BannerAds::ShowBannerWhenReady() {
    while (!engine().ads().is_ready(placementId)) co_await plat::wait(0.5);
    engine().ads().show_banner(placementId);
}
