/*
 * Plays matches on a rig that taps, types and lets time pass, then checks both what a person would
 * see and the state of the managers. A typical test goes through the menu with `begin`, stands
 * tokens on chosen points with `put`, and rolls fixed numbers with `roll` or `play`. `put` needs
 * the match that `begin` has opened, and leaves the first seat on turn. `onTurn` paces the rolls,
 * since it waits until a person's die can be tapped.
 */
#include <gtest/gtest.h>

#include "games/ludo/game.h"
#include "games/ludo/menus.h"
#include "games/ludo/spare/music.h"
#include "games/ludo/spare/presentation.h"
#include "games/ludo/spare/scene_switches.h"
#include "games/ludo/tests/menu_choice.h"
#include "games/ludo/turns.h"

namespace vantorel::ludo {
namespace {

using enum TokenType;

constexpr int kGateway = 50;
// Index of the last point, so a path holds 57 points.
constexpr int kFinish = 56;

class Ludo : public testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(engine().faults().empty()); }

    /// Leaves any match that is on, and stops in the pause before the first turn of a new one.
    void begin(const MenuChoice& choice = {}) {
        if (!rig.atHub()) TurnManager::gotohome();
        rig.step();
        rig.open(kGame);
        choice.tapIn(rig);
        ASSERT_TRUE(rig.waitUntil([] { return scene().findTagged(kGamePlay) != nullptr; }));
        rig.step();
    }

    // Looked up afresh on each call, because the scene changes with each `begin`; a reference kept
    // from before it would belong to the last match.
    static TurnManager& turns() { return scene().get<TurnManager>(); }
    static TokenManager& tokens() { return scene().get<TokenManager>(); }
    static Dice_Ludo& die() { return scene().get<DiceManager>().GetCurrentActiveDice(); }
    static Token& token(TokenType type, int number) {
        return *tokens().GetTokensOfType(type).at(number);
    }

    /// Stands a colour's first tokens on these points of its path, without spending a turn.
    void put(TokenType type, const std::vector<int>& indices) {
        for (int number = 0; const int index : indices) {
            Token& piece = token(type, number++);
            // With its listeners taken off, the token manager hears nothing of these state changes
            // and announces no finished move. They go back on once the piece stands.
            const auto listeners = std::exchange(piece.onStateChanged, {});
            // The state table has no way straight from Locked to Idle, so the piece passes through
            // Unlocking.
            piece.Unlock();
            piece.SetState(TokenState::Idle);
            TokenWaypoints& cursor = *piece.waypoints;
            cursor.setDestWaypointIndex(index);
            while (!cursor.IsArrive()) cursor.GoToNextWaypoint();
            piece.object().setPosition(cursor.CurrentWaypoint->position());
            rig.wait(kPhysicsStep);
            piece.AsignToCurrentSquare();
            // Finish can be reached only from MovingForward. At any other index the piece is Idle
            // already, and StopMoving changes nothing.
            if (index == kFinish) piece.StartMoving();
            piece.StopMoving();
            piece.onStateChanged = listeners;
        }
        turns().currentToken = 0;
    }

    /// Waits for the next person's turn and returns whose it is.
    TokenType onTurn() {
        EXPECT_TRUE(rig.waitUntil([] { return die().arrow->active(); }, 20));
        return turns().GetCurrentTokenType();
    }

    void roll(int number) {
        onTurn();
        // With both ends of the range equal the die gives this number, unless the game forces a
        // six, as it does after six misses.
        die().minDiceNumber = die().maxDiceNumber = number;
        rig.tap(die().object());
        rig.wait(Dice_Ludo::kRollSeconds);
    }

    /// Rolls, and taps the token if there is a choice.
    void play(int number, const Token& piece) {
        roll(number);
        // If just one token can move, the game moves it unasked and there is nothing to tap.
        if (piece.SelectionMode()) rig.tap(piece.object());
    }

    Rig rig{kGame};
};

