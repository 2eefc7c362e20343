/*
 * Measures the runs that a label lays out in boxes of different shapes, each time on a new object
 * asking for size 140.
 */
#include "engine/tests/fixture.h"

namespace vantorel {
namespace {

class Labels : public EngineTest {
protected:
    static std::vector<Label::Run> runsOf(const std::string& text, Vec2 box) {
        return scene().create({.size = box}).add<Label>({.text = text, .size = 140}).runs();
    }
};

TEST_F(Labels, ShrinkToTheirObjectAcrossButOnlyManyLinesShrinkToItsHeight) {
    // The stand-in typeface makes every letter 0.55 font sizes wide.
    const auto wide = runsOf("RED WIN", {385, 100});
    ASSERT_EQ(wide.size(), 1u);
    // 7 * 0.55 * 100 = 385; at size 140 the line would be 539 wide.
    EXPECT_FLOAT_EQ(wide[0].size, 100) << "seven letters in 385 wide";

    const auto one = runsOf("RED", {800, 100});
    EXPECT_FLOAT_EQ(one[0].size, 140) << "one line keeps its size";

    const auto two = runsOf("RED\nWIN", {800, 250});
    ASSERT_EQ(two.size(), 2u);
    // Two lines of 125 fill the 250 of height exactly at size 100.
    EXPECT_FLOAT_EQ(two[0].size, 100);
    EXPECT_FLOAT_EQ(two[0].box.max.y, 125);
    EXPECT_FLOAT_EQ(two[1].box.min.y, -125);
}

} // namespace
} // namespace vantorel
