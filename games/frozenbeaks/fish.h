#pragma once

#include "games/frozenbeaks/rink.h"

namespace vantorel::frozenbeaks {

struct FishOptions {
    /// Seconds of one flap.
    float flapDuration = 0.5f;
    float flapScaleAmount = 0.1f;
    /// Seconds between flaps.
    float flapInterval = 1;
    Ref<Object> tail;
    /// A fish that cannot be eaten.
    bool IsDestroy = false;
};

/// A fish on the ice: it flaps until a penguin eats it.
class FrozenBeaks_Fish : public With<FishOptions> {
public:
    Vec2 initialScale{};
    /// It is being eaten: it flaps no more.
    bool isDestroyed = false;
    Ref<Object> shadow;

    /// Shrinks it away, once, and counts it gone.
    void GetEaten();
    /// Whether `eater` may score this fish: each penguin may, once.
    bool TakeBite(const std::string& eater);

    void onEnable() override;

private:
    void flap();

    std::vector<std::string> eaters_;
};

} // namespace vantorel::frozenbeaks
