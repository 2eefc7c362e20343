#include "games/frozenbeaks/match.h"

namespace vantorel::frozenbeaks {
namespace {

constexpr int kCountdownSeconds = 3;
/// The match stands still this long before the winner is shown, and the result this long before
/// the hub.
constexpr double kFreezeSeconds = 1;
constexpr double kResultSeconds = 2;

/// A fish leaps from the hole at this scale and lands at the other.
constexpr float kLeapScale = 0.5f;
constexpr float kRestScale = 0.3f;

constexpr float kEffectScale = 0.5f;
constexpr double kEffectSeconds = 0.2;
constexpr kit::Swell kScoreSwell{.amount = Vec2{0.25f}, .seconds = 0.25};

} // namespace

void FrozenBeaks_Manager::onCreate() { Instance = this; }

// The slider moves in whole steps, but a level is only ever taken from a value that rounds to
// one of the three. Once the race is under way the level stays, whatever the hidden menu does.
void FrozenBeaks_Manager::ChangeDifficulty() {
    if (started_) return;
    const auto level = static_cast<int>(std::nearbyint(difficultySlider->value()));
    if (level >= 0 && level <= 2) CurrentDifficultyLevel = static_cast<BotDifficultyLevel>(level);
}

void FrozenBeaks_Manager::StartCountdown() {
    if (started_) return;
    started_ = true;
    seatPlayers();
    if (modePanel) modePanel->setActive(false);
    countDownPanel->setActive(true);
    MusicPlayer::beginFadeOut();
    start(countdown());
}

void FrozenBeaks_Manager::seatPlayers() {
    kit::seat({.blue = !isBotMode});
    blueScore->object().parent()->setAngle(kit::readingAngle(Side::Blue));
    // A stick that nobody can hold is not shown.
    player2->joystick->object().setActive(!isBotMode);
    redWin = kit::winPanel(Side::Red).panel;
    blueWin = kit::winPanel(Side::Blue).panel;
}

Routine FrozenBeaks_Manager::countdown() {
    for (int count = 0; count < kCountdownSeconds; ++count) co_await seconds(1);
    countDownPanel->setActive(false);
    StartGame();
}

void FrozenBeaks_Manager::Quit() { device().quit(); }

void FrozenBeaks_Manager::StartGame() {
    Object& blue = player2->object();
    if (isBotMode) {
        player2->setEnabled(false);
        player2->joystick->object().setActive(false);
        blue.get<FrozenBeaks_BotController>().setEnabled(true);
    }
    player1->object().setActive(true);
    blue.setActive(true);
    if (startClip) object().get<AudioSource>().playOnce(*startClip);

    screenBottomLeft = kRink.min;
    screenTopRight = kRink.max;
    currentSpawnDelay = initialSpawnDelay;
    start(spawning());
}

// Each wait is decided before it begins: with the ice full, it passes without a fish.
Routine FrozenBeaks_Manager::spawning() {
    while (!isGameComplete) {
        const bool spawns = fishCount < kMostFish;
        co_await seconds(currentSpawnDelay);
        if (!spawns) continue;
        SpawnFish();
        ++fishCount;
        currentSpawnDelay = std::max(minimumSpawnDelay, currentSpawnDelay - spawnAcceleration);
    }
}

Vec2 FrozenBeaks_Manager::landingPlace() {
    const Vec2 margin{minDistanceFromEdges};
    const Vec2 low = screenBottomLeft + margin;
    const Vec2 high = screenTopRight - margin;
    const Vec2 hole = holePosition->position();
    Vec2 target;
    do {
        target = {random().real(low.x, high.x), random().real(low.y, high.y)};
    } while (distance(target, hole) < minDistanceFromHole);
    return target;
}

// The fish leaps out of the hole and arcs over the ice: it grows as it rises, and shrinks to its
// size on the ice as its shadow catches up with it. Only once it has landed can it be eaten.
void FrozenBeaks_Manager::SpawnFish() {
    if (isGameComplete) return;
    const Vec2 target = landingPlace();
    Object& hole = *holePosition;
    splash(hole);
    if (spawnClip) hole.get<AudioSource>().playOnce(*spawnClip);
    Object& fish =
        scene().spawn(fishPrefab, {.at = hole.position(), .angle = random().real(0, 360)});
    fish.setScale(0);
    moveTo(fish, target, scaleUpDuration).ease(ease::outCubic);
    const Ref<Object> leaping = fish;
    scaleTo(fish, kLeapScale, scaleUpDuration / 2)
        .ease(ease::outBack)
        .then([this, leaping, target] {
            if (leaping) land(leaping, target);
        });
}

void FrozenBeaks_Manager::land(const Ref<Object>& fish, Vec2 target) {
    Object& shadow = scene().spawn(fishShadowPrefab, {.at = holePosition->position()});
    moveTo(shadow, target, scaleUpDuration / 2).ease(ease::outCubic);
    auto& follower = shadow.get<FrozenBeaks_ShadowController>();
    follower.player = fish;
    const Ref<Object> landing = shadow;
    scaleTo(*fish, kRestScale, scaleUpDuration / 2).ease(ease::outBack).then([fish, landing] {
        if (!fish || !landing) return;
        fish->get<Collider>().setEnabled(true);
        auto& body = fish->get<FrozenBeaks_Fish>();
        body.shadow = landing;
        body.setEnabled(true);
        landing->get<FrozenBeaks_ShadowController>().setEnabled(true);
    });
}

void FrozenBeaks_Manager::IncrementScore(const std::string& playerName) {
    if (isGameComplete) return;
    const auto score = [&](int& points, Label& shown, const char* name) {
        kit::showScore(shown, ++points, kScoreSwell);
        if (points < winningScore) return;
        points = winningScore;
        EndGame(name);
    };
    if (playerName == kPlayer1) {
        score(player1Score, *redScoreText, kPlayer1);
    } else if (playerName == kPlayer2) {
        score(player2Score, *blueScore, kPlayer2);
    }
}

void FrozenBeaks_Manager::Exit() { scene().load(kHub); }

// Both penguins stop where they are; the computer's slides on, as it does not listen.
void FrozenBeaks_Manager::EndGame(std::string winner) {
    isGameComplete = true;
    for (FrozenBeaks_PenguinController* penguin : {player1.get(), player2.get()}) {
        penguin->joystick->isPointerDown = false;
        penguin->isSliding = false;
        penguin->isMoving = false;
        penguin->canMove = false;
        penguin->animator->setFlag(animation::kSlide, false);
    }
    start(announce(std::move(winner)));
}

Routine FrozenBeaks_Manager::announce(std::string winner) {
    co_await seconds(kFreezeSeconds);
    const bool redWon = winner == kPlayer1;
    for (FrozenBeaks_PenguinController* penguin : {player1.get(), player2.get()}) {
        penguin->animator->setTrigger(animation::kIdle);
    }
    FrozenBeaks_PenguinController& champion = redWon ? *player1 : *player2;
    champion.animator->setTrigger(animation::kWin);
    (redWon ? redWin : blueWin)->setActive(true);
    co_await seconds(kResultSeconds);
    Exit();
}

void FrozenBeaks_Manager::ShowCollisionEffect(Vec2 point) {
    Object& effect = scene().spawn(collisionEffect, {.at = point});
    effect.setScale(kEffectScale);
    destroy(effect, kEffectSeconds);
}

void FrozenBeaks_ShadowController::onLateFrame() {
    if (!player) return;
    const Object& followed = *player;
    object().setPosition(Vec3{followed.position() + offset, 0});
    if (fish) {
        const float size = length(followed.scale());
        object().setScale(size > 0 ? initialScale * scaleMultiplier / size : Vec2{});
    } else {
        object().setScale(followed.scale() * scaleMultiplier);
    }
    shadowRenderer->setEnabled(followed.active());
}

void FrozenBeaks_ScreenEdgeColliders::onStart() {
    const Rect view = kRink;
    const Vec2 size = view.size();
    struct Edge {
        const char* name;
        Vec2 at;
        Vec2 size;
    };
    const std::array edges{
        Edge{"TopBoundary", {0, view.max.y + 0.5f}, {size.x, 1}},
        Edge{"BottomBoundary", {0, view.min.y - 0.5f}, {size.x, 1}},
        Edge{"LeftBoundary", {view.min.x - 0.5f, 0}, {1, size.y}},
        Edge{"RightBoundary", {view.max.x + 0.5f, 0}, {1, size.y}},
    };
    for (const Edge& edge : edges) {
        object()
            .child({.name = edge.name, .tag = kWallTag, .at = edge.at, .layer = kWallLayer})
            .add<Collider>({.form = Form::box(edge.size)});
    }
}

Routine FrozenBeaks_Countdown::play() {
    for (const std::string& count : counts) {
        number->picture = count;
        Object& shown = number->object();
        shown.setScale(1);
        punchScale(shown, Vec2{0.3f}, 0.2);
        if (beep) kit::playInterfaceSound(*beep);
        co_await seconds(1);
    }
}

} // namespace vantorel::frozenbeaks
