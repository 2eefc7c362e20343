/*
 * Plays matches on a rig that simulates touches and time, and checks throwing, scoring, stage
 * ends, the turning of targets, sounds and difficulty waits. Some tests tap as a person would;
 * others write scores, hits or flags into the live match and call a single rule. The fixture
 * enters the match and waits until throwing is open, which the tapping tests depend on. Stage, the
 * game-over flag and the wait range are static, so tests reach them without an instance.
 */
#include <gtest/gtest.h>

#include "games/knifehit/game.h"
#include "games/knifehit/match.h"
#include "games/knifehit/menus.h"
#include "games/knifehit/services.h"
#include "games/knifehit/sounds.h"
#include "tools/rig/rig.h"

namespace vantorel::knifehit {
namespace {

/// In each side's half, away from the exit button and the scores.
constexpr Vec2 kRedHalf{0, -400};
constexpr Vec2 kBlueHalf{0, 400};

class KnifeHit : public testing::Test {
protected:
    // Dereferences the shared instance, so it may be called only while a match is on. Code that
    // runs on past the end of a match tests `instance` first.
    static GamePlayManager& match() { return *GamePlayManager::instance; }
    /// Into the match, to the moment throwing opens.
    void begin(Mode mode) {
        rig.enter(kGame, mode);
        // Throwing opens at 3.5 s, so 3.6 leaves a margin of 0.1 s.
        rig.wait(3.6);
    }
    // Gives the press and the release a frame of their own, so the game has dealt with both when
    // this returns and a second tap starts from a lifted finger.
    void tap(Vec2 at) {
        rig.touch(0, at);
        rig.step();
        rig.lift(0);
        rig.step();
    }
    /// Throws red's knife whenever it is ready, until `done`.
    bool throwRedUntil(const std::function<bool()>& done, double limit = 30) {
        // The throwing happens inside the condition that the rig keeps testing, so the condition
        // has a side effect on purpose.
        return rig.waitUntil(
            [&] {
                // Asked before the throw, so that a match that is already over gets no further
                // touch.
                if (done()) return true;
                if (GamePlayManager::instance && match().redReady()) {
                    rig.touch(0, kRedHalf);
                    rig.lift(0);
                }
                // A throw does not end the wait; `done` alone does, or the limit.
                return false;
            },
            limit);
    }

