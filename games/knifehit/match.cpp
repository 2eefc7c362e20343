/*
 * Plays a match from count-down to result, as timed routines beside a per-frame loop. Each stage
 * begins in setupGame, which brings a target, a first knife for each side and running stopwatches.
 * onFrame turns touches and the computer's chances into throws, and a throw starts the routine
 * that readies that side's next knife. Once checkWinningCondition is raised, RelaseAllKnife stops
 * the target, scores the stage and calls NextLevel, which either resets the stage's state and
 * books setupGame again or shows the result. The routines and the loop share the manager's fields,
 * so the order of resets matters.
 */
#include "games/knifehit/match.h"

#include "games/knifehit/menus.h"
#include "games/knifehit/services.h"

namespace vantorel::knifehit {
namespace {

/// The first target shows at 3 s and throwing opens at 3.5 s, as the count-down closes.
constexpr double kFirstTargetAfter = 3;
constexpr double kThrowingOpensAfter = 3.5;
/// The target grows in from this scale.
constexpr float kTargetSeed = 0.2f;
constexpr double kGrowSeconds = 1;
/// A new knife starts this far back from its place, and slides in.
constexpr float kKnifeBack = -2;
constexpr double kSlideSeconds = 0.1;
/// The computer starts a later stage after this many seconds; the first waits for the count-down.
constexpr float kLaterStagesWait = 1;
constexpr double kThrowWindow = 0.5;
/// A finished stage: the target stops, slides off, the stage is scored, and the next comes.
constexpr double kStopSeconds = 1;
constexpr double kSlideOffSeconds = 2;
// Counted from the start of the slide, not its end, so NextLevel comes while the 2 s slide still
// has half a second to run.
constexpr double kScoredSeconds = 1.5;
constexpr double kNextStageAfter = 0.3;
constexpr float kScoreSwell = 1.3f;
constexpr double kScoreSwellSeconds = 0.6;
constexpr double kResultSeconds = 2;
/// Who took the log shows once the log is out of its way, until the next comes.
constexpr double kTakenAfter = 0.7;
constexpr double kTakenPopSeconds = 0.25;
/// The match runs at 60 logic frames a second; the hub sets its own rate again on return.
constexpr int kFrameRate = 60;

// Rounds to two decimals: 0.347 becomes 34.7, then 35, then 0.35.
float toHundredths(float value) { return std::nearbyint(value * 100) / 100; }

} // namespace

void GamePlayManager::onCreate() {
    clock().frameRate = kFrameRate;
    if (!instance) instance = *this;
}

void GamePlayManager::onStart() {
    vsComputer = Menu_Knifehit::AI_mode;
    if (vsComputer) {
        minWaitTime = DifficultyModes_Knife::minWaitTime;
        maxWaitTime = DifficultyModes_Knife::maxWaitTime;
    }
    TimeTaken_Red = TimeTaken_Blue = 0;
    // Both waits start in the same frame: the target comes at 3 s through setupGame2, and
    // GameStart opens throwing half a second later.
    startGame();
    start(GameStart());
}

void GamePlayManager::startGame() {
    BannerAd::ShowBannerAd();
    Red_score = Blue_score = 0;
    GameManager_Knife::Stage = 1;
    GameManager_Knife::isGameOver = false;
    start(setupGame2());
}

Routine GamePlayManager::setupGame2() {
    co_await seconds(kFirstTargetAfter);
    setupGame();
}

Routine GamePlayManager::GameStart() {
    co_await seconds(kThrowingOpensAfter);
    IsGameStart = true;
}

void GamePlayManager::setupGame() {
    hideWhoTookTheLog();
    if (!GameManager_Knife::isGameOver) {
        spawnCircle();
        if (currentCircle) {
            KnifeCounter::intance->setUpCounter(currentCircle->totalKnife_Red);
            KnifeCounter_Bue::intance->setUpCounter(currentCircle->totalKnife_Blue);
        }
    }
    // Cleared before GenerateKnife runs, which compares these counts with the target's totals;
    // left at 6 from the last stage, they would give no new knives.
    totalSpawnKnife_Red = totalSpawnKnife_Blue = 0;
    start(GenerateKnife(Side::Red));
    start(GenerateKnife(Side::Blue));
    StopWatch_Red = StopWatch_Blue = true;
    if (vsComputer) start(Ai_Throwing_Knives());
}

void GamePlayManager::spawnCircle() {
    // Stage counts from 1 and the templates from 0. A stage without a template leaves
    // currentCircle as it was.
    const int i = GameManager_Knife::Stage - 1;
    if (i < 0 || i >= static_cast<int>(circlePrefabs.size())) return;
    Object& copy = circleSpawnPoint->spawn(circlePrefabs[static_cast<std::size_t>(i)]);
    // Worked out before the seed scale is set, because it divides by the scale the copy was made
    // with. A visible width of 5.625 and a target 4.76 wide give 5.625 * 0.5 / 4.76, about 0.59.
    const float s =
        GameManager_Knife::ScreenWidth() * circleWidthByScreen / (copy.size().x * copy.scale().x);
    copy.setScale(kTargetSeed);
    scaleTo(copy, s, kGrowSeconds).ease(ease::outBounce);
    currentCircle = copy.get<Circle>();
}

Routine GamePlayManager::GenerateKnife(Side side) {
    const bool red = side == Side::Red;
    Object* point = (red ? KnifeSpawnPoint_Red : KnifeSpawnPoint_Blue).get();
    // A side has one waiting knife at a time: the next is made only when the spawn point has no
    // child left. The target and the counts are read after this wait, as they stand then.
    co_await until([point] { return point->childCount() == 0; });
    int& made = red ? totalSpawnKnife_Red : totalSpawnKnife_Blue;
    const int total = !currentCircle ? 0
                      : red          ? currentCircle->totalKnife_Red
                                     : currentCircle->totalKnife_Blue;
    // The call after the sixth knife finds made at 6 of 6 and stops that side's stopwatch, so a
    // side's time ends when its last knife has left the spawn point. With no target the total is
    // 0, and the same happens at once.
    if (made >= total || GameManager_Knife::isGameOver) {
        (red ? StopWatch_Red : StopWatch_Blue) = false;
        co_return;
    }
    ++made;
    Object& knife = point->spawn(red ? knifePrefab_Red : knifePrefab_Blue, {.at = {0, kKnifeBack}});
    (red ? tempKnife_Red : tempKnife_Blue) = knife;
    float& scale = red ? knifeScaleRed : knifeScaleBlue;
    // With a visible height of 10, a share of 0.1 and a knife 1 unit high, the scale is 1.
    scale = toHundredths(GameManager_Knife::ScreenHeight() * knifeHeightByScreen / knife.size().y);
    knife.setScale(scale);
    // The slide is in the spawn point's own axes, so the same offset serves both sides, each point
    // having its own turn.
    moveLocalYTo(knife, 0, kSlideSeconds);
    knife.name = "Knife" + std::to_string(made);
    if (red) {
        currentKnife = knife.get<Knife_Properties_Red>();
    } else {
        currentKnife_blue = knife.get<Knife_Properties_Blue>();
    }
}

void GamePlayManager::throwRed() {
    ++TotalKnifeThrowed;
    // The row gets the number of the knife in hand, so this must come before GenerateKnife raises
    // the count.
    KnifeCounter::intance->setHitedKnife(totalSpawnKnife_Red);
    currentKnife->ThrowKnife();
    start(GenerateKnife(Side::Red));
}

// A person's throw. BlueKnifeThrowed stays as it is, since it limits only the computer.
void GamePlayManager::throwBlue() {
    ++TotalKnifeThrowed;
    KnifeCounter_Bue::intance->setHitedKnife(totalSpawnKnife_Blue);
    currentKnife_blue->ThrowKnife();
    start(GenerateKnife(Side::Blue));
}

float GamePlayManager::TimerRed() {
    // Adds a whole frame at each call, so it must be called just once a frame, as onFrame does.
    if (StopWatch_Red) TimeTaken_Red += static_cast<float>(clock().delta());
    return TimeTaken_Red;
}

float GamePlayManager::TimerBlue() {
    if (StopWatch_Blue) TimeTaken_Blue += static_cast<float>(clock().delta());
    return TimeTaken_Blue;
}

void GamePlayManager::onFrame() {
    TimerRed();
    TimerBlue();
    const auto& touches = input().touches();
    // A first touch that begins on a control ends the frame's work here. A stage end is put off,
    // not lost, because checkWinningCondition stays raised.
    if (!touches.empty() && touches[0].began() && isOverControl(touches[0].position)) return;
    handleTouches();
    // The mouse's middle button throws for the top player, who has no mouse of their own.
    if (IsGameStart && !vsComputer && input().pressed(Key::MiddleButton) && blueReady()) {
        throwBlue();
    }
    if (BlueKnifeThrowed == kKnivesASide) Knivesleft = false;
    if (Gamestart && vsComputer) AI_ThrowBlueKnives();
    // Knives that land while a stage end is under way raise the flag again: that asks for
    // nothing more.
    if (std::exchange(checkWinningCondition, false) && !std::exchange(stageEnding, true)) {
        start(RelaseAllKnife());
    }
}

// The bottom half of the screen is red's, the top half blue's; against the computer only red's
// half takes touches.
void GamePlayManager::handleTouches() {
    if (!IsGameStart) return;
    // Goes through all the touches, so both players can throw in the same frame. A touch at
    // exactly y = 0 belongs to the top.
    for (const Touch& touch : input().touches()) {
        if (!touch.began() || isOverControl(touch.position)) continue;
        const bool top = touch.position.y >= 0;
        if (top && !vsComputer) {
            if (blueReady()) throwBlue();
        } else if (!top && redReady()) {
            throwRed();
        }
    }
}

// Throws when the path is clear within an open window. A throw does not close the window; isFire
// holds the computer back until GenerateKnife puts a new knife in currentKnife_blue.
void GamePlayManager::AI_ThrowBlueKnives() {
    if (GameManager_Knife::isGameOver || !currentKnife_blue) return;
    if (!currentKnife_blue->Throwtheknife || !canthrow || !Knivesleft ||
        currentKnife_blue->isFire) {
        return;
    }
    currentKnife_blue->ThrowKnife();
    ++TotalKnifeThrowed;
    ++BlueKnifeThrowed;
    KnifeCounter_Bue::intance->setHitedKnife(totalSpawnKnife_Blue);
    start(GenerateKnife(Side::Blue));
}

Routine GamePlayManager::Ai_Throwing_Knives() {
    // Counted from setupGame: the 3 s of the first stage end about 6 s into the match, while later
    // stages wait 1 s.
    co_await seconds(AI_waitimeForRounds);
    Gamestart = true;
    while (currentCircle && BlueKnifeThrowed < currentCircle->totalKnife_Blue) {
        // At waits of 0.6 to 0.8 s, a half-second window opens every 1.1 to 1.3 s, until six
        // knives are thrown or the target is gone.
        co_await seconds(random().real(minWaitTime, maxWaitTime));
        canthrow = true;
        co_await seconds(kThrowWindow);
        canthrow = false;
    }
}

Routine GamePlayManager::RelaseAllKnife() {
    if (currentCircle) cancelTweens(currentCircle->object());
    co_await seconds(kStopSeconds);
    if (currentCircle) {
        moveTo(currentCircle->object(), MoveCircleAfterRounds->position(), kSlideOffSeconds)
            .ease(ease::outQuad);
    }
    // Scored a second after the stage end began, so the counts include knives that stuck in the
    // meantime.
    Round_BasedScoringSystem();
    if (stageSfx) SoundManager_KnifeHit::PlaySingle(stageSfx);
    co_await seconds(kScoredSeconds);
    NextLevel();
}

// The whole badge swells and swings back.
void GamePlayManager::celebrate(Label& score, const Ease& curve) {
    Object& badge = score.object().parent() ? *score.object().parent() : score.object();
    scaleTo(badge, kScoreSwell, kScoreSwellSeconds).ease(curve);
}

void GamePlayManager::Round_BasedScoringSystem() {
    if (GameManager_Knife::Stage > kStages || !currentCircle) return;
    const auto r = currentCircle->hitedKnife.size();
    const auto b = currentCircle->hitedKnife_blue.size();
    // More knives stuck wins the stage; on equal counts the quicker side does.
    const bool redWins = r > b || (r == b && TimeTaken_Red < TimeTaken_Blue);
    // At 5 knives each, 14.2 s beats 15 s. Equal counts and equal times give nobody the point.
    const bool blueWins = b > r || (r == b && TimeTaken_Blue < TimeTaken_Red);
    const Ease& curve = r == b ? Ease(ease::punch) : Ease(ease::shake);
    if (redWins) {
        Red_ScoreText->text = std::to_string(++Red_score);
        celebrate(*Red_ScoreText, curve);
    } else if (blueWins) {
        Blue_ScoreText->text = std::to_string(++Blue_score);
        celebrate(*Blue_ScoreText, curve);
    }
    // The index follows the order of logTaken: red, blue, neither.
    const std::size_t taker = redWins ? 0 : blueWins ? 1 : 2;
    // The caption stays about 1.1 s: it comes at 0.7 s, NextLevel at 1.5 s, and setupGame hides it
    // 0.3 s later.
    after(kTakenAfter, [this, taker] { sayWhoTookTheLog(taker); });
}

void GamePlayManager::sayWhoTookTheLog(std::size_t taker) {
    if (GameManager_Knife::isGameOver) return;
    Object& caption = *logTaken.at(taker);
    caption.setActive(true);
    caption.setScale(0.6f);
    scaleTo(caption, 1, kTakenPopSeconds).ease(ease::outBack);
}

void GamePlayManager::hideWhoTookTheLog() const {
    for (const Ref<Object>& caption : logTaken) caption->setActive(false);
}

void GamePlayManager::NextLevel() {
    if (currentCircle) {
        currentCircle->destroyMeAndAllKnives();
        currentCircle->destroyeAndBlueKnives();
    }
    StopWatch_Red = StopWatch_Blue = false;
    const int n = ++GameManager_Knife::Stage;
    // n is the stage to come, so 4 means three are done. At 3 to 0 the other side could reach only
    // 2 in the two stages left.
    const bool whitewash =
        n == 4 && std::abs(Red_score - Blue_score) == 3 && std::min(Red_score, Blue_score) == 0;
    if (whitewash || n > kStages) {
        GameManager_Knife::isGameOver = true;
        hideWhoTookTheLog();
        destroyObjectOf(KnifeCounter::intance);
        destroyObjectOf(KnifeCounter_Bue::intance);
        start(WinningScreen());
        // Returns with stageEnding still true, so onFrame starts no further stage end behind the
        // result.
        return;
    }
    // Runs 0.3 s later, after all the resets below. Ai_Throwing_Knives needs BlueKnifeThrowed back
    // at 0 and the shorter wait in place when setupGame starts it.
    after(kNextStageAfter, handler(&GamePlayManager::setupGame));
    Knivesleft = true;
    canthrow = false;
    TimeTaken_Red = TimeTaken_Blue = 0;
    TotalKnifeThrowed = BlueKnifeThrowed = 0;
    Gamestart = false;
    AI_waitimeForRounds = kLaterStagesWait;
    destroyObjectOf(currentKnife_blue);
    destroyObjectOf(currentKnife);
    if (tempKnife_Blue) destroy(*tempKnife_Blue);
    if (tempKnife_Red) destroy(*tempKnife_Red);
    stageEnding = false;
}

Routine GamePlayManager::WinningScreen() {
    BannerAd::HidBannerAd();
    // A level score is a draw, and shows neither side's panel.
    if (Red_score > Blue_score) {
        redpanel->setActive(true);
    } else if (Blue_score > Red_score) {
        Bluepanel->setActive(true);
    } else {
        drawpanel->setActive(true);
    }
    co_await seconds(kResultSeconds);
    leave();
}

void GamePlayManager::leave() {
    ReturnToHub();
    destroyObjectOf(SoundManager_KnifeHit::instance);
}

void Timer_Knifehit::onStart() {
    audioSource = object().get<AudioSource>();
    panel->setActive(true);
    start(countDown(3));
}

Routine Timer_Knifehit::countDown(int counts) {
    // The numbers 3, 2 and 1 show at 0.1, 1.1 and 2.1 s.
    co_await seconds(0.1);
    for (int i = 0; i < counts; ++i) {
        Timer_Text->text = std::to_string(counts - i);
        punchScale(Timer_Text->object(), Vec2{0.3f}, 0.5);
        if (TimerBeep) audioSource->playOnce(*TimerBeep);
        co_await seconds(1);
    }
}

void Timer_Knifehit::onFrame() {
    timer -= static_cast<float>(clock().delta());
    // From 3.5 the timer drops below 0.5 after 3 s, as the first target comes. The lines below
    // then run every frame, and playaudio keeps the whistle to one.
    if (timer >= 0.5f) return;
    panel->setActive(false);
    Timer_Text->object().setActive(false);
    if (playaudio && Whistle) audioSource->playOnce(*Whistle);
    playaudio = false;
}

} // namespace vantorel::knifehit
