/*
 * Plays carrom through a test rig, with touches and waits, and checks turns, scores and endings.
 * The rule tests make a harmless shot with `miss`, then put pieces into a pocket by hand while
 * that shot is still running, so the outcome does not hang on how coins bounce. `awaitReset` lets
 * the shot run out, which is when the turn is kept or passed. Keep that order: pieces sunk after
 * the reset belong to another shot.
 */
#include <gtest/gtest.h>

#include "games/carrom/game.h"
#include "games/carrom/match.h"
#include "games/carrom/spare/online_match.h"
#include "tools/rig/rig.h"

namespace vantorel::CarromGameAI {
namespace {

constexpr Vec2 kLeftHole = kCentre + Vec2{-kPocketOffset, -kPocketOffset};

class Carrom : public testing::Test {
protected:
    // Starts a fresh match from the hub, leaving a running one first, so a test can call it again
    // in a loop. The wait lets the opening pass before the first touch.
    void begin(Mode mode = Mode::Two) {
        if (!rig.atHub()) rig.tapButton("Exit");
        rig.enter(kGame, mode);
        rig.wait(2.6);
    }
    // Both strikers are reached through references and not by a search, because the one that is
    // not on turn is inactive.
    static StrikerControl_CaromGame& black() { return *match().botstiker; }
    static StrikerControl_CaromGame& white() { return *black().OponetStriker; }
    static StrikerControl_CaromGame& onTurn() { return scene().get<StrikerControl_CaromGame>(); }
    static Body& coin(const char* tag) { return Ref<Object>(scene().findTagged(tag))->get<Body>(); }
    static int count(const char* tag) {
        return static_cast<int>(scene().findAllTagged(tag).size());
    }
    static std::pair<int, int> scores() { return {match().whiteScore, match().blackScore}; }

    /// Takes hold of the striker, draws back by `offset` and lets go.
    void draw(Vec2 offset) {
        // The start is read once, before the finger moves, so both ends of the drag are measured
        // from the same point.
        const Vec2 from = onTurn().object().position();
        rig.drag(camera().toScreen(from), camera().toScreen(from + offset), 0.1);
    }
    /// A gentle shot along the line, which meets nothing.
    void miss() { draw({0.45f, 0}); }
    // The short wait gives the physics time to notice the piece in the pocket. Nine coins take 9 x
    // 0.03 = 0.27 seconds, so a whole colour still falls within the three seconds of one shot.
    void sink(Object& piece) {
        piece.get<Body>().placeAtRest(kLeftHole);
        rig.wait(0.03);
    }
    void sink(const char* tag, int coins = 1) {
        // Looks the coin up anew each time, since a sunk one is no longer found under its tag.
        for (int i = 0; i < coins; ++i) sink(coin(tag).object());
    }
    void foul() { sink(onTurn().object()); }
    // Just past the three seconds after which a shot striker is taken back.
    void awaitReset() { rig.wait(3.05); }

    Rig rig{kGame};
};

TEST_F(Carrom, OnlyAnOwnCoinOrTheQueenKeepsTheTurn) {
    struct Case {
        const char* tag;
        std::pair<int, int> scores;
        bool keepsTurn;
    };
    // The points go to the coin's colour, whoever shot: white sinks the black coin and black gets
    // the 10. The queen scores nothing yet, as she has not been covered.
    for (const Case& shot :
         {Case{"white", {10, 0}, true}, Case{"black", {0, 10}, false}, Case{"red", {0, 0}, true}}) {
        SCOPED_TRACE(shot.tag);
        begin();
        miss();
        sink(shot.tag);
        awaitReset();
        EXPECT_EQ(scores(), shot.scores);
        EXPECT_EQ(white().isturn, shot.keepsTurn);
        EXPECT_NE(black().isturn, shot.keepsTurn);
        EXPECT_TRUE(onTurn().sliderObject->active());
    }
}

TEST_F(Carrom, AnUncoveredQueenReturnsButATimeoutLeavesHerDown) {
    begin();
    // The order matters. In the first pass white fails to cover, so the turn goes to black and the
    // queen is back for the second pass. There black runs out of time, which gives white the turn
    // that the end of the test needs.
    for (const bool timesOut : {false, true}) {
        miss();
        sink("red");
        awaitReset();
        EXPECT_TRUE(rig.shows("Cover the queen"));
        if (timesOut) {
            rig.wait(29);
        } else {
            miss();
            awaitReset();
        }
        EXPECT_EQ(count("red"), timesOut ? 0 : 1);
    }
    ASSERT_TRUE(white().isturn);
    miss();
    sink("black");
    // 10 for the coin and 25 for the queen, though it was white that shot.
    EXPECT_EQ(scores(), std::pair(0, 35)) << "the cover goes to the coin's colour";
}

TEST_F(Carrom, ALastCoinBeforeTheCoverLosesAndAfterItThePointsDecide) {
    struct Case {
        // White is the shooter in each case and loses the first two, whichever colour it clears.
        // In the last case the first white coin covers the queen, so white has 70 + 25 = 95
        // against 90. Without her 25 points blue would win.
        std::vector<std::pair<const char*, int>> sunk;
        const char* winner;
    };
    // Each run of coins goes down within a tenth of a second of one another.
    for (const Case& ending : {Case{{{"white", 9}}, "blue"}, Case{{{"black", 9}}, "blue"},
                               Case{{{"white", 8}, {"red", 1}, {"white", 1}}, "red"},
                               Case{{{"red", 1}, {"white", 7}, {"black", 9}}, "red"}}) {
        begin();
        // Read after `begin`, so that only the ads of this match are counted.
        const int ads = rig.ads();
        miss();
        for (const auto& [tag, coins] : ending.sunk) sink(tag, coins);
        rig.wait(1.9);
        EXPECT_TRUE(rig.results().empty());
        rig.wait(0.2);
        // Stops the test here if there is no result, because `front` of an empty list is
        // undefined.
        ASSERT_FALSE(rig.results().empty());
        EXPECT_EQ(rig.results().front(), ending.winner);
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2.5));
        EXPECT_EQ(rig.ads(), ads + 1);
    }
}

