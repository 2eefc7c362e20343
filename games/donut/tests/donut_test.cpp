/*
 * Plays the donut game through a rig that enters a mode, touches the screen and runs the clock,
 * then checks the match's public state. Many tests call `begin`, which waits out the countdown,
 * then set the donuts down by hand, so that a result rests on known positions. Waits often fall on
 * both sides of a limit, such as 3.3 s and then 0.3 s more around 3.5 s. The last two tests use
 * the match scene only as a place for the spare components.
 */
#include <gtest/gtest.h>

#include "games/donut/game.h"
#include "games/donut/match.h"
#include "games/donut/screen.h"
#include "games/donut/spare/pieces.h"
#include "tools/rig/rig.h"

namespace vantorel::donut {
namespace {

class DonutTest : public testing::Test {
protected:
    // Looks `Instance` up on each call, so a match must be loaded; a test that starts a second
    // match must call it again and not keep the reference.
    static GameManagerDonut& match() { return *GameManagerDonut::Instance; }
    static Object& red() { return *match().player; }
    static Object& blue() { return *match().ai; }
    static DonutController& donut(Object& object) { return object.get<DonutController>(); }
    static float pictureScale(Object& object) { return object.childAt(0).scale().x; }
    static std::pair<int, int> score() { return {match().playerScore, match().aiScore}; }
    /// Far outside the ring, at rest.
    static void pushOut(Object& donut, float x) { donut.get<Body>().placeAtRest({x, -0.5f}); }

    /// Into a match, until play begins.
    void begin(Mode mode) {
        rig.enter(kGame, mode);
        // A failed ASSERT leaves only this helper; the test that called it still goes on.
        ASSERT_TRUE(rig.waitUntil([] { return match().gameState == GAMESTATE::GAME; }, 4));
    }
    /// A finger down on the button and up again, as a person taps.
    void press(const Button& button) {
        rig.touch(0, screenPoint(button.object()));
        // The finger stays down for a frame, so the touch and the lift fall in separate frames.
        rig.step();
        rig.lift(0);
        rig.step();
    }
    /// Until the next round's donuts may be pressed again.
    void nextRound() {
        ASSERT_TRUE(rig.waitUntil([] { return match().player1ContolBtn->interactable; }, 5));
    }

