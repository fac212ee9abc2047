// Random draws: bounds, seeding, scripted values.
#include <gtest/gtest.h>

#include "platform/services/random.h"

namespace {

TEST(RandomTest, BoundsAreExclusiveOrInclusiveAsAsked) {
    plat::Random r;
    r.seed(1);
    // Not seeing 4 in 2000 draws from 1 to 4 is practically impossible, so a false here means the
    // inclusive upper bound is left out.
    bool saw_hi = false;
    for (int i = 0; i < 2000; ++i) {
        int a = r.range(0, 3);
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 3);
        int b = r.range_inclusive(1, 4);
        EXPECT_GE(b, 1);
        EXPECT_LE(b, 4);
        saw_hi = saw_hi || b == 4;
    }
    EXPECT_TRUE(saw_hi);
}

TEST(RandomTest, SeededRunsRepeat) {
    plat::Random a, b;
    a.seed(42);
    b.seed(42);
    // Both generators are made at the same point after equal seeding, so each pair must stay in
    // step through the interleaved draws.
    plat::Generator ga = a.make_generator(), gb = b.make_generator();
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
        EXPECT_EQ(ga.range(0, 32), gb.range(0, 32));
    }
}

TEST(RandomTest, ScriptedDrawsComeFirstWhateverTheGenerator) {
    plat::Random r;
    r.seed(3);
    plat::Generator g = r.make_generator();
    // One queue serves the Random and the generator made before it was filled: r takes 2, then g
    // takes 31.
    r.script(2);
    r.script(31);
    EXPECT_EQ(r.range(0, 3), 2);
    EXPECT_EQ(g.range(0, 32), 31);
    EXPECT_EQ(r.scripted_left(), 0u);
    EXPECT_TRUE(r.script_error().empty());
}

TEST(RandomTest, AScriptedValueOutsideTheBoundsIsAnErrorNamingThem) {
    plat::Random r;
    r.script(3);
    // 3 is outside the half-open range, so the draw gives 0 and records the error.
    EXPECT_EQ(r.range(0, 3), 0);
    EXPECT_NE(r.script_error().find("[0, 2]"), std::string::npos) << r.script_error();
    // Without this, the first error could still stand at the last check.
    r.clear_script_error();
    r.script(5);
    r.range_inclusive(1, 5);
    EXPECT_TRUE(r.script_error().empty());
}

TEST(RandomTest, UnseededGeneratorsDiffer) {
    plat::Random r;
    plat::Generator a = r.make_generator(), b = r.make_generator();
    int same = 0;
    // Adds 1 for each equal pair; a chance match is about one in a million.
    for (int i = 0; i < 32; ++i) same += a.range(0, 1 << 20) == b.range(0, 1 << 20);
    EXPECT_LT(same, 4);
}

}  // namespace
