/*
 * Runs a ring match between two donuts that spin in place and dash along their own up direction,
 * driven by a button or by the computer. The manager holds the shared gameState: donuts turn only
 * in GAME, and in that state each frame checks both for leaving the ring and scores for the other
 * side when an allowance runs out. A point short of the win emits OnReset, which puts the donuts
 * back, and a routine leads through WAIT and COUNTDOWN to GAME. The winning point shows the result
 * and returns to the hub.
 */
#include "games/donut/match.h"

#include "games/donut/screen.h"

namespace vantorel::donut {
namespace {

/// The dash's impulse for each second of the frame that it is made in.
constexpr float kDashImpulse = 200;
constexpr double kSpinPause = 0.5;
constexpr float kBumpGrowth = 1.1f;
constexpr double kBumpSeconds = 0.5;
/// The push apart, for each unit between the two donuts.
constexpr float kBumpForce = 40;
constexpr float kFlashScale = 0.35f;
constexpr double kFlashGrow = 0.1;
// Longer than the growth by 0.05 seconds, so the flash stays briefly at full size before it goes.
constexpr double kFlashLife = 0.15;
constexpr float kOverlapDistance = 1e-5f;
constexpr double kShrinkOutside = 1;
constexpr double kBeforeCount = 1;
constexpr double kCountSeconds = 2;
constexpr double kButtonsWake = 0.08;
constexpr double kResultSeconds = 2;

const char* nameOf(AIMODE mode) {
    switch (mode) {
    case AIMODE::EASY: return "EASY";
    case AIMODE::MEDIUM: return "MEDIUM";
    case AIMODE::HARD: return "HARD";
    }
    return "?";
}

// A contact may report the two donuts in either order, so both are accepted. Two objects on the
// same layer are no pair.
bool isRingPair(int first, int second) {
    return (first == kAILayer && second == kPlayerLayer) ||
           (first == kPlayerLayer && second == kAILayer);
}

} // namespace

// The donut.

void DonutController::onCreate() {
    rb = object().get<Body>();
    audioSource = object().find<AudioSource>();
    // Guarantees a source, which is why the sounds are played without a null check, while rb may
    // stay null and is tested at each use.
    if (!audioSource) audioSource = object().add<AudioSource>();
}

void DonutController::onStart() {
    if (button) button->clicked.connect(*this, handler(&DonutController::Move));
    if (GameManagerDonut::Instance)
        GameManagerDonut::Instance->OnReset.connect(*this,
                                                    handler(&DonutController::ResetProperties));
    // Recorded once at the start, as the speed that every reset returns to.
    initialRotationSpeed = rotationSpeed;
}

void DonutController::onDisable() {
    if (GameManagerDonut::Instance) GameManagerDonut::Instance->OnReset.disconnect(*this);
}

void DonutController::onPhysicsStep() {
    if (!GameManagerDonut::Instance || GameManagerDonut::Instance->gameState != GAMESTATE::GAME)
        return;
    if (rotate) object().turn(rotationSpeed * kPhysicsStep);
    if (isAiControlled) AIMovement();
}

void DonutController::Move() { dash(clock().delta()); }

// Stops the spin, so the donut keeps its heading while it slides, and a routine resumes it after
// half a second. The impulse grows with the time passed in: for a 60th of a second it is 200 / 60,
// about 3.3.
void DonutController::dash(float seconds) {
    rotate = false;
    if (rb) rb->addImpulse(object().up() * (kDashImpulse * seconds));
    if (dashSound) audioSource->playOnce(*dashSound);
    start(ResetMoveFlag());
}

Routine DonutController::ResetMoveFlag() {
    co_await seconds(kSpinPause);
    rotate = true;
}

float DonutController::GetAngleThresholdBasedOnDifficulty() const {
    switch (currentMode) {
    case AIMODE::EASY: return 1.5f;
    case AIMODE::MEDIUM: return 1.6f;
    case AIMODE::HARD: return 1.7f;
    }
    return 3;
}

float DonutController::GetDotProductThresholdBasedOnDifficulty() const {
    switch (currentMode) {
    case AIMODE::EASY: return 0.9f;
    case AIMODE::HARD: return 0.98f;
    // MEDIUM ends up here, with a value between the other two.
    default: return 0.95f;
    }
}

void DonutController::AIMovement() {
    const Object* red = scene().findTagged(kPlayerTag);
    if (!red) return;
    const Vec2 offset = red->position() - object().position();
    const Vec2 toRed = length(offset) > kOverlapDistance ? normalized(offset) : Vec2{};
    // The 90 accounts for angles being measured from the x axis while the donut faces up. The
    // result is the shortest turn towards red, above -180 and up to 180. With red straight above
    // and the donut at 350: 90 - 90 - 350 = -350, and adding 360 gives 10.
    float angle = std::fmod(angleOf(toRed) - 90 - object().angle(), 360.0f);
    if (angle < 0) angle += 360;
    if (angle > 180) angle -= 360;

    // When the donuts lie on top of each other toRed is zero, so the dot product is 0 and the
    // second test keeps the computer from dashing without a direction.
    if (std::abs(angle) < GetAngleThresholdBasedOnDifficulty() &&
        dot(toRed, object().up()) > GetDotProductThresholdBasedOnDifficulty()) {
        // One dash for each time the aim comes true. The spin is paused after a dash, so without
        // this flag the donut could stay aimed and dash again at every step.
        if (!hasMoved) {
            logInfo("MOVE function called");
            // Decided in a physics step, so the dash is that step's.
            dash(kPhysicsStep);
            hasMoved = true;
        }
    } else {
        hasMoved = false;
    }
}

void DonutController::onContactEnter(const Contact& contact) {
    if (!isRingPair(object().layer, contact.other.object().layer)) return;
    bumpPicture();

    Body* other = contact.other.body();
    if (rb && other) {
        // The push grows with the distance between the centres and is equal and opposite for the
        // two bodies.
        const Vec2 apart = object().position() - other->position();
        rb->addForce(apart * kBumpForce);
        other->addForce(apart * -kBumpForce);
    }
    if (rb) rb->spin = 0;

    // The point of contact places the flash, so without one there is neither flash nor bump sound.
    if (collisionPrefab && !contact.points.empty()) {
        Object& flash = scene().spawn(collisionPrefab, {.at = contact.points.front()});
        if (bumpSound) audioSource->playOnce(*bumpSound);
        flash.setAngle(random().real(0, 360));
        scaleTo(flash, kFlashScale, kFlashGrow);
        destroy(flash, kFlashLife);
    }
}

// Each bump grows the picture by a tenth until targetScale. The last one can overshoot, so the end
// of the animation trims it: with a limit of 1.2, growth from 1.1 to 1.21 is cut back to 1.2. The
// reference is checked then, as the picture may be gone after half a second.
void DonutController::bumpPicture() {
    if (object().childCount() == 0) return;
    Object& picture = object().childAt(0);
    if (picture.scale().x >= targetScale) return;
    const Ref<Object> grown = picture;
    const float limit = targetScale;
    scaleTo(picture, picture.scale() * kBumpGrowth, kBumpSeconds)
        .ease(ease::inOutSine)
        .then([grown, limit] {
            if (grown && grown->scale().x > limit) grown->setScale(limit);
        });
}

// Listens to OnReset. It clears motion as well as place, since a donut moved back with its old
// velocity would slide off again. The button is only switched off here; ChangeGameState wakes the
// players' buttons later.
void DonutController::ResetProperties() {
    if (button) button->interactable = false;
    if (rb) {
        rb->velocity = {};
        rb->spin = 0;
    }
    rotationSpeed = initialRotationSpeed;
    if (resetTransform) {
        object().setPosition(resetTransform->position());
        object().setAngle(resetTransform->angle());
    }
    if (object().childCount() > 0) object().childAt(0).setScale(1);
    if (SpriteAlpha* danger = object().find<SpriteAlpha>()) danger->ResetAlpha();
}

// The match.

void GameManagerDonut::onCreate() {
    Instance = *this;
    clock().scale = 1;
}

void GameManagerDonut::onStart() {
    clock().frameRate = 60;
    ModeSelectController& holder = ModeSelectController::Instance();
    if (holder.AI) {
        // Choice 1 is for two people, so the stored modes 0, 1 and 2 become 2, 3 and 4: easy,
        // medium and hard.
        SelectionMode(holder.mode + 2);
    } else {
        logInfo("setting the game");
        SelectionMode(1);
    }
}

void GameManagerDonut::SelectionMode(int num) {
    DonutController& blue = ai->get<DonutController>();
    switch (num) {
    case 1:
        blue.isAiControlled = false;
        player2ControlBtn->object().setActive(true);
        break;
    case 2: SetAIControl(blue, AIMODE::EASY); break;
    case 3: SetAIControl(blue, AIMODE::MEDIUM); break;
    case 4: SetAIControl(blue, AIMODE::HARD); break;
    default: break;
    }
    gameState = GAMESTATE::COUNTDOWN;
}

void GameManagerDonut::SetAIControl(DonutController& aiController, AIMODE mode) {
    logInfo("Mode {}", nameOf(mode));
    aiController.isAiControlled = true;
    aiController.currentMode = mode;
    player2ControlBtn->object().setActive(false);
}

void GameManagerDonut::onFrame() {
    if (gameState == GAMESTATE::COUNTDOWN) CountDown();
    // Not an else: the frame in which the countdown ends already checks the ring.
    if (gameState == GAMESTATE::GAME) UpdateGame();
}

// After a point this timer runs alongside ChangeGameState's own wait, and whichever ends first
// starts play. It is refilled for the next round.
void GameManagerDonut::CountDown() {
    countdownTimer -= clock().delta();
    if (countdownTimer >= 0) return;
    gameState = GAMESTATE::GAME;
    roundNumber->setActive(false);
    countdownTimer = kCountdownSeconds;
}

float GameManagerDonut::GetCircularRangeRadius() const {
    const Vec2 scale = circularRange->scale();
    return std::max(scale.x, scale.y) * kRingRadiusPerScale;
}

// A donut exactly on the edge is still in, and so is everything when there is no ring. Only the
// donut's centre counts.
bool GameManagerDonut::IsOutOfCircularRange(const Object* objTransform) const {
    if (!objTransform || !circularRange) return false;
    return length(objTransform->position() - circularRange->position()) - GetCircularRangeRadius() >
           0;
}

void GameManagerDonut::ScaleChildren(Object& parent, float x, float y, double time) {
    if (parent.childCount() > 0) scaleTo(parent.childAt(0), Vec2{x, y}, time);
}

void GameManagerDonut::UpdateGame() {
    if (isGameOver) return;
    // Red is checked first. If its point only resets the round, both allowances are refilled
    // before blue's check runs.
    checkRingOut(*player, playerOutOfRangeTimer, aiScore, *aiScoreText, playerDanger.get(),
                 "BLUE WINS", aiColor);
    // Once red's ring-out has decided the match, blue's cannot decide it again.
    if (isGameOver) return;
    checkRingOut(*ai, aiOutOfRangeTimer, playerScore, *playerScoreText, aiDanger.get(), "RED WINS",
                 playerColor);
}

void GameManagerDonut::checkRingOut(Object& donut, float& allowance, int& otherScore,
                                    Label& otherScoreText, SpriteAlpha* danger,
                                    const char* otherWins, Colour otherColour) {
    if (!IsOutOfCircularRange(&donut)) {
        // Coming back inside restores the full allowance, so only an unbroken stay outside costs a
        // point.
        allowance = kOutAllowance;
        if (danger) danger->ResetAlpha();
        return;
    }
    // Outside, a grown donut shrinks back.
    ScaleChildren(donut, 1, 1, kShrinkOutside);
    allowance -= clock().delta();
    if (allowance > 0) return;

    if (burstAudio && burstSound) burstAudio->playOnce(*burstSound);
    kit::showScore(otherScoreText, ++otherScore);
    if (otherScore == kPointsToWin) {
        gameState = GAMESTATE::GAMEOVER;
        GameOver(otherWins, otherColour);
    } else {
        ResetGame();
    }
}

void GameManagerDonut::ResetGame() {
    // WAIT comes before the reset, so neither the spin nor the ring check runs while the donuts
    // are put back.
    gameState = GAMESTATE::WAIT;
    player1ContolBtn->interactable = false;
    player2ControlBtn->interactable = false;
    OnReset.emit();
    isGameOver = false;
    playerOutOfRangeTimer = aiOutOfRangeTimer = kOutAllowance;
    start(ChangeGameState());
}

// After a point: one second of WAIT, two of counting, then play. The buttons wake 0.08 seconds
// later, 3.08 seconds after the point.
Routine GameManagerDonut::ChangeGameState() {
    co_await seconds(kBeforeCount);
    gameState = GAMESTATE::COUNTDOWN;
    roundNumber->setActive(true);
    co_await seconds(kCountSeconds);
    gameState = GAMESTATE::GAME;
    roundNumber->setActive(false);
    countdownTimer = kCountdownSeconds;
    co_await seconds(kButtonsWake);
    player2ControlBtn->interactable = true;
    player1ContolBtn->interactable = true;
}

void GameManagerDonut::GameOver(const std::string& winnerText, Colour panelColor) {
    // Makes UpdateGame return at once, so no more points are scored while the result is shown.
    isGameOver = true;
    gameOverText->text = winnerText;
    if (gameOverCard) gameOverCard->colour = panelColor;
    gameOverPanel->setActive(true);
    Delay(RestartGame, kResultSeconds);
}

void GameManagerDonut::RestartGame() {
    // onStart reads this choice, so it is cleared here to keep it from carrying over into a later
    // match.
    ModeSelectController::Instance().AI = false;
    ReturnToHub();
}

} // namespace vantorel::donut
