/*
 * Shows both scores, ends the match when one reaches 0, and times the computer's sends. Each frame
 * and each finish event lead to UpdateScore, which reads the match manager and calls GameOver. The
 * end and ExitGame share one delayed return through leave, while ResetGame loads the lobby
 * directly. SendBot runs beside this as a routine and holds the manager's isreaded flag down until
 * its sheep is out.
 */
#include "games/sheepfight/screen.h"

#include "games/sheepfight/computer.h"

namespace vantorel::sheepfight {
namespace {

constexpr float kLeaveSeconds = 2;
constexpr float kSpinDegreesASecond = 50;

} // namespace

void GameUI_SheepFight::onStart() {
    GameManager_SheepFight& match = GameManager_SheepFight::Instance();
    for (const EVENT_TYPE event : {EVENT_TYPE::ACCOUNT_READY, EVENT_TYPE::WHITE_FINISH,
                                   EVENT_TYPE::BLACK_FINISH, EVENT_TYPE::GAMEOVER}) {
        match.AddListener(event, *this);
    }
    if (quitButton) quitButton->clicked.connect(*this, [this] { QuitGame(); });
    if (resetButton) resetButton->clicked.connect(*this, [this] { ResetGame(); });
    // UpdateScore divides by maxScore, so the match's own maximum has to be in place before the
    // first call below.
    maxScore = static_cast<float>(match.MAX_SCORE);
    // Hidden before UpdateScore, which would show the panel again if a score were already 0.
    gameOverPanel->setActive(false);
    if (txConfirmPanel) txConfirmPanel->setActive(false);
    UpdateScore();
    StartGame();
    BannerAd::ShowBannerAd();
}

void GameUI_SheepFight::UpdateScore() {
    const GameManager_SheepFight& match = GameManager_SheepFight::Instance();
    wScore->text = std::to_string(match.wScore);
    bScore->text = std::to_string(match.bScore);
    // The fill is a share of the full score: 15 of 30 fills half the bar.
    whiteBar->filled = static_cast<float>(match.wScore) / maxScore;
    blackBar->filled = static_cast<float>(match.bScore) / maxScore;
    // With both scores at 0 in the same frame, black's is the one that decides, and white wins.
    if (match.bScore <= 0 || match.wScore <= 0) GameOver(match.bScore <= 0);
}

// The first result stands: a side that falls to 0 after the other has does not turn it round.
void GameUI_SheepFight::GameOver(bool isWon) {
    // Tests whether there is a result, not which one, so a loss (false) also blocks later calls.
    // UpdateScore comes here again every frame while a score stays at 0.
    if (result_) return;
    result_ = isWon;
    controller->gameOver = true;
    gameOverPanel->setActive(true);
    winText->setActive(isWon);
    loseText->setActive(!isWon);
    audioSource->setEnabled(true);
    leave(kLeaveSeconds);
}

void GameUI_SheepFight::ExitGame() { leave(kLeaveSeconds); }

void GameUI_SheepFight::leave(float delay) {
    // The first caller's delay stands; a later call neither restarts the wait nor loads the hub
    // twice.
    if (leaving_) return;
    leaving_ = true;
    start(LoadLevelAfterDelay(delay));
}

Routine GameUI_SheepFight::LoadLevelAfterDelay(float delay) {
    co_await seconds(delay);
    ReturnToHub();
    destroyObjectOf(EffectsVol::instance);
}

void GameUI_SheepFight::ResetGame() {
    GameManager_SheepFight::Instance().ResetGame();
    scene().load(kLobbyScene);
}

void GameUI_SheepFight::QuitGame() {
    if (txConfirmPanel) {
        txConfirmPanel->setActive(true);
        txConfirmPanel->setActive(false);
    }
    ResetGame();
}

void GameUI_SheepFight::StartGame() {
    if (localPlayer) localPlayer->text = "Guest";
    if (otherPlayer) otherPlayer->text = "Bot";
}

void GameUI_SheepFight::OnEvent(EVENT_TYPE eventType, Component& /*sender*/, std::any param) {
    if (eventType == EVENT_TYPE::WHITE_FINISH || eventType == EVENT_TYPE::BLACK_FINISH) {
        UpdateScore();
    } else if (eventType == EVENT_TYPE::GAMEOVER && param.type() == typeid(bool)) {
        GameOver(std::any_cast<bool>(param));
    }
}

Routine GameUI_SheepFight::SendBot(int sheepIndex, float time) {
    GameManager_SheepFight::Instance().isreaded = false;
    // Easy picks its lane before it waits; the others look at the field when they send.
    std::optional<int> lane;
    if (GameManager_SheepFight::Modes == Difulty::Easy) lane = random().whole(0, kLanes - 1);
    co_await seconds(time);
    // hardLane weighs NExtBlackSheep, so the lane is chosen before the next kind replaces it
    // below.
    if (!lane) lane = chooseLane();
    GameManager_SheepFight& match = GameManager_SheepFight::Instance();
    controller->SpawnBlackSheep(sheepIndex, *lane);
    match.NExtBlackSheep = nextKind(GameManager_SheepFight::Modes, random());
    // Raised last, so that whoever sees the flag also finds the next kind already drawn.
    match.isreaded = true;
}

int GameUI_SheepFight::chooseLane() {
    const GameManager_SheepFight& match = GameManager_SheepFight::Instance();
    std::optional<int> lane;
    if (GameManager_SheepFight::Modes == Difulty::Normal) {
        // Normal counts the sheep now under each spawn position; Hard goes by the instance weights
        // instead.
        std::array<int, kLanes> white{};
        std::array<int, kLanes> black{};
        for (std::size_t i = 0; i < kLanes; ++i) {
            white[i] = controller->wSpawnPositions[i]->childCount();
            black[i] = controller->bSpawnPositions[i]->childCount();
        }
        lane = normalLane(white, black);
    } else {
        lane = hardLane(match.NExtBlackSheep, match.winstaceWeights, match.binstaceWeights);
    }
    // Lane 0 is a valid choice, so only an empty optional falls back to a random lane.
    return lane ? *lane : random().whole(0, kLanes - 1);
}

// Scaling by the frame's time keeps the speed the same at any frame rate: a full turn takes 360 /
// 50 = 7.2 s.
void EndGameEffect_SheepFight::onFrame() { object().turn(-kSpinDegreesASecond * clock().delta()); }

void BackgroundScaling_SheepFight::onStart() {
    const Camera* camera = scene().find<Camera>();
    const Collider* frame = background ? background->find<Collider>() : nullptr;
    if (!camera || !frame) return;
    // Dividing by the present world scale gives the size at scale 1, so the result does not build
    // on a scale set earlier.
    const Vec2 size = frame->bounds().size() / object().worldScale();
    if (size.x <= 0 || size.y <= 0) return;
    const float aspect = screen().size().x / screen().size().y;
    // The view is 2 * camera->size high and aspect times that wide. With a camera size of 5, an
    // aspect of 0.5 and a background of 2 by 5, the scale is 2.5 by 2. The two axes stretch
    // separately.
    object().setScale(Vec2{2 * camera->size * aspect / size.x, 2 * camera->size / size.y});
}

} // namespace vantorel::sheepfight