    Rig rig{kGame};
};

TEST_F(DonutTest, APressDashesTheWayTheDonutFacesAndPausesItsSpin) {
    begin(Mode::Two);
    const Vec2 start{-2.5f, -0.5f};
    red().get<Body>().placeAtRest(start);
    // An angle of 0 faces up and angles grow counter-clockwise, so -90 faces right.
    red().setAngle(-90);
    press(*match().player1ContolBtn);
    EXPECT_GT(red().get<Body>().velocity.x, 3) << "facing right";
    EXPECT_NEAR(red().get<Body>().velocity.y, 0, 0.3f) << "as it turned in the press";
    const float angle = red().angle();
    rig.wait(0.3);
    EXPECT_EQ(red().angle(), angle) << "no spin just after a dash";
    rig.wait(0.4);
    EXPECT_NE(red().angle(), angle);
    rig.wait(5);
    const float carried = length(red().position() - start);
    EXPECT_GT(carried, 3);
    EXPECT_LT(carried, 4.2f);
}

TEST_F(DonutTest, ARingOutCountsOnlyAfterThreeAndAHalfSecondsOutside) {
    begin(Mode::Two);
    pushOut(red(), 4.6f);
    // Out for 3 s, a frame inside, then out for 3.3 s: no point after 6.3 s in all shows that two
    // trips are not added together.
    rig.wait(3);
    red().get<Body>().placeAtRest({0, -1});
    rig.step();
    EXPECT_EQ(match().playerOutOfRangeTimer, kOutAllowance) << "full again at once";
    pushOut(red(), 4.6f);
    rig.wait(3.3);
    EXPECT_EQ(score(), std::pair(0, 0));
    rig.wait(0.3);
    EXPECT_EQ(score(), std::pair(0, 1));
    EXPECT_TRUE(rig.shows("1"));
}

TEST_F(DonutTest, ARoundAfterAPointStartsFromTheMarksWithDeadButtonsAndACount) {
    begin(Mode::Two);
    const Vec2 home = blue().position();
    blue().childAt(0).setScale(1.4f);
    pushOut(blue(), -4.6f);
    ASSERT_TRUE(rig.waitUntil([] { return match().playerScore == 1; }, 4));
    EXPECT_EQ(match().gameState, GAMESTATE::WAIT);
    EXPECT_EQ(blue().position(), home);
    EXPECT_NEAR(pictureScale(blue()), 1, 0.01f);
    EXPECT_FALSE(match().player1ContolBtn->interactable);

    // Presses in the pause do nothing.
    press(*match().player1ContolBtn);
    EXPECT_EQ(red().get<Body>().speed(), 0);
    rig.wait(1.05);
    EXPECT_EQ(match().gameState, GAMESTATE::COUNTDOWN);
    EXPECT_TRUE(match().roundNumber->activeSelf());
    rig.wait(0.2);
    EXPECT_TRUE(rig.shows("3"));
    ASSERT_TRUE(rig.waitUntil([] { return match().gameState == GAMESTATE::GAME; }, 1.9));
    EXPECT_FALSE(match().roundNumber->activeSelf());
    // After a point the buttons come alive a moment after play begins, unlike in the first round,
    // where they already work during the countdown.
    EXPECT_FALSE(match().player2ControlBtn->interactable);
    rig.wait(0.1);
    EXPECT_TRUE(match().player2ControlBtn->interactable);
    EXPECT_TRUE(match().player1ContolBtn->interactable);
}

TEST_F(DonutTest, BothOutAtTwoAllGivesOneResultForBlueAndOneAdvertisement) {
    begin(Mode::Two);
    // At two all, either ring-out would be the third point, and both donuts leave in the same
    // frame.
    match().playerScore = match().aiScore = 2;
    pushOut(red(), 4.6f);
    pushOut(blue(), -4.6f);
    ASSERT_TRUE(rig.waitUntil([] { return match().isGameOver; }, 4));
    EXPECT_EQ(score(), std::pair(2, 3)) << "red's ring-out is checked first, and decides";
    EXPECT_EQ(match().gameState, GAMESTATE::GAMEOVER);
    EXPECT_TRUE(rig.shows("BLUE WINS"));
    EXPECT_EQ(match().gameOverCard->colour, match().aiColor);
    rig.wait(1.9);
    EXPECT_FALSE(rig.atHub());
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 0.3));
    EXPECT_EQ(rig.ads(), 1);
}

TEST_F(DonutTest, BumpsGrowBothDonutsUpToALimitAndOutsideTheyShrinkBack) {
    begin(Mode::Two);
    Body& left = red().get<Body>();
    Body& right = blue().get<Body>();
    for (int bump = 0; bump < 6; ++bump) {
        left.placeAtRest({-1.2f, 0});
        right.placeAtRest({1.2f, 0});
        left.velocity = {3, 0};
        rig.wait(0.6);
    }
    EXPECT_NEAR(pictureScale(red()), 1.5f, 0.01f);
    EXPECT_NEAR(pictureScale(blue()), 1.5f, 0.01f);
    EXPECT_GT(length(left.position() - right.position()), 1.6f) << "pushed apart";

    pushOut(blue(), -4.6f);
    // Time enough to shrink back, yet well short of the 3.5 s outside that would score and start a
    // new round.
    rig.wait(1.2);
    EXPECT_NEAR(pictureScale(blue()), 1, 0.01f);
    EXPECT_NEAR(pictureScale(red()), 1.5f, 0.01f);
}

