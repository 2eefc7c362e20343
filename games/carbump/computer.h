#pragma once

#include "games/carbump/car.h"

namespace vantorel::carbump {

struct BotOptions {
    Ref<Object> botjoyStick;
    /// Blue's controller, which the driver switches off and drives through.
    Ref<JoystickPlayerExample> playerExample;
    /// The red car.
    Ref<Object> enemy;
    /// Blue's own body, which a red head scores in, and red's head.
    Ref<Collider> body;
    Ref<Collider> enemyHead;
};

/// Blue against the computer. Once a second it chooses: by its level's chance it chases the red
/// car, and otherwise it wanders off in a direction of its own for that second. Whichever it does,
/// it never drives or turns its own side onto the nose of a red car that stands: it swerves to the
/// nearest way that keeps clear, and stands if there is none.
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
    void onFrame() override { playerExample->PlayerRotation(way_.x, way_.y); }
    void onPhysicsStep() override;
    void onDisable() override;

    /// The way it drives in the next step: `moveBot`, or the nearest way to it that keeps its side
    /// off the nose of a red car that stands. Zero when no way keeps clear.
    Vec2 wayClearOfRed() const;

private:
    /// Where it last pointed and went, after any swerve. It keeps this heading while it stands.
    Vec2 way_{};

    Routine drive();
    /// Whether pointing along `way` and moving by `step` would put red's head in its body.
    bool wouldMeetRedHead(Vec2 way, Vec2 step) const;
    void logChase(Vec2 toRed) const;
};

} // namespace vantorel::carbump
