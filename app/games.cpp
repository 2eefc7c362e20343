/*
 * Lists the games that the hub offers, each as a pair of a label and the kGame that describes the
 * game itself. The program hands the list to the shell, while the tests walk it or search it. An
 * entry's two names are separate things: the tests find a game by the name inside its kGame, such
 * as sevenup, and not by the label, here _7up.
 */
#include "app/games.h"

#include "games/airhockey/game.h"
#include "games/beachball/game.h"
#include "games/brokentiles/game.h"
#include "games/carbump/game.h"
#include "games/carrom/game.h"
#include "games/checkers/game.h"
#include "games/chess/game.h"
#include "games/conquest/game.h"
#include "games/donut/game.h"
#include "games/dotsandboxes/game.h"
#include "games/findmatch/game.h"
#include "games/fourinarow/game.h"
#include "games/frog/game.h"
#include "games/frozenbeaks/game.h"
#include "games/handslap/game.h"
#include "games/knifehit/game.h"
#include "games/ludo/game.h"
#include "games/memorycards/game.h"
#include "games/minigolf/game.h"
#include "games/pool/game.h"
#include "games/rockpaperscissors/game.h"
#include "games/seabattle/game.h"
#include "games/sevenup/game.h"
#include "games/sheepfight/game.h"
#include "games/soccer/game.h"
#include "games/stickytongue/game.h"
#include "games/tabletennis/game.h"
#include "games/tank/game.h"
#include "games/tictactoe/game.h"
#include "games/trickycups/game.h"
#include "games/yatzy/game.h"

namespace vantorel {

// Builds a new vector at each call, so iterators from two calls must not be mixed: a caller that
// searches keeps one vector and compares with the end of that same one.
std::vector<HubEntry> allGames() {
    // A new game needs its header above and a row here, at its place in the hub. The games test
    // expects 31 rows, and covers the new game against the computer only once its own table of
    // cases names it.
    return {
        {"SeaBattle", SeaBattle::kGame},
        {"Yatzy", Yazzy::kGame},
        {"BrokenTiles", BrokenTile::kGame},
        {"FrozenBeaks", frozenbeaks::kGame},
        {"_7up", sevenup::kGame},
        {"_4inaRow", FourInARow::kGame},
        {"_RockPaperScissor", rockpaperscissors::kGame},
        {"_Handslap", handslap::kGame},
        {"_AirHockey", airhockey::kGame},
        {"_Checkers", checkers::kGame},
        {"_Ludo", ludo::kGame},
        {"_FingerSoccer", soccer::kGame},
        {"_KnifeHit", knifehit::kGame},
        {"_Chess", chess::kGame},
        {"_SheepWars", sheepfight::kGame},
        {"_TicTacToe", tictactoe::kGame},
        {"_Carom", CarromGameAI::kGame},
        {"_TrickyCups", trickycups::kGame},
        {"_FindMatch", findmatch::kGame},
        {"_DotandSqure", dotsandboxes::kGame},
        {"_MemoryGame", memorycards::kGame},
        {"_CarBumping", carbump::kGame},
        {"_8BallPool", pool::kGame},
        {"_FoogGame", frog::kGame},
        {"_StickyTounge", stickytongue::kGame},
        {"_TableTenies", tabletennis::kGame},
        {"_Conquora", conquest::kGame},
        {"_TankGame", Tank::kGame},
        {"LoadDonutGame", donut::kGame},
        {"LoadMiniGolf", Minigolf::kGame},
        {"LoadBeachBallMenu", BeachBallGame::kGame},
    };
}

} // namespace vantorel