TEST_F(DonutTest, TheComputerDashesOnlyWhenItFacesRedClosely) {
    const std::vector<std::tuple<Mode, float, bool>> cases{
        {Mode::Easy, 1.4f, true},     {Mode::Easy, 1.6f, false}, {Mode::Normal, 1.55f, true},
        {Mode::Normal, 1.65f, false}, {Mode::Hard, 1.65f, true}, {Mode::Hard, 1.75f, false}};
    for (const auto& [mode, off, dashes] : cases) {
        begin(mode);
        EXPECT_FALSE(match().player2ControlBtn->object().activeSelf());
        DonutController& computer = donut(blue());
        computer.rotate = false;
        red().get<Body>().placeAtRest({0, -2});
        blue().get<Body>().placeAtRest({0, 2});
        // Red is straight below, which is angle 180, so `off` is the computer's error in degrees.
        blue().setAngle(180 + off);
        rig.step(2);
        EXPECT_EQ(blue().get<Body>().speed() > 1, dashes) << nameOf(mode) << " " << off;
        rig.tapButton("Exit");
    }
}

TEST_F(DonutTest, TheComputerDashesOncePerSweep) {
    begin(Mode::Hard);
    int dashes = 0;
    bool wasMoving = false;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        red().get<Body>().placeAtRest({0, -2});
        const bool moving = blue().get<Body>().speed() > 1;
        // Counts only the frame in which movement starts, so a dash seen in several frames still
        // adds one.
        dashes += moving && !wasMoving;
        wasMoving = moving;
        if (moving) blue().get<Body>().placeAtRest({0, 2});
        rig.step();
    }
    EXPECT_EQ(dashes, 2) << "a turn takes 3 s, and a dash holds the spin for 0.5 s";
}

TEST_F(DonutTest, TheLevelComesFromTheSliderAndTwoPlayersAfterTheHub) {
    begin(Mode::Hard);
    EXPECT_EQ(donut(blue()).currentMode, AIMODE::HARD);
    EXPECT_TRUE(donut(blue()).IsAIControl());
    rig.tapButton("Exit");
    EXPECT_TRUE(rig.atHub());
    rig.settle();
    rig.enter(kGame, Mode::Two);
    EXPECT_FALSE(donut(blue()).IsAIControl());
    EXPECT_TRUE(match().player2ControlBtn->object().activeSelf());

    Slider& slider = scene().create().add<Slider>({.max = 2});
    // 1.5 lies between two levels and so changes nothing: HARD is left from the first match, and
    // the two-player match did not clear it.
    slider.setValue(1.5f);
    SliderValue::AIplay(slider);
    EXPECT_EQ(ModeSelectController::Instance().mode, static_cast<int>(AIMODE::HARD))
        << "kept from before";
    slider.setValue(1);
    SliderValue::AIplay(slider);
    EXPECT_EQ(ModeSelectController::Instance().mode, static_cast<int>(AIMODE::MEDIUM));
}

TEST_F(DonutTest, LeavingMidRoundLeavesNothingForTheNextMatch) {
    begin(Mode::Easy);
    pushOut(red(), 4.6f);
    ASSERT_TRUE(rig.waitUntil([] { return match().aiScore == 1; }, 4));
    // The pause after a point lasts about a second, so the exit falls in the countdown to the next
    // round.
    rig.wait(1.5);
    rig.tapButton("Exit");
    EXPECT_TRUE(rig.atHub());
    EXPECT_FALSE(ModeSelectController::Instance().AI);
    EXPECT_EQ(clock().scale, 1);
    rig.settle();
    rig.enter(kGame, Mode::Two);
    EXPECT_EQ(score(), std::pair(0, 0));
    EXPECT_EQ(match().gameState, GAMESTATE::COUNTDOWN);
    EXPECT_TRUE(match().player1ContolBtn->interactable);
    EXPECT_TRUE(match().roundNumber->activeSelf());
}

