#pragma once

#include "games/carbump/car.h"

namespace vantorel::carbump {

struct BotOptions {
    Ref<Object> botjoyStick;
    /// Blue's controller, which the driver switches off and drives through.
    Ref<JoystickPlayerExample> playerExample;
    /// The red car.
    Ref<Object> enemy;
};

/// Blue against the computer. Once a second it chooses: by its level's chance it chases the red
/// car, and otherwise it wanders off in a direction of its own for that second.
class Bot_CarBump : public With<BotOptions> {
public:
    /// It chases in this second.
    bool followCorrect = false;
    /// Its stick.
    Vec2 moveBot{};

    /// Far from red it closes in along the vertical only, and near it goes diagonally at it.
    void chase();
    /// Chases on a roll below the chance in a hundred, and otherwise wanders.
    void decide(int roll, int chance);

    void onStart() override;
    void onFrame() override { playerExample->PlayerRotation(moveBot.x, moveBot.y); }
    void onPhysicsStep() override;
    void onDisable() override;

private:
    Routine drive();
    void logChase(Vec2 toRed) const;
};

} // namespace vantorel::carbump