    Rig rig{kGame};
};

TEST_F(KnifeHit, EachHalfThrowsItsOwnKnifeOnceThrowingHasOpened) {
    rig.enter(kGame, Mode::Two);
    rig.wait(3.2);
    tap(kRedHalf);
    tap(kBlueHalf);
    EXPECT_EQ(match().TotalKnifeThrowed, 0) << "before 3.5 s";
    // 3.2 s and 0.4 s make at least 3.6 s, just past the opening at 3.5 s. The earlier taps must
    // leave both knives unthrown for the counts below to hold.
    rig.wait(0.4);
    // Both fingers at once, the top one first: neither blocks the other.
    rig.touch(1, kBlueHalf);
    rig.touch(0, kRedHalf);
    rig.step();
    rig.liftAll();
    EXPECT_TRUE(match().currentKnife->isFire);
    EXPECT_TRUE(match().currentKnife_blue->isFire);
    EXPECT_EQ(match().TotalKnifeThrowed, 2);
    EXPECT_EQ(match().BlueKnifeThrowed, 0) << "only the computer counts its own";
    rig.wait(0.5);
    rig.tapButton("Exit");
    EXPECT_TRUE(rig.atHub() || rig.waitUntil([&] { return rig.atHub(); }, 1));
}

TEST_F(KnifeHit, AgainstTheComputerTheTopHalfAndTheMiddleButtonThrowNothing) {
    begin(Mode::Hard);
    rig.wait(0.2);
    tap(kBlueHalf);
    rig.pressKey(Key::MiddleButton);
    // Both the knife's flag and the count of throws are checked, so a throw that changed just one
    // of them would still show.
    EXPECT_FALSE(match().currentKnife_blue->isFire);
    EXPECT_EQ(match().TotalKnifeThrowed, 0);
}

// Red throws as fast as it may; the computer, which throws only along a clear path, must still
// throw all its knives in every stage, and the match must end once. Between logs the person is
// told who took the last one.
TEST_F(KnifeHit, TheComputerThrowsAllItsKnivesAndTheMatchEndsOnce) {
    begin(Mode::Hard);
    std::size_t stages = 0;
    int stage = GameManager_Knife::Stage;
    std::vector<std::string> takers;
    ASSERT_TRUE(throwRedUntil(
        [&] {
            // The match may be gone before the flag is seen; without this test `match()` would
            // dereference an empty reference.
            if (!GamePlayManager::instance) return true;
            for (const std::string& text : rig.texts()) {
                // The notice stays up for many frames but is taken down once a stage. In the first
                // stage `stages` is 0, so the first sight of it is stored; `takers` then holds 1
                // and later frames are passed over until the stage number moves.
                if (text.ends_with("takes the log") && (takers.size() == stages))
                    takers.push_back(text);
            }
            if (GameManager_Knife::Stage != stage) {
                // A stage that ended twice between two looks would move the number by 2 and fail
                // here.
                EXPECT_EQ(GameManager_Knife::Stage, stage + 1) << "one stage end a stage";
                stage = GameManager_Knife::Stage;
                ++stages;
                EXPECT_EQ(takers.size(), stages) << "before the next log";
            }
            return GameManager_Knife::isGameOver;
        },
        200));
    EXPECT_FALSE(rig.shows(takers.back())) << "behind the result";
    // The stage number also moves when the last log is done, so this counts logs played: 3 after a
    // 3:0, otherwise 5. A count of 4 is wrong, since 3:1 plays on.
    EXPECT_TRUE(stages == 3 || stages == 5) << stages;
    EXPECT_EQ(rig.results().size(), 1U);
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 3));
    EXPECT_EQ(rig.ads(), 1);
    // The static reference outlives the play scene, so it must read as empty once its sound player
    // has gone with the match.
    EXPECT_FALSE(SoundManager_KnifeHit::instance);
}

TEST_F(KnifeHit, AStageGoesToMoreKnivesThenToTheQuickerSide) {
    struct Case {
        int red;
        int blue;
        float redTime;
        float blueTime;
        int redScore;
        int blueScore;
    };
    // The first two rows set the times against the hits: red wins 3:2 although it took 9 to blue's
    // 1. Times decide from the third row on, where hits are level, and equal times give nobody the
    // point.
    const Case cases[] = {{3, 2, 9, 1, 1, 0},
                          {2, 3, 1, 9, 0, 1},
                          {2, 2, 4, 5, 1, 0},
                          {2, 2, 5, 4, 0, 1},
                          {2, 2, 4, 4, 0, 0}};
    begin(Mode::Two);
    Circle& target = *match().currentCircle;
    const auto knife = match().currentKnife;
    for (const Case& c : cases) {
        // One knife fills both lists many times over, because the rule under test needs the number
        // of entries and not different knives.
        target.hitedKnife.assign(static_cast<std::size_t>(c.red), knife);
        target.hitedKnife_blue.assign(static_cast<std::size_t>(c.blue), knife);
        match().TimeTaken_Red = c.redTime;
        match().TimeTaken_Blue = c.blueTime;
        // Scoring adds to these totals and the match is shared by the rows, so each row has to
        // start from 0:0.
        match().Red_score = match().Blue_score = 0;
        match().Round_BasedScoringSystem();
        EXPECT_EQ(std::pair(match().Red_score, match().Blue_score),
                  std::pair(c.redScore, c.blueScore))
            << c.red << ":" << c.blue << " in " << c.redTime << ":" << c.blueTime;
    }
}