TEST_F(Ludo, TheMenuSeatsTheSidesFromTheChosenColour) {
    for (const std::vector<TokenType>& seats : std::vector<std::vector<TokenType>>{
             {Red, Yellow}, {Yellow, Blue, Red}, {Green, Yellow, Blue, Red}}) {
        begin({Mode::Computer, seats[0], static_cast<int>(seats.size())});
        EXPECT_EQ(tokens().seats(), seats);
        for (const TokenType type : seats) {
            EXPECT_EQ(token(type, 0).Player == TokenPlayer::Human, type == seats[0]);
            const Path& path = token(type, 0).waypoints->Waypoints;
            // Fatal, because the loop below reads `path[i + 1]` up to index 56.
            ASSERT_EQ(path.size(), kFinish + 1u);
            for (int i = 0; i < kFinish; ++i) {
                EXPECT_LT(distance(path[i]->position(), path[i + 1]->position()), 0.6f) << i;
            }
        }
    }
}

TEST_F(Ludo, TheBackKeyClosesTheModePanelAndThenOffersToQuit) {
    rig.open(kGame);
    rig.tapButton("Play");
    rig.pressKey(Key::Back);
    EXPECT_TRUE(rig.reachable("Play"));
    // The check at the top of each pass looks back: first at the key press that closed the panel,
    // then at the answer "No". Neither may quit.
    for (const char* answer : {"No", "Yes"}) {
        EXPECT_FALSE(rig.device.quitAsked);
        rig.pressKey(Key::Back);
        EXPECT_TRUE(rig.shows("Are you sure want to quit?"));
        rig.tapButton(answer);
    }
    EXPECT_TRUE(rig.device.quitAsked);
    rig.tapButton("Back");
    EXPECT_TRUE(rig.atHub() && !GameMaster::instance);
    EXPECT_EQ(rig.ads(), 0);
}

TEST_F(Ludo, TheSeventhRollIsASixAndAThirdSixPasses) {
    begin();
    // Blue and green alternate, so twelve rolls are six misses each. Blue's next roll is its
    // seventh and comes up six although the die is set to 2.
    for (int miss = 0; miss < 12; ++miss) roll(2);
    play(2, token(Blue, 2));
    EXPECT_EQ(token(Blue, 2).State(), TokenState::Unlocking);
    // The second six in a row takes the token from 0 to 6. The third ends the turn unplayed, so
    // the token does not go on to 12.
    play(6, token(Blue, 2));
    EXPECT_EQ(onTurn(), Blue);
    roll(6);
    EXPECT_EQ(onTurn(), Green);
    EXPECT_EQ(token(Blue, 2).CurrentWaypointIndex(), 6);
}

TEST_F(Ludo, EachCaptureMovesTheTurnOnOneSeatMore) {
    struct Case {
        int sides, landing, roll;
        std::size_t victims, sentHome;
        TokenType next;
    };
    // Each victim's ReturnToHome calls NextTurn, on top of the usual change of turn. With two
    // sides, one victim makes two changes, so blue is on again, and two victims make three, so
    // green is. A six brings no usual change, which leaves only the victim's. With three sides,
    // two changes lead from blue past red to green.
    for (const Case& c :
         {Case{2, 30, 4, 1, 1, Blue}, Case{2, 30, 6, 1, 1, Green}, Case{2, 30, 4, 2, 2, Green},
          Case{3, 30, 4, 1, 1, Green}, Case{3, 34, 4, 2, 0, Red}}) {
        begin({.sides = c.sides});
        put(Blue, {c.landing - c.roll});
        // Blue's point 30 is green's 4, so the victims stand exactly where blue lands. Blue's 34
        // is green's 8, a safe point, where nobody is sent home.
        put(Green, std::vector(c.victims, c.landing - 26));
        play(c.roll, token(Blue, 0));
        EXPECT_EQ(onTurn(), c.next);
        EXPECT_EQ(tokens().GetUnlockedTokens(Green).size(), c.victims - c.sentHome);
        if (c.sentHome == 0) continue;
        const Token& victim = token(Green, 0);
        EXPECT_LT(distance(victim.object().position(), victim.waypoints->HomeBase->position()),
                  0.01f);
        // The token lies in its yard, but its cursor is back at the start of the path, so
        // `CurrentSquare` gives the starting square.
        EXPECT_EQ(victim.CurrentSquare(), victim.waypoints->StartingWaypoint().find<Square>());
    }
}

