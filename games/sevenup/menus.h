#pragma once

#include "shell/shell.h"

namespace vantorel::sevenup {

inline constexpr const char* kPlayScene = "Game_7up";

/// The mode menu. Its choice is read by the play scene once the menu has gone.
class GameFlow_7up : public Component {
public:
    static inline Ref<GameFlow_7up> instance;
    /// Blue is the computer. A new menu forgets the last match's choice.
    static inline bool IsComputerModeOn = false;

    static void Button_Computermode() {
        IsComputerModeOn = true;
        scene().load(kPlayScene);
    }
    static void Button_Playermode() { scene().load(kPlayScene); }
    static void BactoGameSelection() { scene().load(kHub); }

    void onCreate() override {
        IsComputerModeOn = false;
        if (!instance) instance = this;
    }
};

} // namespace vantorel::sevenup
