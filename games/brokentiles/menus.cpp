/*
 * Turns the menu's buttons into a started match. Both ways of playing the computer set vsComputer
 * first and then go through OnClickVsFriend, because SeatPlayers reads it there to decide whether
 * blue gets a seat.
 */
#include "games/brokentiles/menus.h"

namespace vantorel::BrokenTile {
namespace {

constexpr std::array<const char*, 3> kLevels{"Easy", "Medium", "Hard"};

void playAgainst(const std::string& level) {
    BrokenTile_TileGenerator::instance->vsComputer = true;
    logInfo("Difficulty Level: {}", level);
}

} // namespace

void BrokenTile_MainMenu::OnClickVsFriend() {
    gameStarted = true;
    // Hidden at once, so that a second press cannot build a second grid.
    for (const Ref<Object>& panel : panels) {
        if (panel) panel->setActive(false);
    }
    BrokenTile_TileGenerator& match = *BrokenTile_TileGenerator::instance;
    match.SeatPlayers();
    match.counter->setActive(true);
    match.blockImage->setActive(false);
    // The countdown just started lasts about 3.2 seconds, which leaves time for ten rows at one a
    // frame before the players are placed.
    match.SpawnTiles();
    MusicPlayer::beginFadeOut();
}

void BrokenTile_MainMenu::OnClickPlayVsAI(const Slider& slider) {
    clock().scale = 1;
    const float value = slider.value();
    // 0 gives Easy, 1 gives Medium and any other value Hard.
    DifficultyLevel = value == 0 ? kLevels[0] : value == 1 ? kLevels[1] : kLevels[2];
    if (DifficultyLevel.empty()) return;
    playAgainst(DifficultyLevel);
    OnClickVsFriend();
}

void BrokenTile_MainMenu::OnClickPlayVsAI(const Label& label) {
    clock().scale = 1;
    if (DifficultyLevel.empty()) return;
    DifficultyLevel = label.text;
    playAgainst(DifficultyLevel);
    OnClickVsFriend();
}

void BrokenTile_MainMenu::OnDrpoDownValueChanged(const Label& label) {
    DifficultyLevel = label.text;
    logInfo("Selected Difficulty : {}", DifficultyLevel);
}

void BrokenTile_MainMenu::OnClickExitGame() {
    logInfo("Quit");
    device().quit();
}

} // namespace vantorel::BrokenTile