TEST_F(KnifeHit, ThreeNilEndsAfterThreeStagesThreeOneGoesOnAndALevelMatchIsADraw) {
    struct Case {
        int stage;
        int red;
        int blue;
        bool over;
        const char* result;
    };
    // At 3:1 after four stages blue can no longer catch up, yet the fifth is still played. At 2:2
    // after five, one stage went to nobody, and the match is a draw.
    const Case cases[] = {{3, 0, 3, true, "blue"},
                          {4, 3, 1, false, ""},
                          {5, 2, 2, true, "draw"},
                          {5, 3, 2, true, "red"}};
    for (const Case& c : cases) {
        begin(Mode::Two);
        GameManager_Knife::Stage = c.stage;
        match().Red_score = c.red;
        match().Blue_score = c.blue;
        match().NextLevel();
        EXPECT_EQ(GameManager_Knife::isGameOver, c.over)
            << c.stage << " " << c.red << ":" << c.blue;
        rig.step();
        const auto results = rig.results();
        if (c.over) {
            // Stops the test here if there is no result, since the next line reads the first one.
            ASSERT_EQ(results.size(), 1U);
            EXPECT_EQ(results[0], c.result);
            ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 3));
            rig.settle();
        } else {
            EXPECT_TRUE(results.empty());
            // An unfinished match does not leave by itself, so it is left by hand before the next
            // row enters a new one.
            rig.tapButton("Exit");
            rig.settle();
        }
    }
}

// Two knives landing after the last throw, in different frames, end the stage once.
TEST_F(KnifeHit, AStageEndsOnceHoweverManyKnivesLandAfterTheLastThrow) {
    begin(Mode::Two);
    match().checkWinningCondition = true;
    rig.step(3);
    // Raised again three frames later, while the first stage end is still under way; a second end
    // would take the stage to 3.
    match().checkWinningCondition = true;
    rig.wait(3);
    EXPECT_EQ(GameManager_Knife::Stage, 2);
    EXPECT_FALSE(match().stageEnding);
    rig.wait(1);
    // One child means that the old log has gone and that a single new one took its place.
    EXPECT_EQ(scene().find("Target")->childCount(), 1);
}

TEST_F(KnifeHit, AKnifeThatMeetsAStuckKnifeIsLostAndItsIconStaysMarked) {
    begin(Mode::Two);
    rig.wait(0.5);
    // The target holds still, so that the second knife goes where the first stuck.
    cancelTweens(match().currentCircle->object());
    const Ref<Knife_Properties_Red> first = match().currentKnife;
    EXPECT_FALSE(first->object().get<Collider>().running()) << "a waiting knife meets nothing";
    // Two knives at once: the second meets the first where it sticks.
    tap(kRedHalf);
    rig.wait(0.11);
    // If the first knife were still in flight, the second would have nothing to meet and the rest
    // would prove nothing.
    ASSERT_TRUE(first->isHitted);
    tap(kRedHalf);
    const Ref<Knife_Properties_Red> second = match().currentKnife;
    ASSERT_TRUE(rig.waitUntil([&] { return second->isHitted; }, 1));
    // `isHitted` is also set on a knife that bounces off, so the list of stuck knives is what
    // tells the two apart.
    EXPECT_EQ(match().currentCircle->hitedKnife.size(), 1U);
    const KnifeRow& row = *KnifeCounter::intance;
    EXPECT_EQ(row.iconList[1]->get<Sprite>().colour, row.FailedShotsColor);
    EXPECT_EQ(row.iconList[1]->get<Sprite>().picture, row.brokenPicture);
    // A tap before red is ready would throw nothing, and the icons below would not move on.
    ASSERT_TRUE(rig.waitUntil([&] { return match().redReady(); }, 2));
    tap(kRedHalf);
    // The third throw repaints the row: icon 2 is spent and icon 3 is next, counted from 0, while
    // the mark on icon 1 must survive.
    EXPECT_EQ(row.iconList[1]->get<Sprite>().colour, row.FailedShotsColor);
    EXPECT_EQ(row.iconList[2]->get<Sprite>().colour, row.deactiveColor);
    EXPECT_EQ(row.iconList[3]->get<Sprite>().colour, row.activeColor);
    EXPECT_TRUE(rig.waitUntil([&] { return !second; }, 1.2)) << "it fades and goes";
}

