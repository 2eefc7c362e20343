/*
 * Turns the choices made on the menus into a running match. OnClickPlay marks the match as one
 * against the computer and then takes the same path as OnClickVsFriend, which seats the players,
 * shows the play screen, runs the countdown and draws the first side by lot. The slider only
 * changes DifficultyLevel.
 */
#include "games/yatzy/menus.h"

#include "games/yatzy/screens.h"
#include "games/yatzy/turns.h"

namespace vantorel::Yazzy {
namespace {

constexpr double kCounterSeconds = 3.5;

} // namespace

// The slider also springs back to the middle as its screen closes, which is nobody's choice.
void MainMenu::onStart() {
    difficultySlider->changed.connect(*this, [this](float value) {
        if (difficultySlider->held()) OnSliderValueChanged(value);
    });
}

std::optional<int> MainMenu::levelNumber() {
    const auto name = std::ranges::find(kLevelNames, DifficultyLevel);
    if (name == kLevelNames.end()) return std::nullopt;
    return static_cast<int>(name - kLevelNames.begin());
}

void MainMenu::OnSliderValueChanged(float sliderValue) {
    for (float stop = 0; const std::string_view name : kLevelNames) {
        // Only whole stops match: 0 is Easy, 1 Medium and 2 Hard. A value between them, such as
        // 0.5, leaves the level as it was.
        if (sliderValue == stop++) DifficultyLevel = name;
    }
}

void MainMenu::OnClickPlay() {
    clock().scale = 1;
    if (DifficultyLevel.empty()) return;
    logInfo("Yatzy against the computer at {}", DifficultyLevel);
    DiceRollBtn::instance->vsComputer = true;
    OnClickVsFriend();
}

void MainMenu::OnClickVsFriend() {
    DiceRollBtn& turns = *DiceRollBtn::instance;
    // Reads vsComputer, so OnClickPlay has to set it before it calls this.
    kit::seat({.blue = !turns.vsComputer});
    UIManager::instance->ShowNextScreenAndHideAllOtherScreen(UIScreens_ENM::gamePlayScreen, true);
    turns.counterTxt->setActive(true);
    start(CounterTxt());
    turns.audioSrc->mute = false;
    turns.SwitchPlayerTurn(random().chance(0.5f));
    MusicPlayer::beginFadeOut();
    BannerAd::ShowBannerAd();
}

Routine MainMenu::CounterTxt() {
    co_await seconds(kCounterSeconds);
    DiceRollBtn::instance->counterTxt->setActive(false);
}

void MainMenu::OnClickExitGame() {
    logInfo("Quitting from yatzy");
    device().quit();
}

} // namespace vantorel::Yazzy
