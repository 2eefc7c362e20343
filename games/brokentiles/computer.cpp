/*
 * Picks a tile for blue and walks to it, in two halves that meet in nextTile. The routine started
 * in onEnable sets a target according to the difficulty level, and onPhysicsStep moves the object
 * a little towards it and clears nextTile on arrival. Between rounds canContinue holds the routine
 * back, while roundCleanUp drops the target and the path. When SetPlayers in the match switches
 * blue off and on again, onEnable starts a new routine and lets it choose.
 */
#include "games/brokentiles/computer.h"

#include "games/brokentiles/menus.h"
#include "games/brokentiles/players.h"
#include "games/brokentiles/tile.h"

namespace vantorel::BrokenTile {
namespace {

constexpr double kThinking = 0.5;
constexpr float kArrived = 0.1f;
constexpr float kTurnRate = 5;
constexpr float kSafeTime = 2;
// The order settles full ties in GetBestTile: its sort is stable, so the earlier offset wins.
constexpr std::array<std::array<int, 2>, 8> kAround{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

BrokenTile_TileGenerator& match() { return *BrokenTile_TileGenerator::instance; }

} // namespace

void BrokenTile_AIPlayer::onStart() {
    boardHeight = match().height;
    boardWidth = match().width;
    claim(instance, *this);
    player = object().get<BrokenTile_Player>();
    rb = object().get<Body>();
    animator = object().get<Animator>();
    currentTile = player->currentTile;
}

void BrokenTile_AIPlayer::onEnable() {
    // The only place the routine starts: once it has ended for want of a tile, blue gets no new
    // target until it is enabled again.
    start(GenerateRandomPath(currentTile));
    BrokenTile_TileGenerator::roundCleanUp.connect(*this, [this] { CleanMess(); });
    canContinue = true;
    firstTime = false;
}

void BrokenTile_AIPlayer::onDisable() { BrokenTile_TileGenerator::roundCleanUp.disconnect(*this); }

// A new target every half second, whether or not the last one was reached.
Routine BrokenTile_AIPlayer::GenerateRandomPath(Ref<BrokenTile_Tile> /*startingTile*/) {
    co_await seconds(kThinking);
    co_await until([] { return canContinue; });
    currentTile = player->currentTile;
    if (!currentTile) {
        logInfo("CurrentTile is null at the start of GenerateRandomPath.");
        co_return;
    }
    path.push_back(currentTile);
    if (BrokenTile_TileGenerator::isGameComplete) co_return;
    while (currentTile && currentTile->yPos >= 0 && currentTile->yPos < boardHeight &&
           !BrokenTile_TileGenerator::isGameComplete) {
        co_await until([] { return canContinue; });
        // At 2.1 units a second blue covers 1.05 in half a second, while neighbouring centres lie
        // 2 apart with a tileSize of 1, so this often replaces a target that has not been reached.
        nextTile = chooseByLevel();
        moveSpeed = kWalkingSpeed;
        if (!nextTile) {
            logInfo("Next tile is null, stopping path generation.");
            co_return;
        }
        path.push_back(currentTile);
        currentTile = nextTile;
        co_await seconds(kThinking);
    }
}

BrokenTile_Tile* BrokenTile_AIPlayer::chooseByLevel() {
    const std::string& level = BrokenTile_MainMenu::DifficultyLevel;
    if (level == "Easy") return GetLessRandomTile();
    if (level == "Medium") return GetAdaptiveTileSelection();
    if (level == "Hard") return GetBestTile();
    // An unknown level keeps the target it has; with none, the null ends the routine.
    return nextTile.get();
}

BrokenTile_Tile* BrokenTile_AIPlayer::GetLessRandomTile() {
    std::vector<BrokenTile_Tile*> fresh;
    for (const auto& column : BrokenTile_TileGenerator::tilesArray) {
        for (const auto& tile : column) {
            if (tile && std::ranges::find(path, tile) == path.end()) fresh.push_back(tile.get());
        }
    }
    if (!fresh.empty())
        return fresh[static_cast<std::size_t>(
            random().whole(0, static_cast<int>(fresh.size()) - 1))];
    // Once every tile has been set out from, any cell of the board will do.
    return match().GetTile(random().whole(0, boardWidth - 1), random().whole(0, boardHeight - 1));
}

std::array<BrokenTile_Tile*, 8> BrokenTile_AIPlayer::GetAdjacentTiles(int x, int y) const {
    std::array<BrokenTile_Tile*, 8> around{};
    for (std::size_t i = 0; i < kAround.size(); ++i) {
        const int nx = x + kAround[i][0];
        const int ny = y + kAround[i][1];
        // Checked here first, since GetTile logs a warning for a cell outside the board. Round the
        // corner (0, 0) only (1, 0), (0, 1) and (1, 1) are looked up.
        if (nx >= 0 && nx < boardWidth && ny >= 0 && ny < boardHeight)
            around[i] = match().GetTile(nx, ny);
    }
    return around;
}

BrokenTile_Tile* BrokenTile_AIPlayer::GetBestTile() {
    currentTile = player->currentTile;
    if (!currentTile) {
        logInfo("Current tile is null.");
        return nullptr;
    }
    std::vector<BrokenTile_Tile*> candidates;
    for (BrokenTile_Tile* tile : GetAdjacentTiles(currentTile->xPos, currentTile->yPos)) {
        if (tile && !tile->isBroken) candidates.push_back(tile);
    }
    if (candidates.empty()) {
        logInfo("No valid adjacent tiles found.");
        return nullptr;
    }
    const Vec2 red = match().player1->object().position();
    std::ranges::stable_sort(candidates, [&](const BrokenTile_Tile* a, const BrokenTile_Tile* b) {
        // Time decides first, and distance only between equal times: with times 0, 0 and 1.5 at
        // distances 4, 2 and 1 from red, the second tile wins.
        if (a->timeOnTile != b->timeOnTile) return a->timeOnTile < b->timeOnTile;
        return distance(a->object().position(), red) < distance(b->object().position(), red);
    });
    return candidates.front();
}

BrokenTile_Tile* BrokenTile_AIPlayer::GetAdaptiveTileSelection() {
    BrokenTile_Tile* randomPick = GetLessRandomTile();
    BrokenTile_Tile* bestPick = GetBestTile();
    return bestPick && IsTileSafe(*bestPick) ? bestPick : randomPick;
}

bool BrokenTile_AIPlayer::IsTileSafe(const BrokenTile_Tile& tile) const {
    // On a board of 6 by 10 this leaves columns 1 to 4 and rows 1 to 8.
    return tile.timeOnTile < kSafeTime && tile.xPos >= 1 && tile.xPos <= boardWidth - 2 &&
           tile.yPos >= 1 && tile.yPos <= boardHeight - 2;
}

bool BrokenTile_AIPlayer::IsWithinGrid(int x, int y) {
    const auto& generator = BrokenTile_TileGenerator::instance;
    if (!generator || x < 0 || x >= generator->width || y < 0 || y >= generator->height)
        return false;
    const auto& tiles = BrokenTile_TileGenerator::tilesArray;
    // The sizes are tested before the cell is read, since tilesArray is empty until the grid is
    // built.
    return static_cast<std::size_t>(x) < tiles.size() &&
           static_cast<std::size_t>(y) < tiles[static_cast<std::size_t>(x)].size() &&
           tiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

void BrokenTile_AIPlayer::onPhysicsStep() {
    if (!instance || !currentTile) return;
    if (!player->canStart) {
        rb->velocity = {};
        return;
    }
    if (nextTile && !BrokenTile_TileGenerator::roundComplete) {
        const Vec2 here = object().position();
        const Vec2 target = nextTile->object().position();
        const Vec2 way = target - here;
        // atan2 counts from the right and the heading from straight up, hence the 90: a target
        // directly above gives 90 - 90 = 0, and one to the right 0 - 90 = -90.
        const Quat facing = turnAbout(kAxisZ, glm::degrees(std::atan2(way.y, way.x)) - 90);
        object().setRotation(glm::slerp(object().rotation(), facing,
                                        std::min(1.0f, moveSpeed * kTurnRate * kPhysicsStep)));
        object().setPosition(moveTowards(here, target, moveSpeed * kPhysicsStep));
        if (distance(object().position(), target) < kArrived) {
            currentTile = nextTile;
            nextTile = {};
            isMoving = false;
            animator->setTrigger("BluePlayerIdle");
        } else if (!isMoving) {
            animator->setTrigger("BluePlayerWalk");
            isMoving = true;
            // firstTime is false until blue first walks after being enabled. The exchange sets it,
            // so the turn is applied once and later legs leave it alone.
            if (!std::exchange(firstTime, true))
                object().childAt(0).setLocalAngle(kBlueWalkingTurn);
        }
        return;
    }
    if (isMoving) {
        animator->setTrigger("BluePlayerIdle");
        isMoving = false;
    }
}

void BrokenTile_AIPlayer::CleanMess() {
    // Without a target onPhysicsStep stops the walk, and with an empty path every tile counts as
    // fresh again.
    nextTile = {};
    path.clear();
    BrokenTile_TileGenerator::ResetAllTiles();
    logInfo("Starting AI path");
}

} // namespace vantorel::BrokenTile
