/*
 * Carries a menu choice into the next scene through one shared holder, which is kept across loads
 * once it has claimed `instance`. A slider change runs from `SliderController` through `Manager`
 * into the holder's level. The holder must exist before the mode or the level is set, as both are
 * written straight through `instance`.
 */
#include "games/common/ai_checking.h"

namespace vantorel {

void AIchecking::onCreate() {
    if (claim(instance, *this)) object().keepAcrossLoads();
}

void AIchecking::SetAI(bool isAI) {
    instance->AI = isAI;
    LoadScence(kTableTennisScene);
}

void AIchecking::GoToMenu() {
    scene().load(kHub);
    destroyObjectOf(instance);
}

void Manager::OnSliderValueChanged(float value) {
    // The value must stay within 0 to 2, the range of the enum: 2 gives Hard.
    AIchecking::instance->selectedDifficulty = static_cast<AIDifficulty>(roundToEven(value));
}

void SliderController::onStart() {
    slider = object().get<Slider>();
    slider->changed.connect(*this, [this](float value) { OnSliderValueChanged(value); });
}

// The slider springs back to normal as its menu goes, which must not undo the player's choice.
void SliderController::OnSliderValueChanged(float value) {
    if (!scene().leaving()) manager->OnSliderValueChanged(value);
}

void addAICheckingMenu(const Game& game, const AICheckingMenu& menu) {
    // The level at which the slider starts.
    scene().add<AIchecking>({.selectedDifficulty = AIDifficulty::Normal});
    auto& manager = scene().add<Manager>();
    const kit::Menus screens = kit::menuWithLevels(game,
                                                   {.howToPlay = menu.howToPlay,
                                                    .twoPlayers = menu.twoPlayers,
                                                    .computer = manager.handler(&Manager::StartAI),
                                                    .back = AIchecking::GoToMenu},
                                                   menu.play);
    // Set only now, as the panel did not exist when `StartAI` was bound above.
    manager.sliderObject = screens.levelPanel;
    screens.slider.object().add<SliderController>(manager);
}

} // namespace vantorel
