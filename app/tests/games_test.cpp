#include <gtest/gtest.h>

#include "app/games.h"
#include "platform/assets.h"
#include "tools/rig/rig.h"

namespace vantorel {
namespace {

TEST(Games, EveryEntryHasItsPictureAndLeadsToItsMenuAndBack) {
    Rig rig(allGames());
    EXPECT_EQ(allGames().size(), 31u);
    for (const auto& [name, game] : allGames()) {
        EXPECT_FALSE(assetNamed(game.icon()).empty()) << name;
        rig.open(game);
        EXPECT_EQ(scene().name(), game.firstScene);
        rig.tapButton("Back");
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); })) << name;
    }
}

TEST(Games, NoPictureUsesWhatTheLoaderWouldSilentlyDrop) {
    for (const auto& [name, bytes] : allAssets()) {
        for (const char* element : {"<text", "<use", "<clipPath", "<filter", "<mask"}) {
            EXPECT_EQ(bytes.find(element), std::string_view::npos) << name;
        }
    }
}

} // namespace
} // namespace vantorel
