/*
 * Stores the chosen mode in an object that survives loading, then loads the play scene, which
 * reads it there. Going back loads the hub and drops the object.
 */
#include "games/carbump/menus.h"

namespace vantorel::carbump {

void Manager_CarBump::onStart() {
    // The newest menu takes over: an earlier one that was still kept is destroyed, and its mode
    // with it.
    if (manager != this) destroyObjectOf(manager);
    manager = *this;
    object().keepAcrossLoads();
    botMode = BotMode_CarBump::None;
}

void Manager_CarBump::StartGame() {
    botMode = BotMode_CarBump::None;
    scene().load(kPlayScene);
}

// A level the slider cannot show leaves the mode as it was.
void Manager_CarBump::SetBotMode() {
    static constexpr std::array kLevels{BotMode_CarBump::Easy, BotMode_CarBump::Medium,
                                        BotMode_CarBump::Hard};
    const float level = slider->value();
    for (std::size_t choice = 0; choice < kLevels.size(); ++choice) {
        if (level == static_cast<float>(choice)) botMode = kLevels[choice];
    }
    scene().load(kPlayScene);
}

void Manager_CarBump::BactoGameSelection() {
    scene().load(kHub);
    destroy(object());
}

} // namespace vantorel::carbump
