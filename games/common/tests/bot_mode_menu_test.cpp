/*
 * Plays each menu choice in turn and reads it back through `forChosenLevel`, as a play scene
 * would.
 */
#include <gtest/gtest.h>

#include "games/common/bot_mode_menu.h"
#include "tools/rig/rig.h"

namespace vantorel {
namespace {

/// A game whose match is empty, and so never destroys the holder.
void defineScenes(Scene& scene);
constexpr Game kGame{
    .name = "chess", .title = "Empty", .firstScene = "Menu", .defineScenes = defineScenes};

void defineScenes(Scene& scene) {
    scene.define("Menu", [](Scene& menu) {
        menu.add<BotModeMenu>({.playScene = "Match"}).addScreens(kGame);
    });
    scene.define("Match", [](Scene&) {});
}

TEST(BotModeMenu, EachChoiceReplacesTheLastAndGoingBackRemovesTheHolder) {
    Rig rig(kGame);
    // Two comes last, right after Hard, so it passes only if the old level is cleared.
    for (const Mode mode : {Mode::Easy, Mode::Normal, Mode::Hard, Mode::Two}) {
        rig.enter(kGame, mode);
        EXPECT_EQ(scene().name(), "Match");
        EXPECT_EQ(forChosenLevel({Mode::Easy, Mode::Normal, Mode::Hard}, Mode::Two), mode);
        // Loading the hub directly skips the menu's own way back, so the holder survives into the
        // next round.
        scene().load(kHub);
        rig.step(2);
    }
    rig.open(kGame);
    rig.tapButton("Back");
    EXPECT_TRUE(rig.atHub());
    EXPECT_FALSE(BotMode_Findmatch::instance);
}

} // namespace
} // namespace vantorel
