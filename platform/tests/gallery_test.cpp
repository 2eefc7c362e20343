/*
 * Checks that the built-in gallery knows a picture by its full name, with or without a paint, but
 * not by part of it.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/assets.h"

namespace vantorel {
namespace {

TEST(Gallery, KnowsTheBuiltInPicturesPaintedOrNot) {
    const Engine run({.gallery = &builtInGallery()});
    EXPECT_TRUE(gallery().has("shell/star"));
    EXPECT_TRUE(gallery().has(painted("shell/star", kBlack)));
    EXPECT_FALSE(gallery().has("shell/sta"));
}

} // namespace
} // namespace vantorel
