// The clips made at start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/backends/sdl/synth.h"

namespace {

namespace synth = plat::sdl::synth;

TEST(Sound, EveryClipIsMadeAudibleAndWithinRange) {
    const struct {
        const char* name;
        double min_seconds, max_seconds;
    } cases[] = {{"BGM01", 5, 30},       {"MoXu_BGM02", 5, 30}, {"BT01", 0.02, 0.5},
                 {"BTChess", 0.02, 0.5}, {"Cheng", 0.2, 3},     {"Score_Roll", 0.5, 3}};
    ASSERT_EQ(synth::clip_names().size(), std::size(cases));
    for (const auto& c : cases) {
        const std::vector<float> s = synth::make_clip(c.name);
        const double seconds = static_cast<double>(s.size()) / synth::kRate;
        EXPECT_GE(seconds, c.min_seconds) << c.name;
        EXPECT_LE(seconds, c.max_seconds) << c.name;
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.1f) << c.name;
        EXPECT_LE(peak, 1.0f) << c.name;
    }
    EXPECT_TRUE(synth::make_clip("bgm01").empty());
}

TEST(Sound, PitchAndChannelsShapeTheSamples) {
    const std::vector<float> mono = {0.0f, 0.5f, 1.0f, -1.0f};
    EXPECT_EQ(synth::to_s16(mono, 1.0, 2),
              (std::vector<int16_t>{0, 0, 16384, 16384, 32767, 32767, -32767, -32767}));
    EXPECT_EQ(synth::to_s16(mono, 2.0, 1), (std::vector<int16_t>{0, 32767}));
    EXPECT_EQ(synth::to_s16(mono, 0.5, 1).size(), 8u);
    EXPECT_TRUE(synth::to_s16(mono, 0.0, 2).empty());
}

}  // namespace