TEST_F(Ludo, OnlyTheMoversOwnFullColumnVoidsASix) {
    begin();
    // All four fill blue's home column, and even 51 + 6 = 57 is past the finish, so blue cannot
    // use a six. Green's six later on must still count, though this column stays full.
    put(Blue, {51, 52, 53, 54});
    int voided = 0;
    turns().onSixThreeTimes.connect(turns(), [&](TokenType) { ++voided; });
    roll(6);
    play(6, token(Green, 0));
    EXPECT_EQ(token(Green, 0).State(), TokenState::Unlocking);
    EXPECT_EQ(voided, 1);
}

TEST_F(Ludo, ATokenInACrowdCanStillBeSeenAndTapped) {
    begin();
    put(Blue, {8, 8, 8});
    // Green's 34 is blue's (34 + 26) % 52 = 8, so seven tokens share one safe point.
    put(Green, {34, 34, 34, 34});
    roll(1);
    EXPECT_FLOAT_EQ(token(Blue, 1).object().scale().x, 1.0f / 3);
    // Green's token cannot be chosen, but the selection boxes of blue's shrunken tokens are
    // enlarged again and reach over it, so one of those takes the tap.
    rig.tap(token(Green, 0).object());
    onTurn();
    // The square before index 10 is point 9, so exactly one token has moved there from 8.
    EXPECT_EQ(token(Blue, 0).GetPreviousSquareFrom(10)->Tokens().size(), 1u);
    EXPECT_EQ(scene().findAll<TokenTrail>().size(), 0u) << "the marks clear themselves away";
}

TEST_F(Ludo, AnyColourWinsOnceByExactCountsAndEachTokenCountsOnce) {
    for (const TokenType type : kColours) {
        begin({.colour = type});
        const int adsBefore = rig.ads();
        put(type, {55, 55, 55, kGateway});
        for (int number = 0; number < 3; ++number) {
            play(1, token(type, number));
            EXPECT_EQ(onTurn(), type) << "finishing gives two sides a bonus roll";
            EXPECT_EQ(tokens().finish[type], number + 1);
        }
        EXPECT_FALSE(token(type, 3).MoveToken(7));
        // No tap is needed: the other three have finished, and 50 + 6 = 56 is the exact count for
        // this one.
        roll(6);
        ASSERT_TRUE(rig.waitUntil([&] { return rig.shows(winTextOf(type)); }));

        const TokenType rival = clockwiseFrom(type, 2);
        // Makes the opposite side look finished too, to show that a second result is not
        // announced.
        tokens().finish[rival] = kTokensPerColour;
        tokens().select_winner(rival);
        EXPECT_EQ(rig.results().size(), 1u);
        rig.wait(1);
        for (const TokenType each : kColours)
            EXPECT_FALSE(rig.shows(nameOf(each) + "'s turn")) << "behind the result";
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2.1));
        EXPECT_EQ(rig.ads(), adsBefore + 1);
        EXPECT_FALSE(GameMaster::instance);
    }
}

TEST_F(Ludo, TheRankingBoardPlaysOnUntilOneSideIsLeft) {
    begin({.sides = 3, .ranked = true});
    put(Blue, {kFinish, kFinish, kFinish, 55});
    put(Green, {kFinish, kFinish, kFinish, 54});
    rig.tapButton("Green name");
    input().type("leaf");
    rig.tapButton("Exit");
    rig.tapButton("Keep playing");

    // The four rolls of this test go to blue, green, red and green, which takes green from 54 to
    // 55 to 56.
    roll(1);
    roll(1);
    EXPECT_TRUE(rig.shows("Position 1") && rig.results().empty());
    EXPECT_FALSE(MusicPlayer::instance) << "the hub's music fades on this board too";
    EXPECT_EQ(onTurn(), Red) << "blue has finished, and rolls no more";
    roll(1);
    roll(1);
    ASSERT_TRUE(rig.waitUntil([&] { return rig.shows("BLUE WIN"); }));
    std::vector<std::string> names;
    for (const auto& label : tokens().gwsb->playerNames) {
        if (label->running()) names.push_back(label->text);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Sky", "Cloverleaf", "Ruby"}));
    EXPECT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2.1));
}

