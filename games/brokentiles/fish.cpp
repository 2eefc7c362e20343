#include "games/brokentiles/fish.h"

namespace vantorel::BrokenTile {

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
    const float y = random().real(eye.y - screenBounds.y, eye.y + screenBounds.y);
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
