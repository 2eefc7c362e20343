/*
 * Runs a match from the menu choice to the winner. Red lays its fleet first, then blue, by hand or
 * through a routine that places the computer's ships. Either way leads to the same countdown,
 * after which red has the first shot. CurrenPlayer says whose turn it is in setup and battle
 * alike, and layingByHand_ says whose fleet may be saved. Anything that has to wait is a routine,
 * and both sides share one set of rules through navy().
 */
#include "games/seabattle/match.h"

#include "games/seabattle/computer.h"

namespace vantorel::SeaBattle {
namespace {

constexpr std::array kSides{Side::Red, Side::Blue};
/// Before and after the computer lays its fleet, and after each ship.
constexpr double kComputerSetupPause = 2;
constexpr double kComputerShipPause = 0.5;
constexpr double kCountdownSeconds = 3;
/// The computer takes a whole number of seconds over a shot.
constexpr int kQuickestAim = 1;
constexpr int kSlowestAim = 3;
constexpr kit::Swell kScoreSwell{.seconds = 0.4};
constexpr double kRevealSeconds = 6;
constexpr double kResultSeconds = 2;

} // namespace

// Navy holds references, so a change to a field of the returned value reaches the match's own
// member: ++own.score counts in redScore or blueScore. The braces fill the fields by position and
// must follow their order in Navy. Two of the same type, such as redHide and RedInfoCanvas, could
// be swapped and still compile.
Navy SeaBattle_GameManager::navy(Side side) {
    // clang-format off
    if (side == Side::Red) {
        return {redGrid, redShips, redShipList, redHide, RedInfoCanvas, RedSave, imageForRed,
                backgroundColorRed, redCanon, redBanner, redTurret, redScoreText, redWins, redScore};
    }
    return {blueGrid, blueShips, blueShipList, blueHide, BlueInfoPanel, BlueSave, imageForBlue,
            backgroundColorBlue, blueCanon, blueBanner, blueTurret, blueScoreText, blueWins,
            blueScore};
    // clang-format on
}

// The menu.

void SeaBattle_GameManager::ChangeDifficulty() {
    const int level = roundToEven(difficultySlider->value());
    // Outside 0 to 2 the level stays as it was, since the cast would otherwise produce a value
    // that names no level.
    if (level >= 0 && level <= static_cast<int>(BotDifficultyLevel::Hard))
        CurrentDifficultyLevel = static_cast<BotDifficultyLevel>(level);
}

void SeaBattle_GameManager::StartButton() {
    seatPlayers();
    AiMode ? StartGame() : redHide->setActive(true);
}

// The menus share the match's scene, which is built before anyone has chosen whom to play, so the
// score and the banner of the computer's side are turned to the person once the choice is made.
void SeaBattle_GameManager::seatPlayers() {
    kit::seat({.blue = !AiMode});
    for (const Side side : kSides) {
        navy(side).scoreText->object().parent()->setAngle(kit::readingAngle(side));
        navy(side).banner->setAngle(kit::readingAngle(side));
    }
}

// Laying the fleets.

void SeaBattle_GameManager::StartGame() {
    gameStart = true;
    beginSetup(Side::Red);
}

void SeaBattle_GameManager::beginSetup(Side side) {
    const Navy own = navy(side);
    // Set before computersTurn() is asked, as that reads it. On the computer's turn layingByHand_
    // stays empty, because red's save has cleared it, and so blue's save button stays hidden.
    CurrenPlayer = side;
    if (!computersTurn()) layingByHand_ = side;
    own.cover->setActive(false);
    own.info->setActive(true);
    showWaters(side, true);
    crane->showSetup(side);
    camera().background = colourOf(side);
    for (const auto& ship : own.ships) ship->sailIn();
}

void SeaBattle_GameManager::showWaters(Side side, bool shown) {
    navy(side).grid->object().setActive(shown);
    navy(side).dock->setActive(shown);
}

void SeaBattle_GameManager::onFrame() {
    for (const Side side : kSides) {
        // Worked out afresh in every frame, so lifting a placed ship, which clears isPlaced, takes
        // the button away again.
        navy(side).save->setActive(canSave(side));
        navy(side).readyImage->setActive(canSave(side));
    }
}

bool SeaBattle_GameManager::canSave(Side side) {
    return layingByHand_ == side &&
           std::ranges::all_of(navy(side).ships, [](const auto& ship) { return ship->isPlaced; });
}

bool SeaBattle_GameManager::save(Side side) {
    if (!canSave(side)) return false;
    // A second press now fails canSave(), so the next stage can't be started twice.
    layingByHand_.reset();
    for (const auto& ship : navy(side).ships) ship->lock();
    return true;
}

void SeaBattle_GameManager::SaveRed() {
    if (!save(Side::Red)) return;
    RedInfoCanvas->setActive(false);
    // Red's sea and dock leave the screen before blue gets to see it. StartBattle brings them
    // back.
    showWaters(Side::Red, false);
    AiMode ? ConfigureBlue() : blueHide->setActive(true);
}

void SeaBattle_GameManager::ConfigureBlue() {
    blueButtonArea->setActive(!AiMode);
    computerNotice->setActive(AiMode);
    beginSetup(Side::Blue);
    if (AiMode) start(BotConfiguring());
}

void SeaBattle_GameManager::SaveBlue() {
    if (save(Side::Blue)) StartBattle();
}

Routine SeaBattle_GameManager::BotConfiguring() {
    for (const auto& ship : blueShipList) ship->lock();
    co_await seconds(kComputerSetupPause);
    for (const auto& ship : blueShipList) {
        ship->conceal();
        ship->RandomlyPlaceShip();
        co_await seconds(kComputerShipPause);
    }
    co_await seconds(kComputerSetupPause);
    StartBattle();
}

void SeaBattle_GameManager::noteColliding(SeaBattle_ShipBehaviour& ship) {
    ship.isColliding = true;
    // A ship may be noted each time it settles. CheckCollisionList erases a single entry, so the
    // list must hold no ship twice.
    if (std::count(collidingShips.begin(), collidingShips.end(), &ship) == 0)
        collidingShips.emplace_back(ship);
}

// One ship leaves the list per call. If that was another ship and the one dropped last is still
// listed, CallCollision makes the latter settle again, which leads back here with a shorter list.
void SeaBattle_GameManager::CheckCollisionList() {
    const auto freed =
        std::ranges::find_if(collidingShips, [](const auto& ship) { return !ship->isColliding; });
    if (freed == collidingShips.end()) return;
    collidingShips.erase(freed);
    CallCollision();
}

void SeaBattle_GameManager::CallCollision() const {
    for (const auto& ship : collidingShips) ship->CheckCollision();
}

// The battle.

void SeaBattle_GameManager::StartBattle() {
    BlueInfoPanel->setActive(false);
    countDownPanel->setActive(true);
    crane->showBattle();
    for (const Side side : kSides) {
        const Navy own = navy(side);
        showWaters(side, true);
        own.background->setActive(true);
        // The dock holds the ships, so it stays active and loses only its shape.
        own.dock->get<Shape>().setEnabled(false);
        for (const auto& ship : own.ships) {
            ship->conceal();
            ship->shipParent->setActive(false);
        }
        // Cells under a fleet laid by hand were recoloured and would give it away.
        for (const auto& cell : own.grid->gridCells) cell->render->colour = cell->initialColor;
    }
    start(StartMainBattle());
}

Routine SeaBattle_GameManager::StartMainBattle() {
    co_await seconds(kCountdownSeconds);
    countDownPanel->setActive(false);
    visualShipBoard->object().setActive(true);
    scorePanel->setActive(true);
    startBattle = true;
    // Blue was the last to lay its fleet, so this first change gives the turn to red.
    PlayerChange();
    // With nobody to peek, a person may see their own fleet.
    if (AiMode) {
        for (const auto& ship : redShipList) ship->reveal();
    }
}

void SeaBattle_GameManager::PlayerChange() {
    CurrenPlayer = opposite(CurrenPlayer);
    for (const Side side : kSides) {
        const bool onTurn = side == CurrenPlayer;
        navy(side).canon->setActive(onTurn);
        // Leaves only the other sea open to a shot: with red on turn, red's colliders are off and
        // blue's are on.
        for (const auto& cell : navy(side).grid->gridCells)
            cell->object().get<Collider>().setEnabled(!onTurn);
    }
    camera().background = visualShipBoard->colour = colourOf(CurrenPlayer);
    if (computersTurn()) BotPlay();
}

Routine SeaBattle_GameManager::BotShoot() {
    co_await seconds(random().whole(kQuickestAim, kSlowestAim));
    if (startBattle) SeaBattle_BotBehavior::Instance->BotFindCell();
}

void SeaBattle_GameManager::award(Side side) {
    const Navy own = navy(side);
    kit::showScore(*own.scoreText, ++own.score, kScoreSwell);
    // The test for equality starts the ending at the winning point alone, and not again should
    // another point follow.
    if (own.score == kWinningScore) start(Gameover(side));
}

Routine SeaBattle_GameManager::Gameover(Side winner) {
    // Ships look at this before they check whether they have sunk, so no further sinking is
    // scored.
    gameStart = false;
    PlayWinAndOver();
    for (const Side side : kSides) {
        navy(side).canon->setActive(false);
        for (const auto& ship : navy(side).ships) ship->reveal();
    }
    co_await seconds(kRevealSeconds);
    logInfo("{} Wins", winner == Side::Red ? "Red" : "Blue");
    navy(winner).winPanel->setActive(true);
    co_await seconds(kResultSeconds);
    RestartGame();
}

} // namespace vantorel::SeaBattle
