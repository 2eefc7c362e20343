#pragma once

#include "games/tabletennis/paddles.h"

namespace vantorel::tabletennis {

/// Blue's paddle, in a second person's hand or in the computer's. The computer predicts nothing.
/// Two urges pull at it in every frame: one to its place for the ball, and one to the net.
class Player3_TableTenies : public Paddle {
public:
    /// The ball.
    Ref<Object> puck;
    /// Of each urge, in units a second.
    float movementSpeed = 10;
    /// From 0 to 99, drawn every five seconds. The computer pays attention while this is below its
    /// level's chance.
    int randomnumber = 0;

    explicit Player3_TableTenies(Object& markers) : Paddle(Side::Blue, markers) {}

    /// Another computer, which jumps in line with the ball ten times a second. No match uses it.
    Routine botthinking();

    void onStart() override;

private:
    void move() override;
    Vec2 placeFor(bool tracking) const;
    Vec2 stepTowards(Vec2 target) const;
    /// The urge to the net. It does not wait for the countdown.
    Routine BotThinking();
    Routine Aiset();
};

} // namespace vantorel::tabletennis
