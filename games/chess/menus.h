#pragma once

#include "games/chess/game.h"
#include "shell/shell.h"

namespace vantorel::chess {

inline constexpr const char* kLevelScene = "Difficulty_Chess";
inline constexpr const char* kPlayScene = "Game_Chess";

class MainMenu_Chess : public Component {
public:
    /// Read by the match, after the menu has gone.
    static inline bool AI_mode = false;

    static void ComputerMode();
    static void P_vs_P();
    static void BackTogameSelection() { scene().load(kHub); }

    void onCreate() override { AI_mode = false; }
};

class Difficulty_Chess : public Component {
public:
    /// One more than the plies that the computer looks ahead. Read by the match.
    static inline int ModesValue = 4;

    Ref<Slider> _slider;
    int DefaultDifficulty = 1;

    void SetModes() { ModesValue = _slider->value() == 0 ? 2 : _slider->value() == 1 ? 4 : 5; }
    void PlayButton();
    static void BackButton() { scene().load(kGame.firstScene); }

    void onStart() override { _slider->setValue(static_cast<float>(DefaultDifficulty)); }
};

/// The back key stops the clock behind a panel, and starts it again.
class PauseMenu : public Component {
public:
    static inline bool GameIsPaused = false;

    Ref<Object> pauseMenuUI;

    void Pause() { setPaused(true); }
    void Resume() { setPaused(false); }
    static void LoadOptions() { logInfo("Loading Options.."); }
    static void Quit();

    /// The last match may have been left while paused.
    void onCreate() override { GameIsPaused = false; }
    void onFrame() override;

private:
    void setPaused(bool paused);
};

} // namespace vantorel::chess
