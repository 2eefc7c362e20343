#include "games/brokentiles/fish.h"

namespace vantorel::BrokenTile {
namespace {

/// How far from the middle of the field a fish swims: in units, past the exit and the scores, and
/// short of the field's ends.
constexpr float kClearOfMiddle = 3.4f;
constexpr float kClearOfEnds = 9.5f;

} // namespace

void FishMovementManager::onFrame() {
    if (!spawnFishBool) return;
    std::erase_if(activeFish, [](const Ref<Object>& fish) { return !fish; });
    timer += clock().delta();
    // While the water is full the timer runs on, so the next fish comes as soon as one goes.
    if (timer < spawnInterval || static_cast<int>(activeFish.size()) >= maxFishCount) return;
    Object& made = scene().spawn(fish);
    activeFish.emplace_back(made);
    made.get<FishMovement>().OnFishDestroyed.connect(
        *this, [this, gone = Ref<Object>(made)] { std::erase(activeFish, gone); });
    timer = 0;
}

void FishMovement::onEnable() {
    const Camera& view = camera();
    const Vec2 eye = view.object().position();
    screenBounds = view.view().max;
    direction = random().real(0, 1) < 0.5f ? -1.0f : 1.0f;
    // A fish swims under the ice, above or below the middle of the field, where the exit and the
    // scores lie beside it, and short of the water at the ends, where the sticks are.
    const float across = random().real(-1, 1);
    const float y =
        eye.y + (across < 0 ? -1.0f : 1.0f) * lerp(kClearOfMiddle, kClearOfEnds, std::abs(across));
    const float x =
        direction > 0 ? eye.x - screenBounds.x - fishWidth : eye.x + screenBounds.x + fishWidth;
    object().setPosition(Vec3{x, y, 0});
    logInfo("Fish starting position: {}, {}", x, y);
    if (fishBody) fishBody->setLocalRotation(turnAbout(kAxisY, direction > 0 ? 180 : 0));
    destroy(object(), lifespan);
}

void FishMovement::onFrame() {
    object().move(object().right() * direction * speed * static_cast<float>(clock().delta()));
    if (beyondScreen()) {
        OnFishDestroyed.emit();
        destroy(object());
    }
}

bool FishMovement::beyondScreen() const {
    const float eyeX = camera().object().position().x;
    const float x = object().position().x;
    return direction > 0 ? x > eyeX + screenBounds.x + fishWidth
                         : x < eyeX - screenBounds.x - fishWidth;
}

} // namespace vantorel::BrokenTile
