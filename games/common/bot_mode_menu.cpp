/*
 * Writes the player's choice into the shared `BotMode_Findmatch` and then loads the play scene,
 * where `forChosenLevel` reads it back. The holder is added before the screens, since their
 * handlers write to it.
 */
#include "games/common/bot_mode_menu.h"

namespace vantorel {

void BotModeMenu::addScreens(const Game& game) {
    scene().add<BotMode_Findmatch>();
    ModeSlect = kit::menuWithLevels(game,
                                    {.howToPlay = howToPlay,
                                     .twoPlayers = handler(&BotModeMenu::Button_Playermode),
                                     .back = BactoGameSelection},
                                    handler(&BotModeMenu::Button_Computermode))
                    .slider;
}

void BotModeMenu::Button_Computermode() {
    for (std::size_t level = 0; level < kBotModes.size(); ++level) {
        // The match is exact: 1 gives "Medium", while a value between two stops would leave `Mode`
        // as it was.
        if (ModeSlect->value() == static_cast<float>(level))
            BotMode_Findmatch::instance->Mode = kBotModes[level];
    }
    startMatch();
}

void BotModeMenu::Button_Playermode() {
    // The holder may be one that an abandoned match against the computer left behind.
    BotMode_Findmatch::instance->Mode.clear();
    startMatch();
}

void BotModeMenu::BactoGameSelection() {
    destroyObjectOf(BotMode_Findmatch::instance);
    scene().load(kHub);
}

void BotModeMenu::startMatch() const {
    screen().orientation = orientation;
    scene().load(playScene);
}

} // namespace vantorel
