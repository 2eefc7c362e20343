#pragma once

#include "games/knifehit/knife.h"

namespace vantorel::knifehit {

/// One step of a target's turning.
struct RotationVariation {
    /// Seconds.
    float time = 1;
    /// Degrees added to the present angle, anticlockwise.
    float z = 0;
    Ease curve = ease::linear;
};

/// Where the knives sit that a target carries from the start, in degrees round it.
struct LevelVariation {
    std::vector<float> KnifeAngles;
};

struct CirclePieces {
    /// The height of a knife that the target carries, as a share of the visible height.
    float knifeHeightByScreen = 0.1f;
    int totalKnife_Red = 6;
    int totalKnife_Blue = 6;
    std::vector<RotationVariation> RandomRotation;
    std::vector<LevelVariation> RandomLevels;
    const vantorel::Sound* woodHitSfx = nullptr;
    /// Splinters for a red or a blue knife that sticks.
    Template WoodSplatParticleRed;
    Template WoodSplatParticleBlue;
};

/// The turning log of a stage. It carries the knives that stuck in it, and may start with some.
class Circle : public With<CirclePieces> {
public:
    std::vector<Ref<Knife_Properties_Red>> hitedKnife;
    std::vector<Ref<Knife_Properties_Red>> hitedKnife_blue;
    /// The step of `RandomRotation` last started, and the layout of `RandomLevels` chosen.
    int currentRoationIndex = 0;
    int currentLevelndex = 0;

    /// Starts the next step of turning; each step starts the next when it is done.
    void ApplyRotation();
    void SpawnKnife();
    /// Puts `obj`, a child of `circle`, on its rim at `angle`, `gap` beyond it, turned to point
    /// in by `offset`.
    static void setPosInCircle(Object& circle, Object& obj, float angle, float gap, float offset);
    /// A knife of that side sticks.
    void OnKnifeHit(Knife_Properties_Red& k);
    void OnKnifeHit_Blue(Knife_Properties_Red& k) { OnKnifeHit(k); }
    static void playParticle2(Vec2 pos, const Template& particle);
    /// Shows a copy of `effect` at `pos`, turned at random, for a second.
    static void playParticle(Vec2 pos, const Template& effect) {
        Knife_Properties_Red::playParticle(pos, effect);
    }
    void destroyMeAndAllKnives();
    void destroyeAndBlueKnives();

    void onStart() override;

private:
    Tween turning_;
};

} // namespace vantorel::knifehit
