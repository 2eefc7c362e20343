#pragma once

#include "shell/shell.h"

// The menu of the games whose level travels into the match in a `BotMode_Findmatch`.
namespace vantorel {

/// What the holder's `Mode` says for each stop of the level slider.
inline constexpr std::array kBotModes{"Easy", "Medium", "Hard"};

struct BotModeMenuOptions {
    /// One line.
    std::string howToPlay;
    std::string playScene;
    /// How the screen is turned for the match.
    Orientation orientation = Orientation::Portrait;
};

/// Base of such a game's menu component.
class BotModeMenu : public With<BotModeMenuOptions> {
public:
    /// 0, 1 or 2.
    Ref<Slider> ModeSlect;

    /// Fills the scene that is being built: the holder, the mode menu and the level screen.
    void addScreens(const Game& game);

    void Button_Computermode();
    void Button_Playermode();
    static void BactoGameSelection();

private:
    void startMatch() const;
};

/// In the play scene: the value of the level that was chosen, or `twoPeople`.
template <class T>
T forChosenLevel(const std::array<T, kBotModes.size()>& easyToHard, T twoPeople) {
    const Ref<BotMode_Findmatch>& holder = BotMode_Findmatch::instance;
    for (std::size_t level = 0; level < kBotModes.size(); ++level) {
        if (holder && holder->Mode == kBotModes[level]) return easyToHard[level];
    }
    return twoPeople;
}

} // namespace vantorel
