#pragma once

#include "games/pool/ball.h"

namespace vantorel::pool {

/// Reports the balls that enter its trigger to the referee, and swallows them.
class Pool_Pocket : public Component {
public:
    /// The seconds that a ball takes to sink.
    float suckDuration = 0.5f;

    void onTriggerEnter(Collider& other) override;

private:
    Routine SuckDown(Ref<Pool_Ball> ball);
};

} // namespace vantorel::pool
