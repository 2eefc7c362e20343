/*
 * Runs the wear of an ice tile from the first step to the break. An entry records who stands on
 * the tile, may push its time forward and restarts a timer that adds a tenth of a second per tick;
 * tick() turns that time into picture, sound, shake and finally a hole. If someone is on the tile
 * at the break, fall() sinks the timer's owner and OnTimeThresholdReached() gives the other player
 * the point. Stopping the timer keeps the time, so wear carries over to the next visit.
 */
#include "games/brokentiles/tile.h"

#include "games/brokentiles/players.h"

namespace vantorel::BrokenTile {
namespace {

constexpr double kTick = 0.1;
constexpr float kTickTime = 0.1f;
/// A second entry brings the tile at least to its split; a later one to its shaking.
constexpr float kSecondEntryTime = 1.8f;
constexpr float kShakingTime = 3.5f;
constexpr float kCrackVolume = 0.2f;
constexpr float kBreakVolume = 0.6f;
/// The blue player of a match for two buys this much more time on a tile with each step.
constexpr float kBlueAllowance = 0.2f;
constexpr double kShakeSeconds = 0.5;
constexpr Vec2 kShakeStrength{0.1f, 0.1f};

bool isPlayer(const Collider& other) { return other.object().tag == kPlayerTag; }

Ref<BrokenTile_Player> playerOf(const Collider& other) {
    return Ref<BrokenTile_Player>(other.object().find<BrokenTile_Player>());
}

bool bothLanded() {
    const auto& match = BrokenTile_TileGenerator::instance;
    return match && match->player1->canStart && match->player2->canStart;
}

} // namespace

void BrokenTile_Tile::Reset() {
    thisSprite->colour = defaultColor;
    thisSprite->picture = normalTile;
    // A timer still asleep ends at its next wake, when it finds timerRunning false. If a player
    // steps on sooner, timerEverStarted_, which is not cleared here, makes onTriggerEnter() cancel
    // it before a new one starts.
    hasShaken = playerOnTile = isBroken = timerRunning = false;
    timeOnTile = 0;
    playerOnTileCount = 0;
    // A player switched off for the next round leaves without a word.
    standing_.clear();
    owner_ = {};
}

// This forgets the tile's place too, so SetPosition() has to come before its coordinates are used
// again.
void BrokenTile_Tile::CleanMess() {
    xPos = yPos = 0;
    isBroken = false;
    timeOnTile = 0;
    thisSprite->colour = defaultColor;
    thisSprite->picture = normalTile;
}

void BrokenTile_Tile::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    const Ref<BrokenTile_Player> player = playerOf(other);
    if (!player) return;
    // Removing the player first leaves one entry for each, with the latest to step on at the back,
    // where onTriggerExit() looks for the next owner.
    std::erase(standing_, player);
    standing_.push_back(player);

    const Ref<BrokenTile_Player>& first = BrokenTile_Player::instance;
    const bool counts = first && first->canBreakTile;
    if (counts) {
        playerOnTile = true;
        ++playerOnTileCount;
    }
    // Coming back to a tile brings it nearer to breaking.
    if (playerOnTileCount == 3 && timeOnTile < kShakingTime) timeOnTile = kShakingTime;
    // A time of exactly 1.8 fits neither branch and stays, and one of 3.5 or more is not turned
    // back.
    if (playerOnTileCount == 2) {
        if (timeOnTile < kSecondEntryTime) {
            timeOnTile = kSecondEntryTime;
        } else if (timeOnTile > kSecondEntryTime && timeOnTile < kShakingTime) {
            timeOnTile = kShakingTime;
        }
    }
    if (timerEverStarted_) {
        stopTimer();
    } else if (timerRunning) {
        return;
    }
    if (counts) startTimer(*player);
}

void BrokenTile_Tile::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    const Ref<BrokenTile_Player> player = playerOf(other);
    // Players that no longer exist are dropped as well, or the list would not become empty and the
    // timer would run on for nobody.
    std::erase_if(standing_,
                  [&](const Ref<BrokenTile_Player>& one) { return !one || one == player; });
    // Whoever is still on the tile carries on under its timer.
    if (!standing_.empty()) {
        owner_ = standing_.back();
        return;
    }
    playerOnTile = false;
    if (timerEverStarted_ && !hasShaken) stopTimer();
}

