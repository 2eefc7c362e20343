/*
 * Checks the whole list of games at once, through a rig that plays them without a person. One test
 * opens each game from the hub and goes back, one searches the pictures for elements that must not
 * be in them, and one plays each game against the computer and collects the texts that are upside
 * down to seat 0.
 */
#include <gtest/gtest.h>

#include "app/games.h"
#include "platform/assets.h"
#include "tools/rig/trial.h"

namespace vantorel {
namespace {

// One rig serves all the games in turn, so each must be back at the hub before the next is opened.
// That is why the last check is an ASSERT, which ends the test, while the others let it go on.
TEST(Games, EveryEntryHasItsPictureAndLeadsToItsMenuAndBack) {
    Rig rig(allGames());
    EXPECT_EQ(allGames().size(), 31u);
    for (const auto& [name, game] : allGames()) {
        EXPECT_FALSE(assetNamed(game.icon()).empty()) << name;
        rig.open(game);
        EXPECT_EQ(scene().name(), game.firstScene);
        rig.tapButton("Back");
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); })) << name;
    }
}

TEST(Games, NoPictureUsesWhatTheLoaderWouldSilentlyDrop) {
    for (const auto& [name, bytes] : allAssets()) {
        // The names have no closing bracket, so that an element with attributes is found too. The
        // match is by prefix: <text also finds <textPath.
        for (const char* element : {"<text", "<use", "<clipPath", "<filter", "<mask"}) {
            EXPECT_EQ(bytes.find(element), std::string_view::npos) << name;
        }
    }
}

// Against the computer the top seat is empty, so the one person reads everything, the computer's
// score, banner and captions too, and none of it upside down.
TEST(Games, AgainstTheComputerNothingReadsUpsideDownToThePerson) {
    struct Case {
        std::string_view game;
        Mode mode = Mode::Normal;
    };
    // A row without a mode is played in Mode::Normal; three games are played in Mode::Computer
    // instead. The table is separate from allGames, so a game without a row here is not looked at.
    const Case cases[] = {{"airhockey"},
                          {"beachball"},
                          {"brokentiles"},
                          {"carbump"},
                          {"carrom"},
                          {"checkers"},
                          {"chess"},
                          {"conquest"},
                          {"donut"},
                          {"dotsandboxes"},
                          {"findmatch"},
                          {"fourinarow"},
                          {"frog"},
                          {"frozenbeaks"},
                          {"handslap"},
                          {"knifehit"},
                          {"ludo", Mode::Computer},
                          {"memorycards"},
                          {"minigolf"},
                          {"pool"},
                          {"rockpaperscissors", Mode::Computer},
                          {"seabattle"},
                          {"sevenup", Mode::Computer},
                          {"sheepfight"},
                          {"soccer"},
                          {"stickytongue"},
                          {"tabletennis"},
                          {"tank"},
                          {"tictactoe"},
                          {"trickycups"},
                          {"yatzy"}};
    const std::vector<HubEntry> games = allGames();
    for (const Case& each : cases) {
        // Searches by the game's own name, not by the label of its hub entry.
        const auto entry = std::ranges::find(games, each.game,
                                             [](const HubEntry& entry) { return entry.game.name; });
        ASSERT_NE(entry, games.end()) << each.game;
        // The same match twice: once to time it, and once to look at it at its start, at a third,
        // at two thirds and at its result.
        std::set<std::string> turned;
        // Each call builds a new rig and plays with the same seed, 1, so that the second match
        // lasts as long as the first. Texts from all the looks gather in one set, so one that is
        // turned in several looks is reported once.
        const auto play = [&](bool looking, double seconds) {
            Rig rig(games);
            const auto look = [&](std::string_view) { turned.merge(rig.textsUpsideDownTo(0)); };
            Trial trial(rig, entry->game, each.mode, 1);
            return looking ? trial.play(look, seconds) : trial.play();
        };
        // The inner call runs first and only measures the length, which the outer one needs to
        // place its looks.
        const Report report = play(true, play(false, 0).seconds);
        // The first complaint is read only when the check fails, since the message is not
        // evaluated otherwise, so an empty set is never dereferenced.
        EXPECT_TRUE(report.complaints.empty()) << each.game << ": " << *report.complaints.begin();
        EXPECT_EQ(turned, std::set<std::string>{}) << each.game;
    }
}

} // namespace
} // namespace vantorel
