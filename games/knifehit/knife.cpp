/*
 * Takes a knife from waiting, through its throw, to the contact that settles it. The body stays
 * kinematic until ThrowKnife makes it dynamic and pushes it; a contact then goes either to the
 * wood's Circle or to fail, which marks the icon, knocks the knife back and fades it out. isFire
 * lets a knife be thrown once, isHitted ends its contacts, and the static isGameOver stops both.
 * The blue knife also looks along three rays each frame to tell whether they meet wood.
 */
#include "games/knifehit/knife.h"

#include "games/knifehit/match.h"
#include "games/knifehit/services.h"

namespace vantorel::knifehit {
namespace {

constexpr double kFlashSeconds = 1;
constexpr double kFadeSeconds = 1;
/// A lost knife spins at a random 20 to 50 times this, in degrees a second, and is knocked back
/// towards its own side with a little sideways scatter.
constexpr float kSpinUnit = 25;
constexpr float kKnockBack = 30;
constexpr float kScatter = 5;
const Tag kWoodTag{"Wood"};
const Tag kKnifeTag{"Knife"};

} // namespace

void Knife_Properties_Red::onCreate() {
    Body* body = object().find<Body>();
    if (!body) {
        // Without a body of its own, the knife takes the first one found below it.
        for (Body* below : object().findBelow<Body>()) {
            body = below;
            break;
        }
    }
    rb = *body;
    rb->motion = Motion::Kinematic;
}

void Knife_Properties_Red::setColliders(bool on) {
    for (const auto& component : object().components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->setEnabled(on);
    }
}

void Knife_Properties_Red::ThrowKnife() {
    if (isFire || GameManager_Knife::isGameOver) return;
    isFire = true;
    setColliders(true);
    rb->motion = Motion::Dynamic;
    // Needs the dynamic motion set above, as an impulse does not move a kinematic body.
    rb->addImpulse({0, speed});
    SoundManager_KnifeHit::PlaySingle(ThrowKnifeSfx);
}

void Knife_Properties_Red::onContactEnter(const Contact& contact) {
    if (isHitted || GameManager_Knife::isGameOver) return;
    GamePlayManager& match = *GamePlayManager::instance;
    const Object& other = contact.other.object();
    if (other.tag == kKnifeTag && isFire) {
        fail(other);
    } else if (other.tag == kWoodTag) {
        Circle* target = other.findAbove<Circle>();
        if (!target) return;
        target->OnKnifeHit(*this);
    } else {
        return;
    }
    // Comes after the contact has been dealt with, so the stage's last throw has its outcome
    // before the win is checked.
    if (match.TotalKnifeThrowed == kThrowsAStage) match.checkWinningCondition = true;
}

void Knife_Properties_Red::fail(const Object& other) {
    if (!CollideAnims.empty()) {
        const auto pick = random().whole(0, static_cast<int>(CollideAnims.size()) - 1);
        playParticle(other.position(), CollideAnims[static_cast<std::size_t>(pick)]);
    }
    const GamePlayManager& match = *GamePlayManager::instance;
    if (side == Side::Red) {
        // The count starts at one and the icons at zero: the third knife spawned marks icon 2.
        KnifeCounter::intance->SetFailedShotsColor(match.totalSpawnKnife_Red - 1);
    } else {
        KnifeCounter_Bue::intance->SetFailedShotsColor(match.totalSpawnKnife_Blue - 1);
    }
    isHitted = true;
    SoundManager_KnifeHit::PlaySingle(knifeHitsfx);
    rb->fixedRotation = false;
    // Stops the flight first, so that the knock-back does not have to overcome the speed of the
    // throw.
    rb->velocity = {};
    // Between 20 * 25 = 500 and 50 * 25 = 1250 degrees a second.
    rb->spin = random().real(20, 50) * kSpinUnit;
    rb->addImpulse({random().real(-kScatter, kScatter), kKnockBack * endOf(side)});
    DestroyMe();
}

void Knife_Properties_Red::playParticle(Vec2 pos, const Template& effect) {
    Object& made = scene().spawn(
        effect, {.at = pos, .angle = static_cast<float>(random().whole(50, 359)), .order = 20});
    destroy(made, kFlashSeconds);
}

void Knife_Properties_Red::gameOver() { GameManager_Knife::isGameOver = true; }

void Knife_Properties_Red::DestroyMe() {
    fadeTo(object(), 0, kFadeSeconds);
    destroy(object(), kFadeSeconds);
}

Vec2 Knife_Properties_Blue::GetDirectionVector2D(float angle) {
    const float radians = angle * kPi / 180;
    const Vec2 way{std::cos(radians), std::sin(radians)};
    return length(way) > 1e-5f ? normalize(way) : Vec2{};
}

void Knife_Properties_Blue::onFrame() {
    Throwtheknife = true;
    for (const float a : {angle, angle2, angle3}) {
        const auto hit = castRay(object().position(), GetDirectionVector2D(a), kRayLength);
        // One ray that meets nothing within reach, or something not tagged as wood, is enough to
        // clear the flag.
        if (!hit || !hit->collider || hit->collider->object().tag != kWoodTag) {
            Throwtheknife = false;
        }
    }
}

} // namespace vantorel::knifehit
