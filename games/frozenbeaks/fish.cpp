#include "games/frozenbeaks/fish.h"

#include "games/frozenbeaks/match.h"

namespace vantorel::frozenbeaks {
namespace {

constexpr double kEatenSeconds = 0.3;

/// The fish's flap: how far its tail and body swing, in degrees.
constexpr float kTailSwing = 20;
constexpr float kBodySwing = 50;
constexpr int kTailBeats = 5;

} // namespace

void FrozenBeaks_Fish::onEnable() {
    initialScale = object().scale();
    flap();
}

// The tail swishes twice while the body twists and swells a little, and then the fish lies
// still for a moment.
void FrozenBeaks_Fish::flap() {
    if (isDestroyed) return;
    const double beat = flapDuration / kTailBeats;
    Object& fin = *tail;
    const float rest = fin.localAngle();
    std::vector<std::function<Tween()>> swishes;
    for (const float swing : {kTailSwing, -kTailSwing, kTailSwing, -kTailSwing, 0.0f}) {
        swishes.emplace_back([&fin, rest, swing, beat] {
            return turnTo(fin, rest + swing, beat).ease(ease::inOutSine);
        });
    }
    sequence(std::move(swishes));

    const float twist = random().real(-kBodySwing, kBodySwing) + object().rotation().z;
    turnTo(object(), twist, flapDuration).ease(ease::inOutSine);

    const Vec2 swollen = initialScale + Vec2{flapScaleAmount};
    Object& body = object();
    const Ref<FrozenBeaks_Fish> self = this;
    scaleTo(body, swollen, flapDuration / 2).ease(ease::inOutSine).then([self] {
        if (!self) return;
        scaleTo(self->object(), self->initialScale, self->flapDuration / 2)
            .ease(ease::inOutSine)
            .then([self] {
                if (!self || self->isDestroyed) return;
                self->after(self->flapInterval, [self] {
                    if (self) self->flap();
                });
            });
    });
}

bool FrozenBeaks_Fish::TakeBite(const std::string& eater) {
    if (std::ranges::find(eaters_, eater) != eaters_.end()) return false;
    eaters_.push_back(eater);
    return true;
}

// The first bite ends the flapping and starts the shrink; a second penguin's bite during it
// scores, but the fish goes only once.
void FrozenBeaks_Fish::GetEaten() {
    if (IsDestroy || isDestroyed) return;
    isDestroyed = true;
    cancelCalls();
    cancelTweens(object());
    if (tail) cancelTweens(*tail);
    const Ref<FrozenBeaks_Fish> self = this;
    scaleTo(object(), Vec2{0}, kEatenSeconds).ease(ease::inOutSine).then([self] {
        if (!self) return;
        if (auto& match = FrozenBeaks_Manager::Instance) --match->fishCount;
        if (self->shadow) destroy(*self->shadow);
        destroy(self->object());
    });
}

} // namespace vantorel::frozenbeaks