TEST_F(Carrom, AFoulPassesTheTurnAtOnceAndCostsACoinIfThereArePoints) {
    begin();
    miss();
    foul();
    // White had no points, so the foul costs nothing and all nine coins are still there.
    EXPECT_EQ(count("white"), 9);
    sink("white");
    EXPECT_EQ(scores(), std::pair(10, 0));
    EXPECT_TRUE(black().isturn && !white().isturn) << "a coin that rolls in late changes nothing";

    miss();
    sink("black");
    // The coin just sunk would have kept black's turn, but the foul outweighs it: its 10 points
    // go, the coin returns and white is next.
    foul();
    EXPECT_EQ(scores(), std::pair(10, 0)) << "black pays for black's foul";
    EXPECT_EQ(count("black"), 9);
    awaitReset();
    EXPECT_TRUE(white().isturn && !black().isturn);
    EXPECT_TRUE(white().sliderObject->active() && !black().sliderObject->active());
    EXPECT_EQ(white().object().position(), Vec2(0, lineOf(kWhiteSide)));
}

TEST_F(Carrom, TheDrawSetsThePowerAndAGrabbedStrikerStaysGrabbed) {
    begin();
    // Too short for a shot, yet it leaves the striker grabbed, which the touches further down
    // depend on.
    draw({0, 0.3f});
    EXPECT_FALSE(white().strikerThrowed);

    const Vec2 handle = screenPoint(*white().sliderObject);
    rig.drag(handle, handle + Vec2{200, 0});
    EXPECT_FALSE(white().strikerThrowed) << "letting go of the slider is no shot";
    EXPECT_NEAR(screenPoint(white().object()).x, 200, 1);

    const Vec2 from = white().object().position();
    const Vec2 back = direction(20);
    for (const float length : {1.0f, 2.3f}) {
        // Touches the board away from the striker, and still sets the power because the grab has
        // lasted. A draw of 1 gives 1 x 500. One of 2.3 is beyond the longest that counts, 2, and
        // leaves the power at 500 instead of raising it to 1000.
        rig.touch(0, camera().toScreen(from + back * length));
        rig.step(2);
        EXPECT_NEAR(white().forceonhit, 500, 1);
    }
    rig.lift(0);
    rig.wait(0.03);
    EXPECT_LT(distance(normalized(white().object().get<Body>().velocity), -back), 0.01f);
}

TEST_F(Carrom, ATurnLasts29SecondsAndATimeoutLetsGoOfTheStriker) {
    begin();
    // Grabs the striker without shooting, so that the timeout has a hold to release.
    draw({0, 0.3f});
    rig.wait(28.2);
    EXPECT_TRUE(white().isturn && rig.shows("1"));
    rig.wait(0.8);
    ASSERT_TRUE(black().isturn);
    miss();
    awaitReset();
    // Nowhere near the striker: this would shoot only if the hold from before the timeout were
    // still there.
    rig.drag({300, 0}, {300, -200});
    EXPECT_FALSE(white().strikerThrowed);
}

TEST_F(Carrom, AStrikerCreepsOffACoinOnItsLineAndShootsAtFullSize) {
    begin();
    Body& obstacle = coin("black");
    const Vec2 spot{0.05f, lineOf(kWhiteSide)};
    obstacle.placeAtRest(spot);
    rig.wait(0.6);
    // While it is being placed the striker passes through coins, so it has to be the one that
    // gives way.
    EXPECT_EQ(obstacle.position(), spot);
    EXPECT_NEAR(distance(white().object().position(), spot), kStrikerRadius + kCoinRadius, 0.02f);
    draw({0, 0.5f});
    rig.wait(0.05);
    EXPECT_TRUE(white().strikerThrowed);
    EXPECT_NEAR(white().object().get<Collider>().worldRadius(), kStrikerRadius, 1e-4f);
}

