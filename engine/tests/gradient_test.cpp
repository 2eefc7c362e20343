/*
 * Checks that a gradient mixes neighbouring keys linearly, holds its end colours outside them and
 * is white without keys.
 */
#include <gtest/gtest.h>

#include "engine/core/gradient.h"

namespace vantorel {
namespace {

TEST(Gradient, BlendsBetweenKeysAndHoldsItsEndsBeyondThem) {
    const Colour dark{0, 0, 0, 1};
    const Colour mid{1, 0, 0, 1};
    const Colour light{1, 1, 1, 1};
    const Gradient gradient{{{0.2f, dark}, {0.6f, mid}, {1, light}}};
    EXPECT_EQ(gradient.at(-1), dark);
    EXPECT_EQ(gradient.at(0.2f), dark);
    // 0.4 lies halfway between the keys at 0.2 and 0.6, so red is halfway from 0 to 1.
    EXPECT_FLOAT_EQ(gradient.at(0.4f).r, 0.5f);
    EXPECT_FLOAT_EQ(gradient.at(0.8f).g, 0.5f);
    EXPECT_EQ(gradient.at(3), light);
    EXPECT_EQ(Gradient{}.at(0.5f), kWhite);
    EXPECT_EQ((Gradient{{{0.5f, dark}, {0.5f, light}}}.at(0.5f)), dark) << "the first of two keys";
}

} // namespace
} // namespace vantorel
