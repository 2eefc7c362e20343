#pragma once

#include "shell/shell.h"

// The table stands upright about the origin, with the rack at the top.
namespace vantorel::pool {

/// What lies between the noses of the cushions.
inline constexpr Rect kCloth{{-2.15f, -4.3f}, {2.15f, 4.3f}};
inline constexpr Colour kClothColour = rgb(0x2FB872);
inline constexpr Vec2 kCueSpot{-0.022f, -3.6182f};
/// The front ball of the rack.
inline constexpr Vec2 kRackSpot{0, 1.2f};

/// In the world, for a ball at its usual scale.
inline constexpr float kBallRadius = 0.2f;
inline constexpr float kBallScale = 1.2f;
inline const Tag kBallTag{"Ball"};
inline constexpr int kBallLayer = 9;
inline constexpr int kCushionLayer = 10;

/// What covers what. The pockets hide the shadows that potted balls leave behind.
enum Order { kClothOrder = -4, kShadowOrder, kRailOrder, kRingOrder, kBallOrder, kCueOrder };

/// A cushion: it thuds when a ball meets it.
class Pool_Wall : public Component {
public:
    /// The squared speed of the last ball that did.
    float hitVelocity = 0;

    void onContactEnter(const Contact& contact) override;
};

/// Builds the cloth, the cushions and the rails, and returns the six pockets.
std::vector<Ref<Object>> addTable(Scene& scene);

} // namespace vantorel::pool
