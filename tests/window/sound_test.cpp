// The game's clips, made from the sounds it tells the window.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/backends/sdl/mixer.h"
#include "platform/backends/sdl/synth.h"
#include "platform/services/log.h"
#include "scenes/scenes.h"

namespace {

namespace synth = plat::sdl::synth;

// The samples of the game's clip of that exact name; none for a name it has no clip of.
std::optional<std::vector<float>> game_clip(std::string_view name) {
    for (const plat::ClipSound& c : game::clip_sounds())
        if (c.clip == name) return synth::make(c.sound);
    return std::nullopt;
}

TEST(Sound, EveryClipIsMadeAudibleAndWithinRange) {
    const struct {
        const char* name;
        double min_seconds, max_seconds;
    } cases[] = {{"BGM01", 5, 30},       {"MoXu_BGM02", 5, 30}, {"BT01", 0.02, 0.5},
                 {"BTChess", 0.02, 0.5}, {"Cheng", 0.2, 3},     {"Score_Roll", 0.5, 3}};
    ASSERT_EQ(game::clip_sounds().size(), std::size(cases));
    for (const auto& c : cases) {
        const std::vector<float> s = game_clip(c.name).value_or(std::vector<float>{});
        const double seconds = static_cast<double>(s.size()) / synth::kRate;
        EXPECT_GE(seconds, c.min_seconds) << c.name;
        EXPECT_LE(seconds, c.max_seconds) << c.name;
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.1f) << c.name;
        EXPECT_LE(peak, 1.0f) << c.name;
    }
    EXPECT_TRUE(game_clip("bgm01").value_or(std::vector<float>{}).empty());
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

namespace {

// The mixer on SDL's dummy audio driver: a source plays on its own channel, at its volume, looping
// when asked, until stopped.
TEST(Sound, TheMixerPlaysASourceOnItsChannelAndStopsIt) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    plat::Log log;
    std::string why;
    auto dev = plat::sdl::open_mixer(log, &why);
    ASSERT_NE(dev, nullptr) << why;
    dev->set_sounds(game::clip_sounds());
    dev->play(3, "BTChess", 0.5f, 1.2f, true);
    EXPECT_EQ(Mix_Playing(3), 1);
    EXPECT_EQ(Mix_Volume(3, -1), MIX_MAX_VOLUME / 2);
    dev->play(40, "BGM01", 1.0f, 1.0f, true);  // past the first channels: more are made
    EXPECT_EQ(Mix_Playing(40), 1);
    dev->stop(3);
    EXPECT_EQ(Mix_Playing(3), 0);
    dev->play(5, "NoSuchClip", 1.0f, 1.0f, false);
    EXPECT_EQ(Mix_Playing(5), 0);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().text.find("NoSuchClip"), std::string::npos);
    dev.reset();

    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(plat::sdl::open_mixer(log, &why), nullptr);
    EXPECT_FALSE(why.empty());
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