TEST_F(Ludo, TheComputerWeighsItsMoves) {
    struct Case {
        const char* why;
        std::vector<int> own;
        /// Blue's tokens, by the points of green's path.
        std::vector<int> opponents;
        int roll;
        int chosen;
    };
    // In the first case 10 + 6 = 16 would capture, but locked token 1 comes out instead. In the
    // fourth, 15 + 2 = 17 captures while 6 + 2 = 8 is safe, and safety wins. In the sixth, an
    // opponent on 17 is three points behind 20, so that token leaves although 4 + 4 = 8 is safe.
    // In the last, 1 + 2 = 3 would stop just ahead of the opponent on 2.
    for (const Case& c :
         {Case{"a six unlocks", {10}, {16}, 6, 1}, Case{"of equals, the first", {1, 15}, {}, 2, 0},
          Case{"a capture", {1, 15}, {17}, 2, 1},
          Case{"safety before a capture", {15, 6}, {17}, 2, 1},
          Case{"the finish before safety", {6, 54}, {}, 2, 1},
          Case{"the token at risk runs", {4, 20}, {17, 24}, 4, 1},
          Case{"not in front of an opponent", {1, 15}, {2}, 2, 1}}) {
        begin({.mode = Mode::Computer});
        put(Green, c.own);
        std::vector<int> opponents = c.opponents;
        for (int& index : opponents) index = (index + 26) % 52;
        put(Blue, opponents);
        turns().currentToken = 1;
        rig.wait(0.8);
        die().minDiceNumber = die().maxDiceNumber = c.roll;
        rig.tap(die().object());
        // Within this second the computer has not yet moved by its own roll, so a token in motion
        // could only come from the tap.
        EXPECT_FALSE(rig.waitUntil([] { return tokens().AnyAnimatingToken(); }, 1))
            << "a tap cannot roll the computer's die";
        ASSERT_TRUE(rig.waitUntil([] { return tokens().AnyAnimatingToken(); }));
        EXPECT_TRUE(token(Green, c.chosen).IsAnimating()) << c.why;
    }
}

TEST_F(Ludo, TheSpareComponentsDoTheirJobs) {
    begin();
    Object& hidden = scene().create({.active = false});
    Object& shown = scene().create();
    auto& highlighter = scene().add<BoardHighlighter2>();
    auto& bars = scene().add<ProgressBarHide>();
    for (const TokenType type : kColours) {
        highlighter.highlight[type] = scene().create();
        highlighter.interact[type] = type == Red ? hidden : shown;
    }
    bars.avatar = {shown, hidden, shown};
    for (Ref<Object>& bar : bars.progressBar) bar = scene().create();
    Object& ground = scene().create({.size = {100, 1}});
    ground.add<Sprite>();
    ground.add<FullScreenSprite>();
    Object& flyer = addCanvas().child();
    flyer.add<Sprite>();
    flyer.add<SendEmojiController>().PlayAnimation("shell/star", shown,
                                                   scene().create({.at = {0, 600}}));
    Object& radio = scene().create();
    // This reference is used again after the scene has changed, so the radio has to outlive the
    // scene it was made in.
    const auto& tune = radio.add<AudioSource>({.clip = &sounds::kWin, .loop = true});
    radio.add<MainMusicTheme>().PlayMusic();
    scene().define("LoginSplash", [](Scene&) {});
    scene().add<StartScene>();

    // At 0.45 seconds the star is still in flight; 0.1 seconds later it must be gone.
    rig.wait(0.45);
    EXPECT_TRUE(highlighter.highlight[Red]->active() && !highlighter.highlight[Blue]->active());
    EXPECT_TRUE(bars.progressBar[1]->active() && !bars.progressBar[0]->active());
    EXPECT_FLOAT_EQ(ground.scale().x, 9 * camera().size);
    EXPECT_TRUE(flyer.active());
    rig.wait(0.1);
    EXPECT_FALSE(flyer.active());
    rig.wait(2.5);
    EXPECT_EQ(scene().name(), "LoginSplash");
    EXPECT_TRUE(tune.playing());
    MainMusicTheme::instance->StopMusic();
    EXPECT_FALSE(tune.playing());

    scene().define("VsComputer", [](Scene&) {});
    VsComputer::LoadVsComputer();
    rig.step();
    EXPECT_EQ(scene().name(), "VsComputer");
    GamePlayUIManager::GoToMainMenu();
    rig.step();
    EXPECT_TRUE(rig.atHub() && !GameMaster::instance);
}

} // namespace
} // namespace vantorel::ludo
