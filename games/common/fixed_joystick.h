#pragma once

#include "engine/engine.h"

namespace vantorel {

/// What a `FixedJoystick` steers: it learns from the stick when its finger is on it and when off.
class StickDriven : public Component {
public:
    /// True while the stick is let go after having been held; the thing it steers then rests.
    bool PointerDown = false;
};

/// A stick that tells what it steers when a finger takes hold of it and when that lets go.
class FixedJoystick : public Stick {
public:
    /// Set by the steered thing at its start; with none, the stick only gives its direction.
    Ref<StickDriven> playerExample;

protected:
    void follow(const Touch& touch) override;
    void letGo(bool clicked) override;

private:
    bool holding_ = false;
};

} // namespace vantorel
