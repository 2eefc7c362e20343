#pragma once

#include "shell/shell.h"

// Small pieces of the play screen: the round's count, the danger overlays and the shadows.
namespace vantorel::donut {

struct RoundNumberOptions {
    /// What the count shows, in order.
    std::vector<std::string> countDownImage;
    /// Shows them.
    Ref<Label> countImage;
    /// Shows them too, turned to a second person at the other end, where one sits.
    Ref<Label> farCountImage;
    Vec2 puchforce{0.2f, 0.2f};
    const Sound* Timerbeep = nullptr;
};

/// Counts a round in: three beats, each shown with a punch and a beep, whenever it is enabled.
class RoundNumber : public With<RoundNumberOptions> {
public:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    /// The labels that show the count.
    std::vector<Ref<Label>> shown() const;
    Routine PlayTextSoundEvery(int times);

    Ref<AudioSource> audioSource;
};

struct SpriteAlphaOptions {
    Ref<Sprite> spriteRenderer;
    float maxAlpha = 1;
    float animationDuration = 2;
};

/// A warning laid over a donut. It is cleared at every round and while its donut is in the ring.
class SpriteAlpha : public With<SpriteAlphaOptions> {
public:
    void onStart() override;
    void onDisable() override;

    void ResetAlpha();
    /// Fades the warning in.
    void PlayDanger() { AnimateAlpha(0, maxAlpha); }
    void AnimateAlpha(float fromAlpha, float toAlpha);
};

struct DonutShadowOptions {
    std::vector<Ref<Object>> balls;
    Template shadowPrefab;
    Vec2 shadowOffset{0.3f, 0};
};

/// One shadow under each donut, as large as the donut's picture.
class DonutShadow : public With<DonutShadowOptions> {
public:
    std::vector<Ref<Object>> shadows;

    Vec2 CalculateShadowPosition(const Object& ball) const;
    static void UpdateShadowScale(Object& shadow, const Object& ball);
    void DeactivateShadow();
    void EnableShadow();

    void onStart() override;
    void onLateFrame() override;
};

} // namespace vantorel::donut
