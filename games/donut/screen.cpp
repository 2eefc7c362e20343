/*
 * Runs three separate pieces of the play screen: the count that opens a round, the warning laid
 * over a donut and the shadows under the donuts. Enabling the count's object starts the count,
 * which hides its own labels at the end. The warning listens to the match's reset signal to go
 * clear again. Shadows are built once at the start, then moved and scaled after their donuts in
 * every late frame.
 */
#include "games/donut/screen.h"

#include "games/donut/match.h"

namespace vantorel::donut {
namespace {

constexpr double kBeat = 0.5;

} // namespace

void RoundNumber::onCreate() {
    audioSource = object().find<AudioSource>();
    if (!audioSource) audioSource = object().add<AudioSource>();
}

// Skips an unset label, so with one reader the far label drops out and callers need no null test.
std::vector<Ref<Label>> RoundNumber::shown() const {
    std::vector<Ref<Label>> labels;
    for (const Ref<Label>& label : {countImage, farCountImage})
        if (label) labels.push_back(label);
    return labels;
}

void RoundNumber::onEnable() {
    // The previous count left its labels hidden, so they must be shown again.
    for (const Ref<Label>& label : shown()) label->object().setActive(true);
    start(PlayTextSoundEvery(3));
}

void RoundNumber::onDisable() {
    // `front()` on an empty list is undefined.
    if (countDownImage.empty()) return;
    for (const Ref<Label>& label : shown()) label->text = countDownImage.front();
}

Routine RoundNumber::PlayTextSoundEvery(int times) {
    const std::vector<Ref<Label>> labels = shown();
    std::vector<Ref<Object>> shivering;
    for (const Ref<Label>& label : labels) shivering.emplace_back(label->object());
    Count numbers{.show =
                      [this, labels](int number) {
                          for (const Ref<Label>& label : labels) {
                              label->text = countDownImage.at(static_cast<std::size_t>(number));
                              label->object().setScale(1);
                          }
                      },
                  .numbers = std::min(times, static_cast<int>(countDownImage.size())),
                  .beat = kBeat,
                  .shivers = std::move(shivering),
                  .swell = puchforce,
                  .speaker = audioSource,
                  .beep = Timerbeep};
    co_await countIn(std::move(numbers));
    for (const Ref<Label>& label : labels) label->object().setActive(false);
}

void SpriteAlpha::onStart() {
    if (GameManagerDonut::Instance)
        GameManagerDonut::Instance->OnReset.connect(*this, handler(&SpriteAlpha::ResetAlpha));
}

void SpriteAlpha::onDisable() {
    if (GameManagerDonut::Instance) GameManagerDonut::Instance->OnReset.disconnect(*this);
}

void SpriteAlpha::ResetAlpha() {
    if (spriteRenderer) spriteRenderer->colour = spriteRenderer->colour.withAlpha(0);
}

void SpriteAlpha::AnimateAlpha(float fromAlpha, float toAlpha) {
    if (!spriteRenderer) return;
    // The callback holds its own reference to the sprite and tests it at each step, as the sprite
    // may go before the fade ends.
    tweenValue(object(), fromAlpha, toAlpha, animationDuration,
               [sprite = spriteRenderer](float alpha) {
                   if (sprite) sprite->colour = sprite->colour.withAlpha(alpha);
               });
}

Vec2 DonutShadow::CalculateShadowPosition(const Object& ball) const {
    // The offset grows with the donut's scale but ignores its spin: at scale 1, a donut at (0, 2)
    // with offset (0.08, -0.14) has its shadow at (0.08, 1.86).
    return ball.position() + shadowOffset * ball.scale();
}

void DonutShadow::UpdateShadowScale(Object& shadow, const Object& ball) {
    // Bumps scale the picture, the first child, rather than the donut itself.
    if (ball.childCount() > 0) shadow.setScale(ball.childAt(0).scale());
}

void DonutShadow::onStart() {
    for (const Ref<Object>& ball : balls) {
        Object& shadow = object().child({.at = CalculateShadowPosition(*ball)});
        shadowPrefab(shadow);
        UpdateShadowScale(shadow, *ball);
        // Keeps `shadows[i]` paired with `balls[i]`, which the late frame relies on.
        shadows.emplace_back(shadow);
    }
}

void DonutShadow::onLateFrame() {
    for (std::size_t index = 0; index < balls.size() && index < shadows.size(); ++index) {
        if (!balls[index] || !shadows[index]) continue;
        shadows[index]->setPosition(CalculateShadowPosition(*balls[index]));
        UpdateShadowScale(*shadows[index], *balls[index]);
    }
}

void DonutShadow::DeactivateShadow() {
    // Hidden shadows stay in the list and still follow their donuts, so they reappear in the right
    // place.
    for (const Ref<Object>& shadow : shadows) {
        if (shadow) shadow->setActive(false);
    }
}

void DonutShadow::EnableShadow() {
    for (const Ref<Object>& shadow : shadows) {
        if (shadow) shadow->setActive(true);
    }
}

} // namespace vantorel::donut
