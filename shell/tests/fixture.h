#pragma once

#include <gtest/gtest.h>

#include "shell/shell.h"
#include "tools/rig/rig.h"

namespace vantorel {

/// The least of a game: both menus, and a play scene with a countdown and an exit.
inline constexpr Game kPlainGame{
    .name = "chess",
    .title = "Plain",
    .firstScene = "Menu",
    .colour = kSun,
    .defineScenes = [](Scene& scene) {
        scene.define("Menu", [](Scene&) {
            const Action play = [] { vantorel::scene().load("Game_Chess"); };
            kit::menuWithLevels({.name = "chess"},
                                {.twoPlayers = play, .back = BackToHome::HomeNoAds}, play);
        });
        scene.define("Game_Chess", [](Scene&) {
            kit::countdown({.showBanner = true});
            kit::exitButton(addCanvas(), {}, Timer_Counter::ExitButton);
        });
    }};

/// A game that shares the plain game's scenes, to fill the hub.
inline constexpr Game kOtherGame{.name = "frog",
                                 .title = "Frog",
                                 .firstScene = "Menu",
                                 .colour = kGreen,
                                 .defineScenes = [](Scene&) {}};

/// A hub whose plain game comes after many others, on a disk that outlasts a restart.
class ShellTest : public testing::Test {
protected:
    ShellTest() { restart(); }

    void restart(const Settings& settings = {}) {
        std::vector<HubEntry> entries(20, {"Other", kOtherGame});
        entries.push_back({"Plain", kPlainGame});
        rig.reset();
        rig.emplace(entries, Host{.disk = &disk, .settings = settings});
    }
    /// Into the match and out again by its exit.
    void visit() {
        rig->enter(kPlainGame, Mode::Two);
        rig->tapButton("Exit");
        rig->wait(0.1);
    }

    Disk disk;
    std::optional<Rig> rig;
};

} // namespace vantorel
