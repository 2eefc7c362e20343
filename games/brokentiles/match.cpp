/*
 * Runs a match from building the grid to showing the result. Switching the counter on starts
 * countDown, which calls SetPlayers and then clears roundComplete so that play begins. A decided
 * round comes back through RoundComplete: short of three wins it emits roundCleanUp and switches
 * the counter on again, and at three it shows the winner's panel and leaves for the hub two
 * seconds later. SeatPlayers has to run before any result, since it makes those panels. The grid
 * and the round flags are static, and the computer reads them too.
 */
#include "games/brokentiles/match.h"

#include "games/brokentiles/computer.h"
#include "games/brokentiles/fish.h"
#include "games/brokentiles/players.h"
#include "games/brokentiles/tile.h"

namespace vantorel::BrokenTile {
namespace {

constexpr double kResultPause = 2;
constexpr double kCollidersAfter = 0.5;
constexpr double kCountdownLead = 0.2;
constexpr float kCameraDepth = -10;
constexpr double kWinTextGrowth = 0.2;

} // namespace

void BrokenTile_TileGenerator::onCreate() {
    // Nothing of an earlier visit counts: each visit starts a fresh match.
    vsComputer = false;
    // The two flags and tilesArray are static, so they outlast the scene and would otherwise carry
    // the last visit's values into this one.
    roundComplete = false;
    isGameComplete = false;
    tilesArray.clear();
    claim(instance, *this);
}

void BrokenTile_TileGenerator::onDestroy() { tilesArray.clear(); }

BrokenTile_Tile* BrokenTile_TileGenerator::GetTile(int x, int y) const {
    // The array's own size counts too, as it is empty before the build and after the scene goes.
    // Inside the grid the result can still be null, for a row that has not come up yet.
    if (x < 0 || x >= width || y < 0 || y >= height ||
        static_cast<std::size_t>(x) >= tilesArray.size() ||
        static_cast<std::size_t>(y) >= tilesArray[static_cast<std::size_t>(x)].size()) {
        logWarning("Invalid tile coordinates");
        return nullptr;
    }
    return tilesArray[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].get();
}

void BrokenTile_TileGenerator::OnClickPlay() {
    tilesArray.assign(6, std::vector<Ref<BrokenTile_Tile>>(10));
}

// The grid comes up one row a frame.
Routine BrokenTile_TileGenerator::GenerateTiles() {
    OnClickPlay();
    camera().object().setPosition(Vec3{static_cast<float>(width) * tileSize - 0.5f,
                                       static_cast<float>(height) * tileSize, kCameraDepth});
    tilesArray.assign(static_cast<std::size_t>(width),
                      std::vector<Ref<BrokenTile_Tile>>(static_cast<std::size_t>(height)));
    Object& holder = object().childAt(0);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Centres are two tileSizes apart: with a tileSize of 1, column 4 of row 1 lies 8 to
            // the right of startingPosition and 2 above it.
            const Vec3 at = startingPosition + Vec3{2 * tileSize * static_cast<float>(column),
                                                    2 * tileSize * static_cast<float>(row), 0};
            Object& made = holder.spawn(tile);
            made.setPosition(at);
            made.name = fmt::format("{} - {} - {}", made.name, column, row);
            auto& piece = made.get<BrokenTile_Tile>();
            piece.SetPosition(column, row);
            tilesArray[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = piece;
        }
        co_await nextFrame();
    }
    player1->score = player2->score = 0;
    redScoreTxt->text = blueScoreTxt->text = "0";
    addBorders();
    if (fishMovementManager) fishMovementManager->MakeTrue();
}

void BrokenTile_TileGenerator::SeatPlayers() {
    kit::seat({.blue = !vsComputer});
    blueScoreTxt->object().parent()->setAngle(kit::readingAngle(Side::Blue));
    for (const Side side : {Side::Red, Side::Blue}) {
        const kit::ResultPanel result = kit::winPanel(side);
        const Ref<Label> words = result.text;
        result.panel.add<BrokenTile_GameComplete>(
            {.blueWinTxt = side == Side::Blue ? words : Ref<Label>{},
             .redWinTxt = side == Side::Red ? words : Ref<Label>{},
             .bgImage = result.card});
        (side == Side::Red ? redWinScreen : blueWinScreen) = result.panel;
    }
}

void BrokenTile_TileGenerator::addBorders() {
    const float w = tileSize * static_cast<float>(width);
    const float h = tileSize * static_cast<float>(height);
    const Vec2 here = object().position();
    const auto piece = [&](const Template& border, Vec2 offset) {
        object().spawn(border).setPosition(here + offset);
    };
    // For 6 by 10 tiles of size 1 the sides stand at -4.1 and 9.1 and the ends at 15.1 and -6.1,
    // evenly about the point (2.5, 4.5) from this object.
    piece(borderCollidervert, {1.9f - w, 4.5f});
    piece(borderCollidervert, {w + 3.1f, 4.5f});
    piece(borderColliderhoriz, {2.5f, h + 5.1f});
    piece(borderColliderhoriz, {2.5f, 3.9f - h});
}

