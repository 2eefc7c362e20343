#pragma once

#include "shell/shell.h"

namespace vantorel::Yazzy {

enum class UIScreens_ENM {
    gamePlayScreen,
    splashScreen,
    MainMenuScreen,
    HomeScreen,
    soundSettingsScreen,
    shopScreen,
    resultScreen
};

struct UiScree_Cls {
    UIScreens_ENM UiScreens_ENM{};
    Ref<Object> screen;
};

/// Switches between the screens of the game's one scene. Nothing is animated.
class UIManager : public Component {
public:
    static inline Ref<UIManager> instance;

    /// The second is the play screen, whose shape takes the colour of the side to move. Of several
    /// with one value, the first is the one that is shown or hidden.
    std::vector<UiScree_Cls> uiScreens;

    void ShowScreen(UIScreens_ENM screenToShow, bool /*animate*/) { set(screenToShow, true); }
    void HideScreen(UIScreens_ENM screenToHide, bool /*animate*/) { set(screenToHide, false); }
    void ShowNextScreenAndHideAllOtherScreen(UIScreens_ENM screenToShow, bool animate);
    void ShowNextScreenAndHideCurrentScreen(UIScreens_ENM screenToShow, UIScreens_ENM screenToHide);

    void onCreate() override { instance = this; }

private:
    void set(UIScreens_ENM screen, bool shown);
};

struct ResultDisplays {
    /// Plain captions, which give way to the panels.
    Ref<Label> blueWinTxt;
    Ref<Label> redWinTxt;
    Ref<Object> blueWinObj;
    Ref<Object> redWinObj;
    Ref<Object> drawObj;
};

/// Announces the result when its screen is shown, and then goes back to the hub.
class GameComplete : public With<ResultDisplays> {
public:
    void onEnable() override;

private:
    static Routine BackToMainMenu();
};

} // namespace vantorel::Yazzy
