#include "games/knifehit/target.h"

#include "games/knifehit/match.h"
#include "games/knifehit/services.h"

namespace vantorel::knifehit {
namespace {

/// A stuck knife is this much larger in the target's units than at its side's place, to make up
/// for the target's own scale.
constexpr float kStuckScale = 1.7f;
/// How far a preset knife stands off the rim, and the turn that points its blade in.
constexpr float kPresetGap = 0.12f;
constexpr float kPresetTurn = 90;
/// The jolt of a target that a knife sticks in.
constexpr float kJoltHeight = 0.1f;
constexpr double kJoltSeconds = 0.05;

/// To two decimals, an exact half going to the even neighbour.
float roundToHundredths(float value) { return std::nearbyint(value * 100) / 100; }

} // namespace

void Circle::onStart() {
    if (!RandomRotation.empty()) ApplyRotation();
    currentLevelndex =
        RandomLevels.empty() ? 0 : random().whole(0, static_cast<int>(RandomLevels.size()) - 1);
    if (!RandomLevels.empty()) SpawnKnife();
}

void Circle::ApplyRotation() {
    const int count = static_cast<int>(RandomRotation.size());
    currentRoationIndex = (currentRoationIndex + 1) % count;
    const RotationVariation& step = RandomRotation[static_cast<std::size_t>(currentRoationIndex)];
    turnBy(object(), step.z, step.time).ease(step.curve).then(handler(&Circle::ApplyRotation));
}

void Circle::SpawnKnife() {
    const GamePlayManager& match = *GamePlayManager::instance;
    for (const float angle : RandomLevels[static_cast<std::size_t>(currentLevelndex)].KnifeAngles) {
        Object& copy = scene().spawn(match.Levelknife, {.at = object().position()});
        copy.setParent(&object(), Keep::World);
        auto& knife = copy.get<Knife_Properties_Red>();
        const float height = copy.size().y * copy.worldScale().y;
        const float s =
            roundToHundredths(GameManager_Knife::ScreenHeight() * knifeHeightByScreen / height);
        knife.isHitted = knife.isFire = true;
        knife.setColliders(true);
        setPosInCircle(object(), copy, angle, kPresetGap, kPresetTurn);
        copy.setScale(s);
    }
}

void Circle::setPosInCircle(Object& circle, Object& obj, float angle, float gap, float offset) {
    const float r = circle.get<Collider>().radius();
    const float a = angle + 90;
    const float radians = a * kPi / 180;
    // The circle's own place counts from its parent, and obj's from the circle: the two agree
    // only while the circle stands at its parent's origin, as every target does.
    obj.setLocalPosition(
        Vec3{circle.localPosition() + Vec2{std::sin(radians), std::cos(radians)} * (r + gap), 0});
    obj.setLocalAngle(90 - a + offset);
}

void Circle::OnKnifeHit(Knife_Properties_Red& k) {
    const GamePlayManager& match = *GamePlayManager::instance;
    const bool red = k.side == Side::Red;
    k.rb->motion = Motion::Kinematic;
    k.rb->stop();
    k.object().setParent(&object(), Keep::World);
    k.isHitted = true;
    (red ? hitedKnife : hitedKnife_blue).push_back(k);
    k.object().setScale(kStuckScale * (red ? match.knifeScaleRed : match.knifeScaleBlue));
    playParticle2(match.circleSpawnPoint->position() +
                      (k.object().position() - object().position()) * 0.6f,
                  red ? WoodSplatParticleRed : WoodSplatParticleBlue);
    moveLocalYTo(object(), kJoltHeight, kJoltSeconds).pingPong(1);
    SoundManager_KnifeHit::PlaySingle(woodHitSfx);
}

void Circle::playParticle2(Vec2 pos, const Template& particle) {
    if (particle) scene().spawn(particle, {.at = pos, .order = 15});
}

void Circle::destroyMeAndAllKnives() {
    for (const auto& knife : hitedKnife) destroyObjectOf(knife);
    destroy(object());
}

void Circle::destroyeAndBlueKnives() {
    for (const auto& knife : hitedKnife_blue) destroyObjectOf(knife);
    destroy(object());
}

} // namespace vantorel::knifehit
