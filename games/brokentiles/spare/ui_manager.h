/*
 * Switches whole screens on and off through a list of records that tie a kind to an object. The
 * public calls look a record up by kind and pass it to setShown, and the list has to be filled
 * before they have any effect.
 */
#pragma once

#include "engine/engine.h"

namespace vantorel::BrokenTile {

enum class UIScreens_ENM {
    gamePlayScreen = 0,
    splashScreen = 1,
    MainMenuScreen = 2,
    HomeScreen = 3,
    soundSettingsScreen = 4,
    shopScreen = 5,
    resultScreen = 6
};

/// One screen that the switcher knows.
struct UiScree_Cls {
    // Not read by the switcher, which finds records by kind.
    std::string ScreenName;
    UIScreens_ENM UiScreens_ENM = UIScreens_ENM::gamePlayScreen;
    Ref<Object> screen;
};

/// Shows and hides whole screens by their kind. A kind with no record changes nothing; `animate`
/// is accepted for every call and changes nothing either.
class UIManager : public Component {
public:
    static inline Ref<UIManager> instance;

    std::vector<UiScree_Cls> uiScreens;

    // The lookup comes before the hiding, so an unknown kind does not leave every screen dark.
    void ShowNextScreenAndHideAllOtherScreen(UIScreens_ENM screenToShow, bool /*animate*/) {
        UiScree_Cls* shown = recordOf(screenToShow);
        if (!shown) return;
        for (const UiScree_Cls& record : uiScreens) setShown(record, false);
        setShown(*shown, true);
    }
    // Hiding comes first, so passing the same kind twice ends with it shown.
    void ShowNextScreenAndHideCurrentScreen(UIScreens_ENM screenToShow,
                                            UIScreens_ENM screenToHide) {
        if (UiScree_Cls* hidden = recordOf(screenToHide)) setShown(*hidden, false);
        if (UiScree_Cls* shown = recordOf(screenToShow)) setShown(*shown, true);
    }
    void ShowScreen(UIScreens_ENM screenToShow, bool /*animate*/) {
        if (UiScree_Cls* shown = recordOf(screenToShow)) setShown(*shown, true);
    }
    void HideScreen(UIScreens_ENM screenToHide, bool /*animate*/) {
        if (UiScree_Cls* hidden = recordOf(screenToHide)) setShown(*hidden, false);
    }

    void onCreate() override { instance = *this; }

private:
    UiScree_Cls* recordOf(UIScreens_ENM kind) {
        // The first record of a kind wins. The pointer goes into the vector, so it holds only
        // until the list changes.
        const auto found = std::ranges::find(uiScreens, kind, &UiScree_Cls::UiScreens_ENM);
        return found == uiScreens.end() ? nullptr : &*found;
    }
    static void setShown(const UiScree_Cls& record, bool shown) {
        if (record.screen) record.screen->setActive(shown);
    }
};

} // namespace vantorel::BrokenTile