void BrokenTile_TileGenerator::ResetAllTiles() {
    for (const auto& column : tilesArray) {
        for (const auto& tile : column) {
            if (tile) tile->Reset();
        }
    }
}

BrokenTile_Player& BrokenTile_TileGenerator::opponentOf(const BrokenTile_Player& player) const {
    return &player == player1.get() ? *player2 : *player1;
}

void BrokenTile_TileGenerator::SetPlayers() {
    player1->object().setActive(false);
    player2->object().setActive(false);
    ResetAllTiles();
    // Coming back on starts each one's entrance, and the computer's walk.
    player1->object().setActive(true);
    player2->object().setActive(true);
    // Set after the switch-on, yet in time for the computer: its routine waits half a second
    // before it reads the player's tile.
    player1->currentTile = GetTile(kRedStart[0], kRedStart[1]);
    player2->currentTile = GetTile(kBlueStart[0], kBlueStart[1]);
    for (BrokenTile_Player* player : {player1.get(), player2.get()}) {
        player->isPlayerDead = false;
        if (player->currentTile) player->rb->placeAtRest(player->currentTile->object().position());
    }
    player1->fixedJoystick->object().setActive(true);
    clock().scale = 1;
    after(kCollidersAfter, [this] { EnablePlayerColliders(); });
}

void BrokenTile_TileGenerator::EnablePlayerColliders() {
    player1->object().get<Collider>().setEnabled(true);
    player2->object().get<Collider>().setEnabled(true);
}

// Reads the scores without raising them, so the winner's point must be counted before the call.
// When AIplayerOut is true the point is red's, so red's figure is redrawn.
void BrokenTile_TileGenerator::RoundComplete(bool AIplayerOut) {
    ResetAllTiles();
    if (AIplayerOut) {
        kit::showScore(*redScoreTxt, player1->score);
    } else {
        kit::showScore(*blueScoreTxt, player2->score);
    }
    player1->isPlayerDead = player2->isPlayerDead = true;
    if (player1->score == kRoundsToWin || player2->score == kRoundsToWin) {
        if (auto* walker = player2->object().find<BrokenTile_AIPlayer>()) walker->setEnabled(false);
        // Set before the panel is switched on, because the panel's onEnable reads it to choose the
        // words and the colour.
        hasPlayer1Won = player1->score == kRoundsToWin;
        CheckGameOverState();
        return;
    }
    roundCleanUp.emit();
    ChangeActiveState();
}

void BrokenTile_TileGenerator::ChangeActiveState() {
    ResetAllTiles();
    // Holds back the computer's choosing until SetPlayers switches blue on again and its onEnable
    // sets this.
    BrokenTile_AIPlayer::canContinue = false;
    clock().scale = 1;
    if (!isGameComplete) counter->setActive(true);
}

void BrokenTile_TileGenerator::CheckGameOverState() {
    isGameComplete = true;
    (hasPlayer1Won ? redWinScreen : blueWinScreen)->setActive(true);
    isGameComplete = false;
    after(kResultPause, [] { Exit(); });
}

Routine BrokenTile_CounterText::countDown() {
    co_await seconds(kCountdownLead);
    for (const std::string& picture : pictures) {
        for (const Ref<Sprite>& shown : {number, farNumber}) {
            if (!shown) continue;
            shown->picture = picture;
            shown->object().setScale(1);
            punchScale(shown->object(), {0.25f, 0.25f}, 0.4);
        }
        if (beeper && beep) beeper->playOnce(*beep);
        co_await seconds(1);
    }
    BrokenTile_TileGenerator& match = *BrokenTile_TileGenerator::instance;
    // Switched off so that the next setActive(true) runs onEnable and counts again. No wait
    // follows, so the rest is done in one go.
    match.counter->setActive(false);
    match.SetPlayers();
    BrokenTile_TileGenerator::ResetAllTiles();
    // Cleared last, since it lets the computer walk: by now the players are placed and the tiles
    // whole.
    BrokenTile_TileGenerator::roundComplete = false;
}

void BrokenTile_GameComplete::onEnable() {
    BrokenTile_TileGenerator::isGameComplete = true;
    const bool redWon = BrokenTile_TileGenerator::instance->hasPlayer1Won;
    for (const Ref<Label>& words : {redWinTxt, blueWinTxt}) {
        if (words) words->object().setScale(0);
    }
    // The panel on show is the winner's, so the label picked here is the one it holds.
    if (const Ref<Label>& winner = redWon ? redWinTxt : blueWinTxt) {
        winner->object().setActive(true);
        scaleTo(winner->object(), 1, kWinTextGrowth);
    }
    if (bgImage) bgImage->colour = redWon ? redWinColor : blueWinColor;
}

} // namespace vantorel::BrokenTile
