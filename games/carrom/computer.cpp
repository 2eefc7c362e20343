/*
 * Picks the computer's target, pocket and striker position. `Bot_pieceDistncehek` stores the first
 * two, and `choosePlace` reads the stored pocket, so the target has to be chosen first for a hard
 * shot.
 */
#include "games/carrom/computer.h"

#include "games/carrom/match.h"

namespace vantorel::CarromGameAI {

void Carom_Bot::Bot_pieceDistncehek() {
    if (match().gameOver) return;
    const std::vector<Object*> BlackPiece = coinsOnBoard(*balckParent);
    if (BlackPiece.empty()) return;

    if (BlackPiece.size() == 1 && RedPiece && RedPiece->active()) {
        // Sinking the last coin before the queen would lose the match.
        selctedBlackPiece = RedPiece;
    } else if (Mode == Carom_botMode::Easy) {
        selctedBlackPiece = random().pick(BlackPiece);
        selcetedPocket = random().pick(Pockets);
    } else {
        chooseNearestPair(BlackPiece);
    }
}

// Tries every coin with every pocket by straight distance, ignoring what lies between; on a tie
// the earlier pair stays.
void Carom_Bot::chooseNearestPair(const std::vector<Object*>& coins) {
    float nearest = 1'000'000;
    for (Object* coin : coins) {
        for (const Ref<Object>& pocket : Pockets) {
            const float gap = distance(coin->position(), pocket->position());
            if (gap >= nearest) continue;
            nearest = gap;
            selctedBlackPiece = coin;
            selcetedPocket = pocket;
        }
    }
}

// Zero must lie between `min` and `max`, since hard splits the range there. With no pocket chosen
// it takes the right half.
float Carom_Bot::choosePlace(float min, float max) const {
    if (Mode != Carom_botMode::Hard) return random().real(min, max);
    const bool left = selcetedPocket && selcetedPocket->name.starts_with(kLeftPocket);
    return left ? random().real(min, 0) : random().real(0, max);
}

} // namespace vantorel::CarromGameAI
