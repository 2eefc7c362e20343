#pragma once

#include "games/frog/match.h"

// What the stone carries round: four seasons, each with its flies and its hazards.
namespace vantorel::frog {

/// The flies and hazards ride between these distances from the stone's middle, all within both
/// tongues' reach.
inline constexpr float kNearestRide = 2.95f;
inline constexpr float kFarthestRide = 3.45f;
inline constexpr float kFlyRadius = 0.38f;
inline constexpr float kSharpRadius = 0.42f;

/// Pops its environment in whenever that is enabled, and keeps taps closed meanwhile.
class Frog_Stone : public Component {
public:
    void onEnable() override;
    void onFrame() override;

private:
    float t = 0;
    bool popping = false;
};

struct FlyWings {
    Ref<Object> firstObject;
    Ref<Object> secondObject;
    /// In seconds.
    float switchDelay = 0.1f;
};

/// Flaps a fly's wings between two poses.
class Frog_Fly : public With<FlyWings> {
public:
    void onStart() override { start(flap()); }

private:
    Routine flap();
};

/// The environment `index`, 0 to 3, as a template that pops in on the stone.
Template environment(int index);

} // namespace vantorel::frog
