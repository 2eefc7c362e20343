/*
 * Clears the driver's `PointerDown` once per hold, on the first `follow`, and sets it at each
 * letting go.
 */
#include "games/common/fixed_joystick.h"

namespace vantorel {

void FixedJoystick::follow(const Touch& touch) {
    if (!std::exchange(holding_, true) && playerExample) playerExample->PointerDown = false;
    Stick::follow(touch);
}

void FixedJoystick::letGo(bool clicked) {
    holding_ = false;
    if (playerExample) playerExample->PointerDown = true;
    Stick::letGo(clicked);
}

} // namespace vantorel