TEST_F(KnifeHit, ATargetPlaysItsStepsFromTheSecondAndAlwaysTurnsOn) {
    begin(Mode::Two);
    Object& spinning = scene().create({.size = {1, 1}});
    spinning.add<Collider>({.form = Form::circle(1)});
    // The index is raised before it is used, so the 30 degree step at index 1 plays first and the
    // 90 degree step at index 0 follows.
    const Circle& steps =
        spinning.add<Circle>({.RandomRotation = {{1, 90, ease::linear}, {1, 30, ease::linear}}});
    Object& still = scene().create({.size = {1, 1}});
    still.add<Collider>({.form = Form::circle(1)});
    // With no steps given, `onStart` must skip the turning, as the next index is taken modulo the
    // number of steps.
    still.add<Circle>();
    rig.wait(1.01);
    EXPECT_EQ(steps.currentRoationIndex, 0);
    // At 1.01 s the second step has added about 0.9 degrees to the 30, which the tolerance of 1
    // allows for. A second later the sum is near 30 + 90 = 120.
    EXPECT_NEAR(spinning.localAngle(), 30, 1);
    rig.wait(1);
    EXPECT_NEAR(spinning.localAngle(), 120, 1);
    EXPECT_EQ(still.localAngle(), 0);
}

// The stored switch silences the knives and the wood, but not the count-down.
TEST(KnifeHitSound, TheSwitchMutesTheGamesOwnSoundsOnly) {
    struct Ear : Speaker {
        std::vector<const vantorel::Sound*> heard;
        void play(VoiceId, const vantorel::Sound& sound, float, bool) override {
            heard.push_back(&sound);
        }
        // Sounds are told apart by address, not by content. That works because the sound constants
        // are `inline`, which gives each a single object shared by the game's code and this test.
        int count(const vantorel::Sound& sound) const {
            return static_cast<int>(std::count(heard.begin(), heard.end(), &sound));
        }
    };
    for (const bool on : {true, false}) {
        // Declared before the rig, so that it is destroyed after it and the rig never holds a dead
        // speaker.
        Ear ear;
        Rig rig{kGame, {.speaker = &ear}};
        GameManager_Knife::setSound(on);
        rig.enter(kGame, Mode::Two);
        rig.wait(3.6);
        rig.touch(0, kRedHalf);
        rig.step();
        rig.lift(0);
        // Long enough for the knife to reach the log, so the wood has had its chance to sound.
        rig.wait(0.3);
        EXPECT_EQ(ear.count(kThrowSound), on ? 1 : 0) << on;
        EXPECT_EQ(ear.count(kWoodSound), on ? 1 : 0) << on;
        EXPECT_EQ(ear.count(sounds::kBeep), 3) << on;
        EXPECT_EQ(ear.count(sounds::kWhistle), 1) << on;
    }
}

TEST(KnifeHitLevels, EachLevelSetsItsWaitAndTheDefaultIsTheMiddleOne) {
    struct Case {
        float value;
        float min;
        float max;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{1, 0.6f, 0.8f}, Case{2, 0.2f, 0.2f}}) {
        DifficultyModes_Knife::SetModes(c.value);
        EXPECT_EQ(std::pair(DifficultyModes_Knife::minWaitTime, DifficultyModes_Knife::maxWaitTime),
                  std::pair(c.min, c.max))
            << c.value;
    }
    // Clears the static range that the loop left at 0.2, so the values checked below must come
    // from opening the menu.
    DifficultyModes_Knife::minWaitTime = DifficultyModes_Knife::maxWaitTime = 0;
    Rig rig{kGame};
    rig.open(kGame);
    rig.tapButton("Play the computer");
    rig.tapButton("Play");
    rig.step();
    EXPECT_EQ(DifficultyModes_Knife::minWaitTime, 0.6f);
    EXPECT_EQ(DifficultyModes_Knife::maxWaitTime, 0.8f);
}

} // namespace
} // namespace vantorel::knifehit
