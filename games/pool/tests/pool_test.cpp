/*
 * Drives whole pool matches through the fixture's rig and checks what the players would see:
 * turns, scores, results, cue handling and the computer's shots. A typical test begins a mode,
 * clears the table down to a placed cue ball, puts balls where it needs them, shoots or holds the
 * cue, then lets simulated time pass before it checks the match. The order matters, because balls
 * are laid out on the table that the latest begin and clearTable left. The last test runs its own
 * engine instead of the fixture, with a gallery made for it.
 */
#include "games/pool/quality.h"
#include "games/pool/spare/pixel_perfect_camera.h"
#include "games/pool/tests/fixture.h"

namespace vantorel::pool {
namespace {

using enum Pool_Ball::BallColor;

/// In the mouth of the right side pocket, and in the pocket itself.
constexpr Vec2 kBrink{1.95f, 0};
constexpr Vec2 kHole{2.3f, 0};

// Blue opens the match, so a next side of Blue means the shooter stayed on and Red means the turn
// passed.
TEST_F(Pool, TheShooterStaysOnOnlyAfterACleanPot) {
    struct Case {
        const char* what;
        std::vector<BallColor> touched;
        std::vector<BallColor> potted;
        Side next;
    };
    for (const auto& [what, touched, potted, next] :
         std::vector<Case>{{"nothing potted", {Blue}, {}, Side::Red},
                           {"only the first touch counts", {Blue, Red}, {Blue}, Side::Blue},
                           {"touching nothing is no foul", {}, {Blue}, Side::Blue},
                           {"the other group first", {Red, Blue}, {Blue}, Side::Red},
                           {"the black too soon", {Black}, {Blue}, Side::Red},
                           {"one of each", {Blue}, {Blue, Red}, Side::Red},
                           {"the cue ball follows", {Blue}, {Blue, White}, Side::Red}}) {
        SCOPED_TRACE(what);
        begin(Mode::Two);
        clearTable({-1, -3});
        // The cue ball glances off the first, to the right, and runs into the second.
        const std::array<Vec2, 2> spots{{{-1.3f, -2.2f}, {-0.3f, -1.6f}}};
        std::vector<Body*> targets;
        // The size is read before the push, so the first colour gets spots[0] and the second
        // spots[1], which is the order in which the cue ball reaches them.
        for (const BallColor color : touched) targets.push_back(&put(color, spots[targets.size()]));
        shoot({0, 1.2f});
        rig.wait(1);
        for (const Body* target : targets) EXPECT_GT(target->speed(), 0);
        // Balls are dropped straight into the pocket while the shot is still running, so a case
        // decides what is potted without depending on the aim.
        for (const BallColor color : potted) {
            (color == White ? white() : put(color, {})).placeAtRest(kHole);
            rig.wait(0.05);
        }
        settle();
        rig.step();
        EXPECT_EQ(match().currentPlayer, next);
        EXPECT_TRUE(rig.shows(next == Side::Red ? "Red's turn" : "Blue's turn"));
        EXPECT_EQ(match().blueScoreText->text, std::to_string(std::ranges::count(potted, Blue)));
        EXPECT_EQ(match().redScoreText->text, std::to_string(std::ranges::count(potted, Red)));
    }
}

TEST_F(Pool, TheBlackWinsOnlyAfterTheShootersOwnGroup) {
    // Blue shoots in both rows. With six blues potted the black loses the match for blue, and with
    // seven it wins it.
    for (const auto& [reds, blues, winner] : {std::tuple{7, 6, "red"}, std::tuple{0, 7, "blue"}}) {
        begin(Mode::Two);
        const int ads = rig.ads();
        match().redScore = reds;
        match().blueScore = blues;
        clearTable({0, 0});
        put(Black, {1.5f, 0});
        shoot({3, 0});
        ASSERT_TRUE(rig.waitUntil([] { return !match().activeGame; }));
        // The match is decided by now, so the cue ball following the black must not change the
        // winner.
        white().placeAtRest(kHole);
        rig.wait(1.9);
        EXPECT_EQ(rig.results().at(0), winner);
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 0.2));
        EXPECT_EQ(rig.ads(), ads + 1);
    }
}

