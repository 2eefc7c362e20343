#include "shell/tests/fixture.h"
#include "shell/ui/animations.h"
#include "shell/ui/links.h"

namespace vantorel {
namespace {

using Kit = ShellTest;

TEST_F(Kit, TheCountdownTakesTwoAndAHalfSecondsAndThenShowsTheBanner) {
    rig->enter(kPlainGame, Mode::Two);
    rig->wait(2.45);
    EXPECT_FALSE(Timer_Counter::instance->GameStart || rig->shows("Advertisement"));
    EXPECT_EQ(rig->device.vibrations, (std::vector{5, 5, 5, 7}));
    rig->wait(0.1);
    EXPECT_TRUE(Timer_Counter::instance->GameStart && rig->shows("Advertisement"));

    const Ref<Object> soundPlayer = scene().create({.tag = kMatchSoundPlayerTag});
    soundPlayer->keepAcrossLoads();
    rig->tapButton("Exit");
    EXPECT_FALSE(soundPlayer);
}

TEST_F(Kit, EachNumberOfTheCountdownShiversAsItLands) {
    rig->enter(kPlainGame, Mode::Two);
    const Object& number = Timer_Counter::instance->CountdownTimerText->object();
    std::vector<float> scales;
    for (int frame = 0; frame < 30; ++frame, rig->step()) scales.push_back(number.scale().x);
    int turns = 0;
    for (std::size_t i = 2; i < scales.size(); ++i) {
        turns += (scales[i] - scales[i - 1]) * (scales[i - 1] - scales[i - 2]) < 0;
    }
    EXPECT_GE(turns, 4);
}

TEST_F(Kit, TheLevelScreenSnapsShowsItsLevelAndForgetsItWhenHidden) {
    rig->open(kPlainGame);
    rig->tapButton("Play the computer");
    const Slider& slider = scene().get<Slider>();
    const Affine track = toScreen(slider.object());
    rig->drag(track(slider.placeOf(1)), track(slider.placeOf(1.6f)));
    rig->wait(0.5);
    EXPECT_EQ(slider.value(), 2);
    EXPECT_TRUE(rig->shows("Hard") && !rig->shows("Normal"));
    rig->tapButton("Back");
    rig->tapButton("Play the computer");
    rig->wait(0.5);
    EXPECT_EQ(slider.value(), 1);
    EXPECT_TRUE(rig->shows("Normal"));
}

TEST_F(Kit, ATurnBannerCanBeOfAnyColour) {
    const Object& banner = kit::turnBanner(addCanvas(), kGreen, {}, 90, "Green's turn");
    EXPECT_EQ(banner.childAt(0).get<Shape>().colour, kGreen);
    EXPECT_NEAR(banner.angle(), 90, 0.01f);
}

TEST_F(Kit, AResultPanelBuiltOnACanvasCoversItsSiblingsAndGoesWithIt) {
    Object& holder = addCanvas("Holder");
    kit::exitButton(holder, {}, {});
    const Ref<Object> within = kit::resultPanel({.text = "BLUE WIN", .within = &holder}).panel;
    rig->step();
    EXPECT_TRUE(rig->reachable("Exit"));
    within->setActive(true);
    rig->step();
    EXPECT_FALSE(rig->reachable("Exit"));
    EXPECT_EQ(rig->results(), std::vector<std::string>{"blue"});
    destroy(holder);
    rig->step();
    EXPECT_FALSE(within);
}

TEST_F(Kit, ALandscapeResultCanFaceSidesAtTheEndsOfTheScreen) {
    screen().orientation = Orientation::Landscape;
    const kit::ResultPanel result = kit::resultPanel({.text = "DRAW", .sidesAtEnds = true});
    result.panel.setActive(true);
    rig->step();
    std::vector<std::pair<float, float>> cards;
    for (const Label* label : result.panel.findBelow<Label>()) {
        const Object& card = *label->object().parent();
        EXPECT_LE(card.bounds().size().y, screen().size().y);
        cards.emplace_back(std::round(screenPoint(card).x), std::round(card.angle()));
    }
    EXPECT_EQ(cards, (std::vector<std::pair<float, float>>{{-390, -90}, {390, 90}}));
    screen().orientation = Orientation::Portrait;
}

TEST_F(Kit, ASingletonThatIsReadBeforeItsCreationSurvives) {
    struct Only : Singleton<Only> {};
    Ref<Only> first;
    Ref<Only> second;
    scene().spawn([&](Object& holder) {
        first = holder.child().add<Only>();
        second = holder.child().add<Only>();
        EXPECT_EQ(first, &Only::Instance());
    });
    rig->step();
    EXPECT_TRUE(first && !second);
}

TEST_F(Kit, InterfaceAnimationsKeepTheirTimes) {
    Object& pulsing = scene().add<PulseAnimation>().object();
    auto& turning = scene().add<RotateAnimation>({.rotateAngle = 90});
    Object& turned = turning.object();
    Object& panel = scene().add<GameObjectAnimator>().object();
    auto& opener = scene().add<HandleGameObjectAnimatorButton>(panel);
    auto& lost = scene().add<HandleGameObjectAnimatorButton>(nullptr);
    rig->step();
    opener.ToggleObject(false);
    lost.ToggleObject(true);
    rig->wait(1);
    EXPECT_FALSE(panel.active());
    EXPECT_FLOAT_EQ(pulsing.scale().x, 1.1f);
    destroy(turning);
    rig->wait(0.5);
    EXPECT_FLOAT_EQ(pulsing.scale().x, 1);
    rig->wait(1);
    EXPECT_NEAR(turned.angle(), 90, 1e-3);
}

TEST_F(Kit, TapsReachTasksListenersAndPlainLinks) {
    std::vector<std::string> heard;
    Object& button = addCanvas("Front", {.order = 5}).child({.size = {400, 200}});
    button.add<Button>();
    button.add<Label>({.text = "[the rules](rules)", .links = true});
    button.add<OptionPopUp>();
    button.add<HandleButtonAnimationTask>().onTaskComplete.connect(
        button, [&] { heard.emplace_back("task"); });
    EventTriggerListener::Get(button).onClick.connect(
        button, [&](Object&) { heard.emplace_back("click"); });
    OptionPopUp::ClickedOnLink.connect(button,
                                       [&](const std::string& words) { heard.push_back(words); });
    rig->tap(button);
    rig->wait(0.06);
    EXPECT_EQ(heard, (std::vector<std::string>{"the rules", "click", "task"}));
}

} // namespace
} // namespace vantorel
