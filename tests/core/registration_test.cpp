// The game's operation registry: every name once, a program that would register one twice stops at
// start, naming it, and the click lists of the scenes call through it.
#include <gtest/gtest.h>

#include "core/GP2_GM.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"

namespace {

TEST(GameRegistry, HoldsEveryNameOnce) {
    EXPECT_EQ(game::registry().errors(), std::vector<std::string>{});
}

// The operations registered over a table keep the member names scenes and scripts call them by.
TEST(GameRegistry, TableOperationsKeepTheirMemberNames) {
    const plat::Registry& reg = game::registry();
    std::vector<std::string> names;
    for (const char* kind : {"Pao", "Shi", "Xiang", "Jiang", "Che", "Ma", "Bing"})
        names.push_back(std::string("GP2_GM::") + kind + "_Move");
    for (const char* kind : {"Shi", "Pao", "Xiang", "Jiang"})
        names.push_back(std::string("GP2_GM::") + kind + "_Big_Att");
    for (int k = 1; k <= 15; ++k) names.push_back("GP2_GM::Com_Can_Att" + std::to_string(k));
    for (int m = 0; m < 32; ++m)
        for (const char* side : {"Back", "Red"})
            names.push_back(std::string("Chess_Pao_MoveAtt::") + side + "_Pao_MoveAtt_" + std::to_string(m));
    for (const std::string& n : names) EXPECT_NE(reg.find(n), nullptr) << n;
    EXPECT_EQ(reg.find("GP2_GM::Com_Can_Att16"), nullptr);
    EXPECT_EQ(reg.find("GP2_GM::Ma_Big_Att"), nullptr);
}

TEST(GameRegistryDeathTest, ARefusedNameStopsTheProgramAtStart) {
    plat::Registry reg;
    reg.field<GP2_GM>("F_Kill", &GP2_GM::F_Kill);
    reg.field<GP2_GM>("F_Kill", &GP2_GM::F_Kill);
    plat::Log log;
    EXPECT_EXIT(game::exit_on_registry_errors(reg, log), testing::ExitedWithCode(1),
                "darkchess: registry: field \"GP2_GM::F_Kill\" is registered twice");
}

struct Tally : plat::Behaviour {
    static constexpr std::string_view kClass = "Tally";
    Tally() : Behaviour(kClass) {}
    std::vector<std::string>* seen = nullptr;
    void A() { seen->push_back("A"); }
    void B() { seen->push_back("B"); }
};

// A click list runs after the button's own operation, step by step, at every click; a name the
// registry does not hold is reported at each click and the other steps still run.
TEST(ClickLists, RunAfterTheButtonsOperationInOrder) {
    using namespace game::kit;
    plat::Registry reg;
    reg.set_default_class("Tally");
    reg.op<Tally>("A", &Tally::A);
    reg.op<Tally>("B", &Tally::B);
    std::vector<std::string> seen;
    plat::SceneDef s{"s", {}, {}};
    s.objects = {button("go", {}, "", "A"), {.name = "panel", .active = false}, {.name = "note"}};
    s.behaviours.push_back({"", [&seen](plat::Engine&) {
                                auto t = std::make_unique<Tally>();
                                t->seen = &seen;
                                return t;
                            }});
    s.behaviours.push_back(click_lists({{"go", {call("B"), call("Nope"), show("panel"), hide("note")}}}));
    plat::Engine e;
    e.set_registry(&reg);
    e.add_scene(s);
    // The second load reads the same lists anew.
    for (size_t load = 1; load <= 2; ++load) {
        ASSERT_TRUE(e.load_scene_now("s"));
        seen.clear();
        ASSERT_TRUE(e.click("go"));
        e.find("note").set_active(true);
        ASSERT_TRUE(e.click("go"));
        EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "A", "B"}));
        EXPECT_TRUE(e.find("panel").active());
        EXPECT_FALSE(e.find("note").active());
        size_t reported = 0;
        for (const auto& l : e.log().lines())
            reported += l.text == "click on a button: unknown operation \"Nope\"";
        EXPECT_EQ(reported, 2 * load);
    }
}

}  // namespace