TEST_F(Carrom, AFullBreakScattersTheCoinsAndAllComesToRestOnTheBoard) {
    for (const float slant : {0.0f, 5.0f, -12.0f}) {
        SCOPED_TRACE(slant);
        begin();
        // Just under the longest draw of 2, for a power of about 1.99 x 500 = 995.
        draw(direction(90 + slant) * 1.99f);
        const Rect surface = Rect::around(kCentre, Vec2{2 * kHalfWidth});
        // 145 x 0.02 = 2.9 seconds, so the last look comes just before the striker is taken back.
        // Checking at every step also catches a body that leaves the board and comes back.
        for (int step = 0; step < 145; ++step) {
            rig.wait(0.02);
            for (const Body* body : physics().bodies())
                ASSERT_TRUE(surface.contains(body->position()));
        }
        int scattered = 0;
        for (const Body* body : physics().bodies()) {
            EXPECT_LT(body->speed(), 0.05f);
            if (distance(body->position(), kCentre) > 0.8f) ++scattered;
        }
        EXPECT_GE(scattered, 8);
    }
}

TEST_F(Carrom, TheComputerPlaysAtTheChosenLevel) {
    for (const auto& [mode, level] : {std::pair{Mode::Easy, Carom_botMode::Easy},
                                      std::pair{Mode::Normal, Carom_botMode::Normal},
                                      std::pair{Mode::Hard, Carom_botMode::Hard}}) {
        begin(mode);
        EXPECT_EQ(black().carombot->Mode, level);
    }
    Carom_Bot& computer = *black().carombot;
    Body& nearest = coin("black");
    nearest.placeAtRest(kLeftHole + 0.4f);
    computer.Bot_pieceDistncehek();
    EXPECT_EQ(computer.selctedBlackPiece, &nearest.object());
    // The selected coin lies by the left pocket, so every choice between -1 and 1 has to fall in
    // the left half.
    for (int i = 0; i < 20; ++i) EXPECT_LE(computer.choosePlace(-1, 1), 0);

    rig.tapButton("Exit");
    rig.open(kGame);
    rig.tapButton("Play the computer");
    rig.wait(0.6);
    EXPECT_TRUE(rig.shows("Easy") && !rig.shows("Normal")) << "the slider starts at easy";
    rig.tapButton("Play");
    rig.wait(2.6);
    EXPECT_EQ(black().carombot->Mode, Carom_botMode::Easy) << "and plays what it shows";
}

TEST_F(Carrom, WithOneCoinLeftTheComputerGoesForAReturnedQueen) {
    begin(Mode::Normal);
    miss();
    // Eight of black's nine go down before the queen. Sunk after her, a black coin would cover her
    // and she would not return.
    sink("black", 8);
    sink("red");
    awaitReset();
    miss();
    awaitReset();
    ASSERT_TRUE(black().isturn);
    EXPECT_EQ(black().carombot->selctedBlackPiece, &coin("red").object());
}

TEST_F(Carrom, TheComputerShootsOnceAfterAFoulAndNeverAfterTheEnd) {
    begin(Mode::Easy);
    miss();
    foul();
    sink("red");
    ASSERT_TRUE(rig.waitUntil([] { return black().strikerThrowed; }, 0.5));
    rig.wait(0.1);
    // Counts the computer's shots since the queen went down, so a second shot would show as 2.
    EXPECT_EQ(black().RedDropedTurn, 1);

    begin(Mode::Easy);
    miss();
    foul();
    sink("white", 9);
    rig.wait(2.1);
    EXPECT_FALSE(black().strikerThrowed);
    EXPECT_TRUE(rig.shows("BLUE WIN"));
}

TEST_F(Carrom, TheHintShowsUntilTheBoardHasBeenTouchedOnce) {
    begin();
    rig.wait(3);
    EXPECT_TRUE(white().TotorialGameobject->active());
    rig.tap(white().object());
    EXPECT_FALSE(white().TotorialGameobject->active());
    // Another match on the same rig, so whatever the first touch stored is still in force.
    begin();
    rig.wait(3);
    EXPECT_FALSE(white().TotorialGameobject->active());
}

TEST(CarromOnline, OnlyAWebAddressIsFetched) {
    struct Web : Device {
        void fetchPicture(const std::string& address,
                          std::function<void(WebPicture)> done) override {
            // Hands the address back as the picture, so the portrait shows which fetch was used.
            done({.error = address.ends_with("gone") ? "not found" : "", .picture = address});
        }
    } web;
    // `web` is declared before the rig, so it outlives the rig that uses it.
    Rig rig(kGame, {.device = &web});
    auto& portrait = scene().add<Sprite>();
    // The good address comes first: each later one, whether refused or failed, must leave its
    // picture in place.
    for (const char* address :
         {"https://example.org/me", " ", "file:///me", "http://example.org/gone"}) {
        OnlineMatch::SetProfileImage(address, portrait);
        EXPECT_EQ(portrait.picture, "https://example.org/me") << address;
    }
}

} // namespace
} // namespace vantorel::CarromGameAI
