// The game's operation registry: every name once, and a program that would register one twice
// stops at start, naming it.
#include <gtest/gtest.h>

#include "core/GP2_GM.h"
#include "scenes/scenes.h"

namespace {

TEST(GameRegistry, HoldsEveryNameOnce) {
    EXPECT_EQ(game::registry().errors(), std::vector<std::string>{});
}

TEST(GameRegistryDeathTest, ARefusedNameStopsTheProgramAtStart) {
    plat::Registry reg;
    reg.field<GP2_GM>("F_Kill", &GP2_GM::F_Kill);
    reg.field<GP2_GM>("F_Kill", &GP2_GM::F_Kill);
    plat::Log log;
    EXPECT_EXIT(game::exit_on_registry_errors(reg, log), testing::ExitedWithCode(1),
                "darkchess: registry: field \"GP2_GM::F_Kill\" is registered twice");
}

}  // namespace