TEST_F(DonutTest, TheCountShowsItsThreeBeatsEachTimeAndStartsAgainFromTheFirst) {
    rig.enter(kGame, Mode::Two);
    const auto& count = match().roundNumber->get<RoundNumber>();
    rig.wait(0.15);
    EXPECT_EQ(count.countImage->text, "3");
    rig.wait(0.5);
    EXPECT_EQ(count.countImage->text, "2");
    rig.wait(0.5);
    EXPECT_EQ(count.countImage->text, "1");
    rig.wait(0.5);
    EXPECT_FALSE(count.countImage->object().activeSelf());
    match().roundNumber->setActive(false);
    // Switching off already puts the first beat back, so the old count cannot show when it comes
    // on again.
    EXPECT_EQ(count.countImage->text, "3");
    match().roundNumber->setActive(true);
    rig.wait(0.15);
    EXPECT_TRUE(count.countImage->object().activeSelf());
    EXPECT_EQ(count.countImage->text, "3");
}

TEST_F(DonutTest, ShadowsFollowTheDonutsAndTheDangerOverlayStaysClear) {
    begin(Mode::Two);
    const DonutShadow& shadows = *scene().find<DonutShadow>();
    ASSERT_EQ(shadows.shadows.size(), 2u);
    red().childAt(0).setScale(1.3f);
    red().get<Body>().placeAtRest({1, 1});
    rig.step();
    EXPECT_EQ(shadows.shadows[0]->position(), Vec2(1, 1) + shadows.shadowOffset);
    EXPECT_NEAR(shadows.shadows[0]->scale().x, 1.3f, 1e-4f);

    SpriteAlpha& danger = red().get<SpriteAlpha>();
    // Made visible by hand, so that a clear overlay one frame later proves it was cleared, not
    // just never lit.
    danger.spriteRenderer->colour = danger.spriteRenderer->colour.withAlpha(0.5f);
    rig.step();
    EXPECT_EQ(danger.spriteRenderer->colour.a, 0) << "cleared while inside";
}

TEST_F(DonutTest, ADoubleClickIsRaisedOnceAndAThirdClickStartsANewCount) {
    rig.enter(kGame, Mode::Two);
    int raised = 0;
    Object& hud = addCanvas();
    Button& button = kit::button(hud, "Twice", {}, {.at = {0, 300}});
    button.object().add<ButtonDoubleClickListener>({.onDoubleClick = [&] { ++raised; }});
    rig.tap(button.object());
    rig.tap(button.object());
    EXPECT_EQ(raised, 1);
    // The second click set the count back to 0, so this one only makes it 1, even within 0.4 s of
    // the first.
    rig.tap(button.object());
    EXPECT_EQ(raised, 1);
    rig.wait(0.5);
    rig.tap(button.object());
    EXPECT_EQ(raised, 1) << "too slow for the third";
    rig.tap(button.object());
    EXPECT_EQ(raised, 2);
}

TEST_F(DonutTest, SpareSpritesTurnTheirFramesAndCoverTheScreen) {
    rig.enter(kGame, Mode::Two);
    Object& flip = scene().create({.size = {1, 1}});
    flip.add<Sprite>({.picture = "a"});
    flip.add<SpriteAnimation>({.animationFrames = {"a", "b", "c"}, .frameDuration = 0.2f});
    // The picture is set before the index moves on, so the first interval ends on "a". "b" follows
    // at about 0.4 s and "c" at about 0.6 s; the second check, at 0.45 s, lies between.
    rig.wait(0.25);
    EXPECT_EQ(flip.get<Sprite>().picture, "a");
    rig.wait(0.2);
    EXPECT_EQ(flip.get<Sprite>().picture, "b");

    Object& cover = scene().create({.size = {2, 4}});
    cover.add<Sprite>();
    cover.add<AutoResizeToScreen>({.isAspectRatio = true});
    rig.step();
    const Vec2 corner = camera().toWorld(screen().size() / 2.0f);
    // Half the size is {1, 2}, so the axes need corner.x and corner.y / 2. The larger covers both:
    // a corner of {5, 8} needs 5 and 4, and gets 5.
    EXPECT_NEAR(cover.scale().x, std::max(corner.x, corner.y / 2), 1e-3f);
    EXPECT_EQ(cover.scale().x, cover.scale().y);
}

} // namespace
} // namespace vantorel::donut
