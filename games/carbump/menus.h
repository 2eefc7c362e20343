#pragma once

#include "shell/shell.h"

namespace vantorel::carbump {

inline constexpr const char* kPlayScene = "CarBumper";

/// Against the computer, its chance in a hundred of chasing red in each second; `None` is two
/// people.
enum class BotMode_CarBump { Easy = 60, Medium = 75, Hard = 90, None = 91 };

/// The menu's choice, carried into the play scene and through its rounds. The match's end and the
/// play scene's exit destroy it.
class Manager_CarBump : public Component {
public:
    static inline Ref<Manager_CarBump> manager;

    BotMode_CarBump botMode = BotMode_CarBump::None;
    /// The level: 0, 1 or 2.
    Ref<Slider> slider;

    void StartGame();
    void SetBotMode();
    void BactoGameSelection();

    void onStart() override;
};

} // namespace vantorel::carbump