void BrokenTile_Tile::startTimer(BrokenTile_Player& player) {
    // Set before start(), because the routine's loop tests it on its first pass.
    timerRunning = true;
    timerEverStarted_ = true;
    owner_ = player;
    timer_ = start(breakingTimer(Ref<BrokenTile_Player>(player)));
}

void BrokenTile_Tile::stopTimer() {
    timer_.cancel();
    timerRunning = false;
}

Routine BrokenTile_Tile::breakingTimer(Ref<BrokenTile_Player> player) {
    const auto& match = BrokenTile_TileGenerator::instance;
    // Added at each start, so two steps by blue on one tile move its threshold from 4 to 4.4.
    if (player && player->object().name == kBlueName && !match->vsComputer)
        timeThreshold += kBlueAllowance;
    while (timerRunning && !BrokenTile_TileGenerator::isGameComplete &&
           !BrokenTile_TileGenerator::roundComplete) {
        if (!tick()) co_return;
        // Counted before the wait, so a timer cancelled during the wait has already charged its
        // full tenth.
        timeOnTile += kTickTime;
        co_await seconds(kTick);
    }
}

// Times between the stages, such as 2.5, match no branch and simply pass. Thirty-five additions of
// 0.1f come out slightly below 3.5 and forty slightly below 4, so a fresh tile under red shakes on
// the 3.6 tick and breaks on the 4.1 one.
bool BrokenTile_Tile::tick() {
    const float t = timeOnTile;
    const auto& match = BrokenTile_TileGenerator::instance;
    const auto crack = [&] {
        if (bothLanded()) iceCrack->playOnce(*match->iceCrackClip, kCrackVolume);
    };
    if (t <= 1.0f) {
        thisSprite->picture = semiBreak;
        // Of a fresh tile's ticks only 0.2 lies strictly between these bounds, so the crack sounds
        // once.
        if (t > 0.1f && t < 0.3f) crack();
    } else if (t <= 1.3f) {
        // The first crack settles.
    } else if (t >= 1.8f && t <= 2.0f) {
        thisSprite->picture = tileBreak;
        if (t > 1.8f && t < 2.0f) crack();
    } else if (t >= kShakingTime && t <= 3.9f) {
        // Several ticks fall in this range; the exchange lets the first of them shake the tile.
        if (!std::exchange(hasShaken, true)) {
            shakePosition(object(), kShakeStrength, kShakeSeconds);
        }
    } else if (t >= timeThreshold) {
        iceCrack->playOnce(*match->tileBrokeClip, kBreakVolume);
        thisSprite->colour = kWhite.withAlpha(0);
        thisSprite->picture = normalTile;
        timerRunning = false;
        if (tileParticles) tileParticles->play();
        // With nobody on it the tile just becomes a hole. Its time stays past the threshold, so
        // the next player to step on it falls at the first tick.
        if (playerOnTile && owner_) start(fall(owner_));
        return false;
    }
    return true;
}

// The player whose step started the timer goes through the ice; the other cheers.
Routine BrokenTile_Tile::fall(Ref<BrokenTile_Player> loser) {
    // Two tiles can break close together; once the round is over, a later fall is dropped.
    if (BrokenTile_TileGenerator::roundComplete || BrokenTile_TileGenerator::isGameComplete)
        co_return;
    loser->beginLoss();
    co_await loser->sinkAway(object().position());
    OnTimeThresholdReached(*loser);
}

// The point goes to the opponent of `p`, and RoundComplete() is told whether the loser was blue.
void BrokenTile_Tile::OnTimeThresholdReached(BrokenTile_Player& p) {
    auto& match = *BrokenTile_TileGenerator::instance;
    ++match.opponentOf(p).score;
    p.isPlayerDead = true;
    isBroken = true;
    timerRunning = false;
    p.canBreakTile = false;
    match.RoundComplete(p.object().name == kBlueName);
}

} // namespace vantorel::BrokenTile
