/*
 * Walks sheep along their lanes, turns meetings into pushing, and takes points when a sheep
 * crosses a finish. A sheep waits after onCreate, walks from BeSpawned on, pushes after
 * CheckCollision finds another, and ends in cross. Sheep influence each other through lane weights
 * in the match manager: the instance weights take a sheep in when it sets off, the pushing weights
 * when it is counted in a meeting, and LaneDirection then steers every pusher in the lane.
 * CheckSheep separately closes a lane while its start is occupied.
 */
#include "games/sheepfight/sheep.h"

namespace vantorel::sheepfight {
namespace {

/// A sheep looks this far ahead of its middle, as a share of its height: less than half, so that
/// it sees another only once the two have closed up.
constexpr float kRayShare = 0.8f * 0.5f;
constexpr float kWaitingOpacity = 0.5f;
constexpr double kPushEffectSeconds = 0.5;

// Gives an empty reference when the scene has no object with the tag; play then does nothing.
Ref<AudioSource> soundTagged(Tag tag) {
    Object* holder = scene().findTagged(tag);
    return holder ? Ref<AudioSource>(holder->find<AudioSource>()) : Ref<AudioSource>();
}

void play(const Ref<AudioSource>& sound) {
    if (sound) sound->play();
}

} // namespace

void Sheep_SheepFight::onCreate() {
    isIncubating = true;
    isMoving = false;
    if (direction == 1) setSeeThrough(true);
    Collider& box = object().get<Collider>();
    // Measured once, here. For a sheep 1 high the ray is 0.4 long while its own edge is 0.5 from
    // the middle, so another sheep is met only when it overlaps by 0.1.
    rayLength = box.bounds().size().y * kRayShare;
    box.trigger = true;
    sheepSound = soundTagged(kSheepSoundTag);
    collideSound = soundTagged(kCollideSoundTag);
    scoredSound = soundTagged(kScoredSoundTag);
}

void Sheep_SheepFight::setSeeThrough(bool seeThrough) {
    object().opacity = seeThrough ? kWaitingOpacity : 1;
}

void Sheep_SheepFight::BeSpawned(int lane) {
    isIncubating = false;
    isMoving = true;
    laneIndex = lane;
    // The weight counts for the lane from the moment the sheep sets off, before it meets anything.
    // A lane out of range makes at throw.
    GameManager_SheepFight& match = GameManager_SheepFight::Instance();
    (isWhite ? match.winstaceWeights : match.binstaceWeights).at(static_cast<std::size_t>(lane)) +=
        weight;
    setSeeThrough(false);
    object().get<Collider>().trigger = false;
    logInfo("Sheep is spawned in {}", lane);
    play(sheepSound);
    // Only sheep that have set off listen; a waiting one is not moving and has nothing to stop.
    match.AddListener(EVENT_TYPE::GAMEOVER, *this);
}

void Sheep_SheepFight::GameOver() { isMoving = isPushing = false; }

void Sheep_SheepFight::OnEvent(EVENT_TYPE eventType, Component& /*sender*/, std::any /*param*/) {
    if (eventType == EVENT_TYPE::GAMEOVER) GameOver();
}

void Sheep_SheepFight::onLateFrame() {
    if (!isMoving) return;
    if (isPushing) {
        AdjustVelocity();
    } else {
        CheckCollision();
    }
    // In the frame of a meeting this still moves at walking speed; the lane's speed and direction
    // apply from the next frame.
    object().move(object().up() * (vel * static_cast<float>(direction) * clock().delta()));
}

void Sheep_SheepFight::AdjustVelocity() {
    vel = kPushSpeed;
    // Read again every frame, so a newly counted sheep turns the whole group: 20 against 20 stands
    // still, 20 against 30 moves down. From here on direction no longer tells the side, which is
    // why meet and cross go by isWhite.
    direction = GameManager_SheepFight::Instance().LaneDirection(laneIndex);
}

void Sheep_SheepFight::CheckCollision() {
    const Vec2 ahead = object().up() * static_cast<float>(direction);
    // A direction of 0 leaves no vector to normalize, and a sheep that pushes has already had its
    // meeting.
    if (length(ahead) <= 1e-5f || isPushing) return;
    // Waiting sheep are triggers, which a walking sheep passes through.
    const auto hit =
        castRay(object().position(), normalized(ahead), rayLength,
                {.layers = maskOf(kSheepLayer), .triggers = false, .except = &object()});
    if (!hit || hit->collider->object().tag != kSheepTag) return;
    auto* other = hit->collider->object().find<Sheep_SheepFight>();
    if (!other) return;
    logInfo("Collide");
    if (animator) animator->setTrigger("push");
    play(collideSound);
    // Sheep of the same side also meet: one that catches up with another starts pushing behind it.
    meet(*other);
    isPushing = true;
}

// White sheep count the black sheep that they meet, because a black one that meets a white one
// first cannot know yet whether the white will push back. A white that already pushes never looks
// again, so then the black counts itself.
void Sheep_SheepFight::meet(Sheep_SheepFight& other) {
    GameManager_SheepFight& match = GameManager_SheepFight::Instance();
    const auto lane = static_cast<std::size_t>(laneIndex);
    const auto count = [&](Sheep_SheepFight& sheep) {
        // Both sheep of a pair may report the same meeting. If the white looks first it counts
        // both; when the black then looks, its weight is already in and is not added again.
        if (sheep.counted) return;
        (sheep.isWhite ? match.wWeights : match.bWeights).at(lane) += sheep.weight;
        sheep.counted = true;
    };
    if (isWhite) {
        count(*this);
        if (!other.isWhite) {
            count(other);
            if (pushEffect) {
                // The end of the ray, near where the two heads touch.
                const Vec2 tip = object().position() +
                                 object().up() * (static_cast<float>(direction) * rayLength);
                Object& effect = scene().spawn(pushEffect, {.at = tip});
                destroy(effect, kPushEffectSeconds);
            }
        }
    } else if (!other.isWhite || other.isPushing) {
        count(*this);
    }
}

void Sheep_SheepFight::onTriggerEnter(Collider& other) {
    const Object& thing = other.object();
    if (thing.tag == kFinishTag) return cross(thing);
    if (thing.tag == kSpawnTag) {
        // Remembered so that touchedWhileWaiting can lower the count of the start it stands in.
        checkSheep = thing.find<CheckSheep>();
        return;
    }
    touchedWhileWaiting(other);
}

void Sheep_SheepFight::cross(const Object& finish) {
    GameManager_SheepFight& match = GameManager_SheepFight::Instance();
    const auto lane = static_cast<std::size_t>(laneIndex);
    // Only a pusher takes its weight out of the instance weights; a sheep that crosses unopposed
    // leaves its weight there.
    if (isPushing) (isWhite ? match.winstaceWeights : match.binstaceWeights).at(lane) -= weight;
    // Takes out only what meet put in. Clearing the flag keeps a second touch of a finish from
    // subtracting again.
    if (counted) {
        (isWhite ? match.wWeights : match.bWeights).at(lane) -= weight;
        counted = false;
    }
    const float end = finish.position().y;
    // White scores only at the upper end and black only at the lower. A sheep pushed back out of
    // its own end is removed without points.
    if (isWhite && end > 0) {
        // Stops at 0: a score of 3 less 5 points becomes 0, not -2.
        match.bScore = std::max(0, match.bScore - point);
        logInfo("Minus2");
        play(scoredSound);
    } else if (!isWhite && end < 0) {
        match.wScore = std::max(0, match.wScore - point);
        logInfo("Minus");
        play(scoredSound);
    }
    isMoving = isPushing = false;
    destroy(object());
}

// A sheep waiting at its lane's start that is run into gives up its place: the turn is spent.
void Sheep_SheepFight::touchedWhileWaiting(const Collider& other) {
    // Runs on entering and on staying in contact, so the active test makes sure that the place is
    // given up only once.
    if (!isIncubating || other.object().tag != kSheepTag || !object().activeSelf()) return;
    if (checkSheep) --checkSheep->sheeps_cheked;
    object().setActive(false);
    logInfo("destroyed");
}

void CheckSheep::onTriggerEnter(Collider& other) {
    if (other.object().tag != kSheepTag) return;
    ++sheeps_cheked;
    logInfo("coming");
    recompute();
}

void CheckSheep::onTriggerExit(Collider& other) {
    if (other.object().tag != kSheepTag) return;
    --sheeps_cheked;
    logInfo("coming");
    recompute();
}

void CheckSheep::onFrame() {
    const int inside = sheepInside();
    // The flag is compared as well as the count, because a waiting sheep lowers sheeps_cheked
    // without calling recompute. The count may then be a correct 0 while isBlocked is still true,
    // and the lane would stay shut.
    if (inside == sheeps_cheked && isBlocked == (inside > 0)) return;
    sheeps_cheked = inside;
    recompute();
}

int CheckSheep::sheepInside() const {
    const Collider& area = object().get<Collider>();
    int inside = 0;
    for (const Collider* found : overlapping(area.inWorld(), {.layers = maskOf(kSheepLayer)})) {
        if (found->object().tag == kSheepTag) ++inside;
    }
    return inside;
}

void CheckSheep::recompute() {
    logInfo("{}seep_Checked", sheeps_cheked);
    isBlocked = sheeps_cheked > 0;
    if (lane) lane->get<Collider>().setEnabled(!isBlocked);
}

} // namespace vantorel::sheepfight