TEST_F(Pool, ACueBallThatTricklesInComesBack) {
    begin(Mode::Two);
    // The cue ball starts in the mouth of the pocket and gets barely enough speed to fall in.
    clearTable(kBrink);
    shoot({0.07f, 0});
    settle();
    rig.wait(1);
    EXPECT_TRUE(white().running());
    EXPECT_EQ(white().position(), kCueSpot);
}

TEST_F(Pool, NothingCreepsOnAfterTheTurnIsDecided) {
    begin(Mode::Two);
    clearTable({0, 0});
    hold({});
    put(Black, kBrink).velocity = {0.09f, 0};
    release();
    // Had the creeping black dropped after the turn passed, the match would have ended and
    // activeGame would be false.
    rig.wait(5);
    EXPECT_TRUE(match().activeGame);
    EXPECT_EQ(match().currentPlayer, Side::Red) << "a shot without power passes the turn";
}

TEST_F(Pool, OnlyTheFingerThatTookTheCueShootsAndOnlyWhenItIsLifted) {
    begin(Mode::Two);
    rig.touch(1, {400, 400});
    hold({0, -1});
    // A tap by another finger must leave the held shot at its strength of about 1.
    rig.tap(white().object());
    EXPECT_NEAR(cue().finalHitValue, 1, 0.01f);
    engine().setFocus(false);
    rig.wait(0.1);
    EXPECT_TRUE(cue().follow);
    EXPECT_FALSE(cue().lineAppear);
}

TEST_F(Pool, HoldingTheRollingCueBallNeverFiresTheComputersShot) {
    begin(Mode::Hard);
    shoot({0.2f, 0});
    rig.step();
    hold({0, -1});
    ASSERT_TRUE(cue().lineAppear);
    rig.waitUntil([] { return cue().follow; });
    EXPECT_FALSE(cue().lineAppear);
    // Lifting the finger must not shoot either: the ball is still at rest after 0.45 seconds, and
    // the computer's own shot comes later.
    release();
    rig.wait(0.45);
    EXPECT_EQ(white().speed(), 0);
    EXPECT_TRUE(rig.waitUntil([] { return white().speed() > 0; }, 1.1));
}

TEST_F(Pool, TheHardComputerDrivesAtTheNearestRedOrElseAtTheBlack) {
    for (const bool redsLeft : {true, false}) {
        begin(Mode::Hard);
        clearTable({0, 0});
        Vec2 target = put(Black, {0, 1}).position();
        if (redsLeft) {
            for (const float x : {-1.0f, 0.0f, 1.0f}) put(Red, {x, 3});
            // This red lies about 2.24 from the cue ball and the others at least 3. The black is
            // nearer still at 1, yet must be passed over while a red is left.
            target = put(Red, {1, -2}).position();
        }
        shoot({});
        ASSERT_TRUE(rig.waitUntil([] { return match().aiHit; }, 1.6));
        // The cue ball starts at the origin, so the target's position is also the direction of the
        // shot.
        EXPECT_LT(distance(white().velocity * white().mass, normalized(target) * 12.0f), 0.01f);
    }
    begin(Mode::Two);
    EXPECT_FALSE(match().aiMode);
}

TEST_F(Pool, ThePixelPerfectCameraFollowsTheScreensHeight) {
    begin(Mode::Two);
    auto& other = scene().add<Camera>();
    other.object().add<Pool_PixelPerfectCamera>(cue());
    clearTable({0, 0});
    hold({0, -5});
    EXPECT_NEAR(other.size, 40, 0.01f);
}

TEST(PoolQuality, OnlyPicturesWithAFinerDrawingChange) {
    struct : Gallery {
        bool has(std::string_view picture) const override { return picture.starts_with("a@HD"); }
    } finerA;
    Engine run({.gallery = &finerA});
    // A plain name gains the suffix, an old suffix is swapped with the colour after it kept, and
    // "b" stays because the gallery has no finer drawing of it.
    for (const auto& [before, after] :
         {std::pair{"a", "a@HD"}, {"a@SD#FF0000", "a@HD#FF0000"}, {"b", "b"}, {"", ""}}) {
        const auto& sprite = scene().add<Sprite>({.picture = before});
        Pool_ChangeQuality::SetQuality("HD");
        EXPECT_EQ(sprite.picture, after);
    }
}

} // namespace
} // namespace vantorel::pool
