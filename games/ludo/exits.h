#pragma once

#include "games/ludo/seating.h"

namespace vantorel::ludo {

class ExitGameWindow : public Component {
public:
    /// The one way out of a match, finished or not.
    static void BackButton() {
        ReturnToHub();
        destroyObjectOf(GameMaster::instance);
    }
};

/// An exit that asks first, for the long matches of the ranking board.
class ExitGameFourPlayers : public Component {
public:
    Ref<Object> exitPanel;

    void BackButton() { exitPanel->setActive(true); }
    void NoButton() { exitPanel->setActive(false); }
    static void YesButton() { ExitGameWindow::BackButton(); }

    void onStart() override { exitPanel->setActive(false); }
};

} // namespace vantorel::ludo
