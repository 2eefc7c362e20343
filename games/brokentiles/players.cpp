/*
 * Takes a walker through its round and draws its shadow. Enabling a player drops it onto its tile,
 * and land() then lets it move; from there the physics step turns the stick into velocity, a
 * heading and walk or idle triggers. A touch of the border runs through beginLoss, sinkAway and
 * CheckRoundWinner, which gives the opponent the point and hands over to the tile generator. The
 * static flags roundComplete and isGameComplete are shared by both players and stop movement and
 * further border losses.
 */
#include "games/brokentiles/players.h"

#include "games/brokentiles/computer.h"
#include "games/brokentiles/tile.h"

namespace vantorel::BrokenTile {
namespace {

/// A walker drops onto its tile from above: it shows twice as large, and falls ever faster. It
/// shows at once, whole, as the time it takes to fade in would show its feet through its coat.
constexpr float kEntranceScale = 0.2f;
// Has to agree with kPlayerScale in scenes.cpp, which sizes the cheers to undo it.
constexpr float kPlayingScale = 0.1f;
constexpr double kEntranceSeconds = 0.8;
/// How dark a shadow is for the height of what casts it, given by its scale over the playing one.
constexpr float kShadowFading = 2;
// The sound starts 0.1 seconds before the drop ends at 0.8, and the player may move at 0.7 + 0.4 =
// 1.1 seconds.
constexpr double kLandingSound = 0.7;
constexpr double kSettling = 0.4;
constexpr float kLandingVolume = 0.6f;
constexpr Vec2 kDazedScale{0.15f, 0.15f};
constexpr double kDazedSeconds = 0.3;
constexpr double kDriftSeconds = 1;
constexpr double kSinkSeconds = 2;
constexpr float kLooseVolume = 0.4f;
// A stick at rest has no direction to normalize, so lengths up to this count as zero.
constexpr float kStillDirection = 1e-5f;

BrokenTile_TileGenerator& match() { return *BrokenTile_TileGenerator::instance; }

} // namespace

std::string BrokenTile_Player::animatorName(std::string_view what) const {
    return fmt::format("{}Player{}", isRed() ? "Red" : "Blue", what);
}

void BrokenTile_Player::halt() {
    rb->stop();
    isMoving = false;
}

// Blue is told by its computer walker, which the scene adds to it even in a match for two. The
// score is reset here and not in onEnable, so enabling the player again keeps it.
void BrokenTile_Player::onStart() {
    playerRotation = object().rotation();
    const bool blue = object().find<BrokenTile_AIPlayer>() != nullptr;
    currentTile =
        match().GetTile(blue ? kBlueStart[0] : kRedStart[0], blue ? kBlueStart[1] : kRedStart[1]);
    score = 0;
    if (!instance) instance = *this;
    rb = object().get<Body>();
    isPlayerDead = false;
}

void BrokenTile_Player::onEnable() {
    animator = object().get<Animator>();
    rb = object().get<Body>();
    canStart = false;
    Object& look = object().childAt(0);
    if (!isRed()) {
        // Blue drops in with its look unturned, and clearing firstTime lets its first step turn
        // it.
        look.setLocalAngle(0);
        firstTime = false;
    }
    look.opacity = 1;
    object().setScale(kEntranceScale);

    auto* walker = object().find<BrokenTile_AIPlayer>();
    // Red has no computer walker, so it takes the other branch and keeps its stick in either kind
    // of match.
    if (match().vsComputer && walker) {
        walker->setEnabled(true);
        fixedJoystick->object().setActive(false);
    } else {
        fixedJoystick->object().setActive(true);
    }
    object().setRotation(playerRotation);
    BrokenTile_TileGenerator::roundCleanUp.connect(*this, [this] { CleanMess(); });
    clock().scale = 1;
    canBreakTile = canCheckOutOfBounds = true;

    setFlag("Win", false);
    setFlag("Start", true);
    scaleTo(object(), kPlayingScale, kEntranceSeconds).ease(ease::inQuad);
    start(land());
}

void BrokenTile_Player::onDisable() { BrokenTile_TileGenerator::roundCleanUp.disconnect(*this); }

Routine BrokenTile_Player::land() {
    co_await seconds(kLandingSound);
    match().placeIce->playOnce(*match().placeIceClip, kLandingVolume);
    co_await seconds(kSettling);
    setFlag("Start", false);
    canStart = true;
}

void BrokenTile_Player::onPhysicsStep() {
    if (BrokenTile_TileGenerator::isGameComplete || BrokenTile_TileGenerator::roundComplete ||
        !canStart) {
        rb->velocity = {};
        return;
    }
    Vec2 direction = fixedJoystick->direction();
    // Only the direction is kept: a light push walks as fast as a full one.
    direction = length(direction) <= kStillDirection ? Vec2{} : normalized(direction);
    if (direction == Vec2{}) {
        if (isMoving && !isPlayerDead) {
            trigger("Idle");
            isMoving = false;
        }
    } else {
        // atan2 measures from the right while the look faces up, so a stick pushed up gives 90 -
        // 90 = 0 and one pushed right gives -90.
        object().setAngle(glm::degrees(std::atan2(direction.y, direction.x)) - 90);
        if (!isMoving && !isPlayerDead) {
            if (!isRed() && !std::exchange(firstTime, true))
                object().childAt(0).setLocalAngle(kBlueWalkingTurn);
            trigger("Walk");
            isMoving = true;
        }
    }
    // Against the computer, blue's velocity is not set from the stick, so this step does not
    // overwrite it.
    if (isRed() || !match().vsComputer) rb->velocity = direction * moveSpeed * kPhysicsStep;
}

void BrokenTile_Player::onTriggerEnter(Collider& other) {
    auto* tile = other.object().find<BrokenTile_Tile>();
    if (!tile) return;
    iscolliding = true;
    currentTile = match().GetTile(tile->xPos, tile->yPos);
    if (tile->tileParticles) tile->tileParticles->play();
}

void BrokenTile_Player::onTriggerExit(Collider& other) {
    if (other.object().find<BrokenTile_Tile>()) iscolliding = false;
}

void BrokenTile_Player::CleanMess() {
    currentTile = {};
    isMoving = false;
    BrokenTile_TileGenerator::ResetAllTiles();
}

void BrokenTile_Player::beginLoss() {
    // Raised first, since onContactEnter ignores contacts while it holds: one round cannot be lost
    // twice.
    BrokenTile_TileGenerator::roundComplete = true;
    BrokenTile_Player& other = match().opponentOf(*this);
    other.halt();
    other.trigger("Idle");
    isPlayerDead = true;
    halt();
    trigger("Idle");
}

// The target is taken by value because the routine runs on after the call that started it. The
// opponent's Win flag is still up at the end; its next onEnable lowers it.
Routine BrokenTile_Player::sinkAway(std::optional<Vec2> into) {
    co_await scaleTo(object(), kDazedScale, kDazedSeconds).ease(ease::inBounce);
    BrokenTile_Player& other = match().opponentOf(*this);
    other.setFlag("Win", true);
    match().win->playOnce(*match().winClip, 1);
    if (other.winParticle) other.winParticle->play();
    if (other.winParticle2) other.winParticle2->play();
    setFlag("Fall", true);
    match().loose->playOnce(*match().looseClip, kLooseVolume);
    // Not awaited, so the one-second drift runs during the first half of the two-second shrinking.
    if (into) moveTo(object(), *into, kDriftSeconds);
    co_await scaleTo(object(), 0, kSinkSeconds);
    setFlag("Fall", false);
}

// Touching the border loses the round, once: while one is being decided nothing else counts.
void BrokenTile_Player::onContactEnter(const Contact& contact) {
    if (!contact.other.object().find<BrokenTile_OuterColliders>()) return;
    if (BrokenTile_TileGenerator::roundComplete || BrokenTile_TileGenerator::isGameComplete) return;
    beginLoss();
    canCheckOutOfBounds = false;
    start(loseAtBorder());
}

Routine BrokenTile_Player::loseAtBorder() {
    co_await sinkAway({});
    CheckRoundWinner();
}

// If red touched the border, blue's score goes up and RoundComplete gets false; the argument is
// true when red won.
void BrokenTile_Player::CheckRoundWinner() {
    if (canCheckOutOfBounds) return;
    ++match().opponentOf(*this).score;
    BrokenTile_TileGenerator::ResetAllTiles();
    match().RoundComplete(!isRed());
}

// Each frame adds a share in proportion to its length, so a force of 10 over 0.5 seconds sums to
// about 5 at any frame rate.
Routine BrokenTile_Player::ApplyContinuousForce(Ref<Body> body, float force, Vec2 direction,
                                                float duration) {
    for (float time = 0; time < duration; time += clock().delta()) {
        body->addForce(direction * force * clock().delta());
        co_await nextFrame();
    }
}

Routine BrokenTile_Player::StopFallAnimation() {
    co_await seconds(GetAnimationClipDuration(isRed() ? "RedFall" : "BlueFall"));
    setFlag("Fall", false);
}

float BrokenTile_Player::GetAnimationClipDuration(std::string_view clipName) const {
    if (clipName == "RedFall" || clipName == "BlueFall") return static_cast<float>(kSinkSeconds);
    logWarning("Animation clip {} not found", clipName);
    return 0;
}

void BrokenTile_ShadowController::onLateFrame() {
    if (!player) return;
    object().setPosition(Vec3{player->position() + offset, 0});
    // What is up in the air, dropping in or thrown up by a fall, casts a fainter shadow of the
    // size it has on the ice; what sinks takes its shadow down with it.
    const float scale = player->scale().x;
    object().setScale(std::min(scale, kPlayingScale) * scaleMultiplier);
    // At the entrance scale of 0.2 the opacity is (0.1 / 0.2) squared, or 0.25, and it reaches 1
    // on landing.
    object().opacity =
        scale > kPlayingScale ? std::pow(kPlayingScale / scale, kShadowFading) : 1.0f;
    shadowRenderer->setEnabled(player->active());
}

} // namespace vantorel::BrokenTile
