// The ads stand-in tells each placement's readiness once, in the first frame after it became ready.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/ads.h"

namespace {

// Records each readiness call in order, ignores the other ad events, and steps the ads object by
// hand with advance(). The record is never cleared, so each size check counts all announcements
// since the start of the test.
struct Heard : plat::AdsListener {
    std::vector<std::string> ready;
    void on_ads_ready(const std::string& placement) override { ready.push_back(placement); }
    void on_ads_error(const std::string&) override {}
    void on_ads_start(const std::string&) override {}
    void on_ads_finish(const std::string&, plat::ShowResult) override {}
};

TEST(AdsTest, ReadinessIsToldOnceInTheFrameAfterItCame) {
    plat::Ads ads;
    Heard heard;
    ads.add_listener(&heard);
    // The answer is false, but the question itself counts: the placement asked about here is the
    // one announced in the first frame after initialize().
    EXPECT_FALSE(ads.is_ready("video")) << "not before the service is initialised";
    ads.advance(0.1);
    EXPECT_TRUE(heard.ready.empty());
    ads.initialize("id", true);
    ads.advance(0.1);
    EXPECT_EQ(heard.ready, std::vector<std::string>{"video"}) << "asked before, told once initialised";
    ads.advance(0.1);
    EXPECT_EQ(heard.ready.size(), 1u) << "told once";

    ads.script_ready("rewarded", false);
    EXPECT_FALSE(ads.is_ready("rewarded"));
    ads.advance(0.1);
    EXPECT_EQ(heard.ready.size(), 1u) << "a placement that is not ready is not told";
    ads.script_ready("rewarded", true);
    // No advance() lies between the script call and this check, so this announcement cannot have
    // waited for a frame.
    EXPECT_EQ(heard.ready.back(), "rewarded") << "a script that makes it ready tells at once";
    ads.advance(0.1);
    EXPECT_TRUE(ads.is_ready("banner"));
    ads.advance(0.1);
    ads.advance(0.1);
    EXPECT_EQ(heard.ready, (std::vector<std::string>{"video", "rewarded", "banner"}))
        << "a placement first asked about later is told in the next frame, once";
    // heard is declared after ads and so is destroyed first; without this call ads would be left
    // with a pointer to a dead listener.
    ads.remove_listener(&heard);
}

}  // namespace
