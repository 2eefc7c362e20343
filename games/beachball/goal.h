#pragma once

#include "games/beachball/table.h"

namespace vantorel::BeachBallGame {

struct GoalOptions {
    /// Shown when the ball goes in.
    Ref<Object> starAnimation;
    const Sound* soundEffect = nullptr;
    Ref<AudioSource> audioSource;
};

/// A goal across one end of the pool. It scores for the side that its tag names.
class WinnerCheckPoint : public With<GoalOptions> {
public:
    void onTriggerEnter(Collider& other) override;
};

} // namespace vantorel::BeachBallGame
