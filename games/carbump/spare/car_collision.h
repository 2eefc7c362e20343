#pragma once

#include "games/carbump/computer.h"
#include "games/carbump/match.h"

namespace vantorel::carbump {

/// For cars among the deep bodies: while one touches the computer's car, that car chases, until it
/// chooses again.
class CarCollision_CarBump : public Component {
public:
    /// The computer's car that is being touched.
    Ref<Bot_CarBump> bot;

    void onContactEnter(const Contact& contact) override {
        if (contact.own.space != Space::Deep) return;
        if (GameManager_CarBump::instance->botMode == BotMode_CarBump::None) return;
        Bot_CarBump* driver = contact.other.object().findAbove<Bot_CarBump>();
        if (!driver) return;
        bot = *driver;
        bot->followCorrect = true;
    }
    void onContactExit(const Contact& contact) override {
        if (contact.own.space == Space::Deep) bot = {};
    }
};

} // namespace vantorel::carbump
