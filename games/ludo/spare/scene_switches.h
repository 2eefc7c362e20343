/*
 * Small components that change the scene, two through static calls and one by itself after a wait.
 */
#pragma once

#include "games/ludo/exits.h"

namespace vantorel::ludo {

class GamePlayUIManager : public Component {
public:
    static void GoToMainMenu() { ExitGameWindow::BackButton(); }
};

class VsComputer : public Component {
public:
    static void LoadVsComputer() { scene().load("VsComputer"); }
};

/// A splash screen, which moves on by itself.
class StartScene : public Component {
public:
    void onStart() override { start(moveOn()); }

private:
    static constexpr double kSplashSeconds = 3;

    // Suspends during the wait instead of blocking, so frames go on being drawn.
    Routine moveOn() {
        co_await seconds(kSplashSeconds);
        scene().load("LoginSplash");
    }
};

} // namespace vantorel::ludo
