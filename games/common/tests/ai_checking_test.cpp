/*
 * Runs the menu in a rig with an empty match, to check how long the holder and its level last. The
 * menu and the match are scenes of a small game whose play action loads the empty scene.
 */
#include <gtest/gtest.h>

#include "games/common/ai_checking.h"
#include "tools/rig/rig.h"

namespace vantorel {
namespace {

/// A game whose match is empty.
void defineScenes(Scene& scene);
constexpr Game kGame{
    .name = "tabletennis", .title = "Empty", .firstScene = "Menu", .defineScenes = defineScenes};

void defineScenes(Scene& scene) {
    scene.define("Menu", [](Scene&) {
        addAICheckingMenu(kGame, {.play = [] { AIchecking::LoadScence("Match"); }});
    });
    scene.define("Match", [](Scene&) {});
}

TEST(AIchecking, TheChosenLevelOutlastsTheMenu) {
    Rig rig(kGame);
    for (const auto& [mode, level] : {std::pair{Mode::Easy, AIDifficulty::Easy},
                                      {Mode::Normal, AIDifficulty::Normal},
                                      {Mode::Hard, AIDifficulty::Hard}}) {
        rig.enter(kGame, mode);
        EXPECT_EQ(scene().name(), "Match");
        EXPECT_EQ(AIchecking::instance->selectedDifficulty, level);
        // The empty match does not destroy the holder, so this does, and the steps let the load
        // finish before the next round.
        AIchecking::GoToMenu();
        rig.step(2);
    }
}

TEST(AIchecking, GoingBackForgetsTheLevelAndThenTheHolder) {
    Rig rig(kGame);
    rig.open(kGame);
    rig.tapButton("Play the computer");
    scene().get<Slider>().setValue(2);
    EXPECT_EQ(AIchecking::instance->selectedDifficulty, AIDifficulty::Hard);
    rig.tapButton("Back");
    // Leaving the level screen resets the slider while its scene stays, so the reset does reach
    // the holder.
    EXPECT_EQ(AIchecking::instance->selectedDifficulty, AIDifficulty::Normal) << "as the slider";
    rig.tapButton("Back");
    EXPECT_TRUE(rig.atHub());
    EXPECT_FALSE(AIchecking::instance);
}

} // namespace
} // namespace vantorel
