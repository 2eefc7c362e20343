/*
 * Runs a match from countdown to result. StartGame opens it, then onFrame watches the shot count
 * and the scores: five shots lead to SwitchTurns, a score of 0 to EndGame. A change of turn is
 * spread over routines running side by side, GoBack for the leaving frog, GoForward for the next
 * and ShootTongue5 for the fly. Touches count only between GoForward setting activeTouch and the
 * end of the turn, and switchCalled marks the change itself.
 */
#include "games/stickytongue/match.h"

#include "games/stickytongue/fly.h"

namespace vantorel::stickytongue {
namespace {

constexpr std::array kCountdown{"3", "2", "1"};
constexpr double kCountStep = 0.7;
constexpr double kAfterCountdown = 0.5;
constexpr int kStartingPoints = 8;
constexpr int kShotsATurn = 5;

/// A slide blends over its first 0.1 s and ends after 0.2 s.
constexpr float kSlideBlend = 0.1f;
constexpr float kSlideEnd = 0.2f;
constexpr double kBeforeParking = 0.5;
constexpr double kBeforeArriving = 0.8;
constexpr double kBeforeShooting = 0.1;

constexpr double kBeforeFlyReturns = 0.1;
constexpr double kAfterFlyReturns = 0.1;
constexpr Vec3 kShadowHome{0.2f, -0.2f, 0};

constexpr float kPopScale = 1.5f;
constexpr float kPopHalf = 0.15f;
constexpr double kResultSeconds = 2;

} // namespace

void Tongue_Gamemanager::onCreate() {
    Instance = *this;
    aiMode = Tongue_StaticClass::frogAiMode;
    difficulty = Tongue_StaticClass::frogAiDifficulty;
}

void Tongue_Gamemanager::onStart() {
    start(StartGame());
    BannerAd::ShowBannerAd();
}

Routine Tongue_Gamemanager::StartGame() {
    countPanel->setActive(true);
    for (const char* number : kCountdown) {
        countdownText->text = number;
        punchScale(countdownText->object(), {0.3f, 0.3f}, 0.4);
        audio->playOnce(sounds::kBeep);
        co_await seconds(kCountStep);
    }
    countPanel->setActive(false);
    audio->playOnce(sounds::kWhistle);
    co_await seconds(kAfterCountdown);
    // Must be set before GoForward starts, which otherwise gives up at once. Nothing waits between
    // here and the scores below, so onFrame cannot take old scores for the end of a match.
    activeGame = true;
    touchWork = true;
    currentPlayer = Red;
    start(GoForward(redFrog));
    ShootTongue = 0;
    redWins = blueWins = false;
    redScore = blueScore = kStartingPoints;
    switchCalled = false;
}

void Tongue_Gamemanager::onFrame() {
    if (!activeGame) return;
    // The side that does not shoot steers the fly: red's stick shows in blue's turns, and blue's
    // in red's unless the computer plays blue.
    joyStick->setActive(blueShoots());
    joyStick2->setActive(!blueShoots() && !aiMode);

    redScoreText->text = fmt::format("{}", redScore);
    blueScoreText->text = fmt::format("{}", blueScore);
    if (redScore != previousRedScore) {
        start(ScaleTextAnimation(*redScoreText->object().parent()));
        previousRedScore = redScore;
    }
    if (blueScore != previousBlueScore) {
        start(ScaleTextAnimation(*blueScoreText->object().parent()));
        previousBlueScore = blueScore;
    }

    if (ShootTongue == kShotsATurn) {
        activeTouch = false;
        start(ShootTongue5());
        // Sets the count back to 0, which keeps the next frame from starting the change again.
        if (!switchCalled) SwitchTurns();
    }

    if (redScore == 0 || blueScore == 0) {
        // The higher score wins: with red at 3 and blue at 0, redWins is set. If both reach 0 in
        // the same frame, it is a draw.
        redWins = blueScore < redScore;
        blueWins = redScore < blueScore;
        itsDraw = redScore == blueScore;
        EndGame();
    }
}

void Tongue_Gamemanager::SwitchTurns() {
    if (!activeGame) return;
    switchCalled = true;
    ShootTongue = 0;
    // A finger that is still down from the last turn aims nothing in the next.
    touchDetect = false;
    if (blueShoots()) {
        if (aiMode) {
            touchWork = true;
            aiblue = false;
        }
        // The player changes before the routines start, because GoBack works out from it which
        // frog is leaving.
        currentPlayer = Red;
        start(GoBack(blueFrog));
        start(GoForward(redFrog));
    } else {
        currentPlayer = Blue;
        start(GoBack(redFrog));
        start(GoForward(blueFrog));
    }
}

Routine Tongue_Gamemanager::GoBack(Ref<Object> obj) {
    if (!activeGame) co_return;
    activeTouch = false;
    // The turn has already passed on, so blue shooting means that red leaves, towards negative y.
    forTargetPos = {0, blueShoots() ? -kParkedY : kParkedY, 0};
    co_await slide(obj);
    co_await seconds(kBeforeParking);
    obj->setActive(false);
}

Routine Tongue_Gamemanager::GoForward(Ref<Object> obj) {
    if (!activeGame) {
        switchCalled = false;
        co_return;
    }
    // The leaving frog slides for 0.2 s and is switched off 0.5 s later, at about 0.7 s, so
    // waiting 0.8 s brings the next one on after it has gone.
    co_await seconds(kBeforeArriving);
    obj->setActive(true);
    forTargetPos = {0, obj == blueFrog ? kShooterY : -kShooterY, 0};
    co_await slide(obj);
    co_await seconds(kBeforeShooting);
    activeTouch = true;
    if (aiMode && blueShoots()) aiblue = true;
    switchCalled = false;
}

Routine Tongue_Gamemanager::slide(Ref<Object> obj) {
    const Vec3 from = obj->localPosition3();
    // GoBack and GoForward share forTargetPos, so each slide copies it before its first wait.
    const Vec3 target = forTargetPos;
    // The blend is complete at 0.1 s and the rest of the time holds the target, so the frog lands
    // exactly on it as long as no frame exceeds 0.1 s.
    for (float t = 0; t < kSlideEnd; t += clock().delta()) {
        obj->setLocalPosition(from + (target - from) * clamp01(t / kSlideBlend));
        co_await nextFrame();
    }
}

Routine Tongue_Gamemanager::ShootTongue5() {
    co_await seconds(kBeforeFlyReturns);
    const Ref<Object> shadow = Tongue_FlyShadow::Instance->flyShadow;
    const Vec3 flyFrom = fly->localPosition3();
    const Vec3 shadowFrom = shadow->localPosition3();
    for (float t = 0; t < kSlideEnd; t += clock().delta()) {
        const float share = clamp01(t / kSlideBlend);
        // Shrinks the old offset towards the local origin: at a share of 0.25 the fly still has
        // 0.75 of it.
        fly->setLocalPosition(flyFrom * (1 - share));
        shadow->setLocalPosition(shadowFrom + (kShadowHome - shadowFrom) * share);
        co_await nextFrame();
    }
    co_await seconds(kAfterFlyReturns);
}

Routine Tongue_Gamemanager::ScaleTextAnimation(Ref<Object> transform) {
    for (float t = 0; t < 2 * kPopHalf; t += clock().delta()) {
        // Rises to 1 at 0.15 s and falls back: at 0.075 s it is 0.5, which gives a scale of 1.25.
        const float rise = t < kPopHalf ? t / kPopHalf : 2 - t / kPopHalf;
        transform->setScale(1 + (kPopScale - 1) * rise);
        co_await nextFrame();
    }
    // The last frame of the loop rarely falls on a rise of exactly 0, so the scale is reset here.
    transform->setScale(1);
}

void Tongue_Gamemanager::EndGame() {
    activeTouch = false;
    // Makes onFrame return early from now on, so the match ends only once.
    activeGame = false;
    if (redWins && redPanel) {
        redPanel->setActive(true);
    } else if (blueWins && bluePanel) {
        bluePanel->setActive(true);
    } else if (itsDraw && drawPanel) {
        drawPanel->setActive(true);
    }
    start(DelayQuit());
}

Routine Tongue_Gamemanager::DelayQuit() {
    co_await seconds(kResultSeconds);
    ReturnToHub();
}

void Tongue_Gamemanager::Exit() { ReturnToHub(); }

} // namespace vantorel::stickytongue
