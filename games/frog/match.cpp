/*
 * Runs the match as a check of shared counters in each frame: lives first, then a cleared
 * environment, then the fly target, then blinking and turning. Reaching the target only sets a
 * flag, so the environment changes one frame later. The start wait, the blinks, the shrinking
 * daylight and the delayed exit run as routines beside this check. The count on the screen is a
 * separate component that keeps step by waiting through the same table of delays.
 */
#include "games/frog/match.h"

#include "games/frog/menus.h"

namespace vantorel::frog {
namespace {

constexpr double kBlinkSeconds = 0.2;
constexpr float kDaylightShrinkSeconds = 0.15f;
constexpr double kResultSeconds = 2;
constexpr float kGoPunch = 0.25f;
constexpr double kGoSeconds = 0.6;

} // namespace

void Frog_Gamemanager::onCreate() {
    claim(Instance, *this);
    aiMode = Frog_StaticClass::frogAiMode;
    difficulty = Frog_StaticClass::frogAiDifficulty;
}

void Frog_Gamemanager::onStart() {
    for (const Ref<Object>& panel : {redPanel, bluePanel, drawPanel}) panel->setActive(false);
    redFrog->setActive(false);
    blueFrog->setActive(false);
    start(StartGame());
}

Routine Frog_Gamemanager::StartGame() {
    // The waits add up to 3.1 seconds; until then activeGame is false and onFrame does nothing.
    for (const double wait : kStartWaits) co_await seconds(wait);
    activeTouch = activeGame = true;
    placeEnvironment(environment1);
    envCount = 0;
    redScore = blueScore = 0;
    redLife = blueLife = kLives;
    redWins = blueWins = allFliesEaten = false;
    timer = blinkInterval;
}

void Frog_Gamemanager::onFrame() {
    if (!activeGame) return;
    redScoreText->text = std::to_string(redScore);
    blueScoreText->text = std::to_string(blueScore);
    redLifeText->text = std::to_string(redLife);
    blueLifeText->text = std::to_string(blueLife);

    // A side out of lives loses at once, before any count of the score; both out at once is a
    // draw.
    if (redLife <= 0 || blueLife <= 0) {
        redWins = blueLife <= 0 && redLife > 0;
        blueWins = redLife <= 0 && blueLife > 0;
        itsDraw = !redWins && !blueWins;
        EndGame();
        // Returning here keeps an environment cleared in the same frame from deciding the match by
        // score.
        return;
    }
    if (allFliesEaten) {
        // Counted up first, because SwitchEnv chooses by the new number: 1 brings in environment2.
        ++envCount;
        SwitchEnv();
        fliesEaten = 0;
        // Clearing the fourth environment makes envCount 4 and ends the match; kFlyTargets has no
        // entry 4, so at() below would throw.
        if (!activeGame) return;
    }
    // At least the target: a template may hold spare flies, and two can go in one frame.
    if (fliesEaten >= kFlyTargets.at(static_cast<std::size_t>(envCount))) allFliesEaten = true;

    timer -= clock().delta();
    if (timer <= 0) {
        start(Blink());
        timer = blinkInterval;
    }
    // Scaled by the frame's time, so 60 degrees a second gives a full turn in 6 seconds at any
    // frame rate.
    rotateStone->turn(rotationSpeed * static_cast<float>(rotationDirection) * clock().delta());
}

void Frog_Gamemanager::SwitchEnv() {
    allFliesEaten = false;
    switch (envCount) {
    case 1: placeEnvironment(environment2); break;
    case 2:
        start(ScaleBackGround(blueBack));
        placeEnvironment(environment3);
        break;
    case 3: placeEnvironment(environment4); break;
    case kEnvironments:
        redWins = redScore > blueScore;
        blueWins = blueScore > redScore;
        itsDraw = redScore == blueScore;
        EndGame();
        break;
    default: break;
    }
}

void Frog_Gamemanager::placeEnvironment(const Template& environment) {
    // Empty at the first placement, when there is nothing to remove.
    if (newEnvironment) destroy(*newEnvironment);
    Object& placed = scene().spawn(environment, {.at = rotateStone->position()});
    placed.setParent(rotateStone.get(), Keep::World);
    newEnvironment = placed;
}

Routine Frog_Gamemanager::Blink() {
    redFrog->setActive(true);
    blueFrog->setActive(true);
    co_await seconds(kBlinkSeconds);
    redFrog->setActive(false);
    blueFrog->setActive(false);
}

Routine Frog_Gamemanager::ScaleBackGround(Ref<Object> transform) {
    float t = 0;
    while (t < kDaylightShrinkSeconds) {
        co_await nextFrame();
        t += clock().delta();
        // Halfway, at 0.075 seconds, the scale is 1.25. The clamp stops a late last frame from
        // making it negative.
        transform->setScale(kDaylightScale *
                            (1 - std::clamp(t / kDaylightShrinkSeconds, 0.0f, 1.0f)));
    }
    transform->setActive(false);
}

void Frog_Gamemanager::EndGame() {
    if (!activeGame) return;
    activeTouch = activeGame = false;
    TaskCompleted->play();
    if (redWins) {
        redPanel->setActive(true);
    } else if (blueWins) {
        bluePanel->setActive(true);
    } else if (itsDraw) {
        drawPanel->setActive(true);
    }
    start(DelayQuit());
}

Routine Frog_Gamemanager::DelayQuit() {
    co_await seconds(kResultSeconds);
    ReturnToHub();
}

Routine StartCount::show() {
    Object& shown = count->object();
    shown.setActive(false);
    for (std::size_t step = 0; step < kStartWaits.size(); ++step) {
        // Waiting comes before showing, so the pictures appear at 0.7, 1.4, 2.1 and 3.1 seconds,
        // the last as StartGame opens the match.
        co_await seconds(kStartWaits[step]);
        const bool last = step + 1 == kStartWaits.size();
        count->picture = pictures[step];
        shown.setActive(true);
        shown.setScale(1);
        punchScale(shown, Vec2{kGoPunch}, kGoSeconds);
        object().get<AudioSource>().playOnce(last ? *go : *beep);
    }
    co_await seconds(kGoSeconds);
    shown.setActive(false);
}

} // namespace vantorel::frog
