/*
 * Builds the kit's pieces in a running rig and checks what a player would see of them. A test
 * makes a piece, steps frames so that starts, layout and tweens take effect, then reads angles,
 * scales, bounds or what can be reached. The seats, the screen's orientation and its shown size
 * are shared by whatever is built next, so a test that changes them puts them back at its end. The
 * last test draws many pieces together and can keep the picture.
 */
#include "shell/tests/fixture.h"
#include "shell/ui/animations.h"
#include "shell/ui/links.h"

namespace vantorel {
namespace {

using Kit = ShellTest;

TEST_F(Kit, TheCountdownTakesTwoAndAHalfSecondsAndThenShowsTheBanner) {
    rig->enter(kPlainGame, Mode::Two);
    // The count ends at 2.5 s, so the checks stand 0.05 s to either side of it. By the first one
    // four vibrations have come, so the "go" is felt while `GameStart` is still false; the banner
    // waits for the end of the count.
    rig->wait(2.45);
    EXPECT_FALSE(Timer_Counter::instance->GameStart || rig->shows("Advertisement"));
    EXPECT_EQ(rig->device.vibrations, (std::vector{5, 5, 5, 7}));
    rig->wait(0.1);
    EXPECT_TRUE(Timer_Counter::instance->GameStart && rig->shows("Advertisement"));

    // The tagged sound player is set to outlive scene loads, so leaving the match has to destroy
    // it explicitly; the `Ref` turns false once the object is gone.
    const Ref<Object> soundPlayer = scene().create({.tag = kMatchSoundPlayerTag});
    soundPlayer->keepAcrossLoads();
    rig->tapButton("Exit");
    EXPECT_FALSE(soundPlayer);
}

// A game whose play opens at a time of its own says go at that moment, not before.
TEST_F(Kit, ACountdownCanSayGoWhenPlayOpens) {
    const Ref<Sprite> number = kit::countdownWithGoAt(3.2).CountdownTimerText;
    rig->wait(3.15);
    EXPECT_NE(number->picture, "shell/go");
    rig->wait(0.1);
    EXPECT_EQ(number->picture, "shell/go");
}

TEST_F(Kit, EachNumberOfTheCountdownShiversAsItLands) {
    rig->enter(kPlainGame, Mode::Two);
    const Object& number = Timer_Counter::instance->CountdownTimerText->object();
    std::vector<float> scales;
    for (int frame = 0; frame < 30; ++frame, rig->step()) scales.push_back(number.scale().x);
    int turns = 0;
    // A turn is a change of sign between two neighbouring steps of scale, which takes three
    // samples, hence the start at 2. Scales of 1, 1.2 and 1.1 give steps of 0.2 and -0.1, whose
    // product is below zero: one turn. Four turns tell a shiver from a single swell, which turns
    // once.
    for (std::size_t i = 2; i < scales.size(); ++i) {
        turns += (scales[i] - scales[i - 1]) * (scales[i - 1] - scales[i - 2]) < 0;
    }
    EXPECT_GE(turns, 4);
}

TEST_F(Kit, TheLevelScreenSnapsShowsItsLevelAndForgetsItWhenHidden) {
    scene().define("Easy first", [](Scene&) {
        kit::menuWithLevels({.name = "chess"}, {.back = BackToHome::HomeNoAds}, {},
                            kit::Level::Easy);
    });
    for (const auto& [start, name] :
         {std::pair{kit::Level::Normal, "Normal"}, std::pair{kit::Level::Easy, "Easy"}}) {
        if (start == kit::Level::Normal) {
            rig->open(kPlainGame);
        } else {
            scene().load("Easy first");
            rig->step();
        }
        rig->tapButton("Play the computer");
        const Slider& slider = scene().get<Slider>();
        const auto startValue = static_cast<float>(start);
        EXPECT_EQ(slider.value(), startValue) << name;
        EXPECT_TRUE(rig->shows(name)) << "at once";

        const Affine track = toScreen(slider.object());
        // Lets go at 1.6, between two stops, from which the slider goes to the nearest, 2, in both
        // runs; the wait gives it time to get there.
        rig->drag(track(slider.placeOf(startValue)), track(slider.placeOf(1.6f)));
        rig->wait(0.5);
        EXPECT_EQ(slider.value(), 2);
        EXPECT_TRUE(rig->shows("Hard") && !rig->shows(name));
        rig->tapButton("Back");
        rig->tapButton("Play the computer");
        rig->wait(0.5);
        EXPECT_EQ(slider.value(), startValue);
        EXPECT_TRUE(rig->shows(name) && !rig->shows("Hard"));
        scene().load(kHub);
        rig->step();
    }
}

TEST_F(Kit, ATurnBannerCanBeOfAnyColour) {
    const Object& banner = kit::turnBanner(addCanvas(), kGreen, {}, 90, "Green's turn");
    EXPECT_EQ(banner.childAt(0).get<Shape>().colour, kGreen);
    EXPECT_NEAR(banner.angle(), 90, 0.01f);
}

TEST_F(Kit, AScoreBadgeSwellsAtEachPointAndSettlesAtItsOwnSize) {
    Label& score = kit::scoreBadge(addCanvas(), Side::Red, {});
    const Object& badge = *score.object().parent();
    kit::showScore(score, 1, {.amount = Vec2{0.4f}, .seconds = 0.5});
    rig->wait(0.1);
    // Cuts the first swell short at 0.1 s of its 0.5, while the badge is away from its own size. A
    // swell that took the size of that moment for the badge's own would miss the final scale of 1.
    kit::showScore(score, 2);
    float largest = 0;
    for (int frame = 0; frame < 10; ++frame, rig->step())
        largest = std::max(largest, badge.scale().x);
    EXPECT_EQ(score.text, "2");
    EXPECT_GT(largest, 1.1f);
    rig->wait(0.6);
    EXPECT_FLOAT_EQ(badge.scale().x, 1);

    Label& alone = scene().add<Label>();
    kit::showScore(alone, -3);
    rig->step();
    EXPECT_EQ(alone.text, "-3");
    EXPECT_NE(alone.object().scale().x, 1);
}

TEST_F(Kit, AResultPanelBuiltOnACanvasCoversItsSiblingsAndGoesWithIt) {
    Object& holder = addCanvas("Holder");
    kit::exitButton(holder, {}, {});
    const Ref<Object> within = kit::resultPanel({.text = "BLUE WIN", .within = &holder}).panel;
    rig->step();
    // The panel is built inactive, so it takes no touches yet and the exit can be reached. Once
    // active it covers the exit, though that is its sibling on the same canvas.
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
    // Red reads at 0 and blue at 180, and sitting at the ends of the screen takes a quarter off
    // both: -90 at the left and 90 at the right.
    EXPECT_EQ(cards, (std::vector<std::pair<float, float>>{{-390, -90}, {390, 90}}));
    screen().orientation = Orientation::Portrait;
}

// Against the computer one person reads everything, the computer's side's too.
TEST_F(Kit, WhatBelongsToAnEmptySeatFacesThePerson) {
    // Shows the panel and gives the angle of the card behind each label, then destroys the panel
    // so that it does not lie over the next one. The absolute value makes -180 and 180 equal, as
    // they are the same turn.
    const auto cardAngles = [this](const kit::ResultPanel& result) {
        result.panel.setActive(true);
        rig->step();
        std::vector<float> angles;
        for (const Label* label : result.panel.findBelow<Label>())
            angles.push_back(std::abs(std::round(label->object().parent()->angle())));
        destroy(result.panel);
        return angles;
    };
    const auto angleOf = [](const Object& object) { return std::abs(std::round(object.angle())); };
    Object& canvas = addCanvas();
    for (const bool computer : {false, true}) {
        // The seats are set before the pieces are built. With a person at each end, blue's things
        // stand at 180 and there are two result cards; against the computer they stand at 0 and
        // one card is left.
        kit::seat({.blue = !computer});
        const float blueReads = computer ? 0 : 180;
        EXPECT_EQ(angleOf(*kit::scoreBadge(canvas, Side::Blue, {}).object().parent()), blueReads);
        EXPECT_EQ(angleOf(kit::turnBanner(canvas, Side::Blue, {})), blueReads);
        EXPECT_EQ(kit::readingAngleAtEnds(Side::Blue), blueReads - 90);
        EXPECT_EQ(angleOf(*kit::scoreBadge(canvas, Side::Red, {}).object().parent()), 0);
        EXPECT_EQ(cardAngles(kit::winPanel(Side::Blue)),
                  computer ? std::vector<float>{0} : (std::vector<float>{0, 180}));
    }
    // The countdown: one number facing the person, or one in each half facing its reader, or side
    // by side across the middle, each to its reader's right.
    struct Count {
        kit::Seats seats;
        std::vector<std::pair<Vec2, float>> numbers;
        bool acrossMiddle = false;
    };
    // Positions are measured from the middle of a 1080 by 1920 screen. Two readers in portrait
    // have their numbers 0.21 * 1920 = 403.2 below and above it; at the left and right ends they
    // stand 226.8 to each side, and across the middle 216, red's on the right and blue's, upside
    // down, on the left. A lone reader has one number in the middle, even when `acrossMiddle` is
    // asked for.
    const std::vector<Count> counts{
        {{.blue = false}, {{{0, 0}, 0}}},
        {{.red = false}, {{{0, 0}, 180}}},
        {{}, {{{0, -0.21f * 1920}, 0}, {{0, 0.21f * 1920}, 180}}},
        {{.atLeftAndRight = true}, {{{-0.21f * 1080, 0}, -90}, {{0.21f * 1080, 0}, 90}}},
        {{}, {{{0.2f * 1080, 0}, 0}, {{-0.2f * 1080, 0}, 180}}, true},
        {{.blue = false}, {{{0, 0}, 0}}, true},
    };
    for (const Count& count : counts) {
        kit::seat(count.seats);
        const Timer_Counter& counter = kit::countdown({.acrossMiddle = count.acrossMiddle});
        std::vector<std::pair<Vec2, float>> numbers;
        for (const Sprite* number : counter.TimerCanvas->findBelow<Sprite>()) {
            const float angle = std::round(number->object().angle());
            numbers.emplace_back(number->object().localPosition(), angle == -180 ? 180 : angle);
        }
        EXPECT_EQ(numbers, count.numbers);
        destroy(counter.object());
    }
    kit::seat({.red = false});
    EXPECT_EQ(cardAngles(kit::drawPanel()), std::vector<float>{180});
    // A result built before the match is seated shows the cards of the seats taken by then.
    kit::seat({});
    const kit::ResultPanel early = kit::drawPanel();
    kit::seat({.blue = false});
    EXPECT_EQ(cardAngles(early), std::vector<float>{0});
    kit::seat({});
}

// In a wide window a veil that ends at the screen's edge leaves the bars bright beside it, whether
// its canvas keeps to the screen or not; so does a result panel built within a canvas.
TEST_F(Kit, AVeilDimsTheWholeWindowWhateverItsCanvas) {
    // The first window is wider than the screen's shape and leaves bars at the sides; the second
    // is taller and leaves them above and below.
    for (const Vec2 shown : {Vec2{3000, 1920}, Vec2{1080, 2600}}) {
        screen().shown = shown;
        for (const bool overBars : {false, true}) {
            Object& canvas = addCanvas("Dialog", {.overBars = overBars});
            Object& veil = kit::dialog(canvas, "Title", {800, 600}, {0, -50});
            Object& result = kit::resultPanel({.text = "DRAW", .within = &canvas}).panel;
            result.setActive(true);
            rig->step();
            const Rect window = screen().window();
            for (Object* cover : {&veil, &result}) {
                EXPECT_TRUE(cover->bounds().contains(window.min) &&
                            cover->bounds().contains(window.max))
                    << overBars << cover->name;
                // Bounds tell how far the cover is laid out, not how much of it shows. The point
                // tested below, 1 in from the window's corner, lies in the bars, so a cover cut
                // off at the screen's edge fails there.
                const std::vector<Seen> all = everythingSeen();
                const auto seen = std::ranges::find(all, cover, &Seen::object);
                ASSERT_NE(seen, all.end());
                EXPECT_TRUE(seen->covers(window.min + 1.0f)) << overBars << cover->name;
            }
            // Stretching the veil over the window must not carry the card along: it stays 50 below
            // the middle, where it was asked for.
            EXPECT_EQ(screenPoint(veil.childAt(0)).y, -50);
            destroy(canvas);
            rig->step();
        }
    }
    screen().shown = {};
}

TEST_F(Kit, ASingletonThatIsReadBeforeItsCreationSurvives) {
    struct Only : Singleton<Only> {};
    Ref<Only> first;
    Ref<Only> second;
    // `Instance()` is read while the holder is still being built. It must settle on the first one
    // made, and the step must then remove the second rather than the one already handed out.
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
    // The step runs `onStart`, where the opener finds the panel's animator; a toggle before it
    // would do nothing. `lost` has no panel, so its toggle must pass without effect.
    rig->step();
    opener.ToggleObject(false);
    lost.ToggleObject(true);
    rig->wait(1);
    EXPECT_FALSE(panel.active());
    // Growing takes 0.5 s and the pause another 0.5, so at 1 s the pulse is still at full size;
    // shrinking takes 0.5 s more and ends at 1.5 s.
    EXPECT_FLOAT_EQ(pulsing.scale().x, 1.1f);
    // The first turn ends at 1 s, and the next would start after a pause of 0.5. Destroying the
    // component in that pause cancels it, so 1.5 s later the object still stands at 90 and not at
    // 180.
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
    // The link gives its words, not its target. The task comes last because the button first dips
    // and returns, 0.02 s each way, which the wait of 0.06 s covers.
    EXPECT_EQ(heard, (std::vector<std::string>{"the rules", "click", "task"}));
}

/// Every kind of drawable and control on one screen. Set VANTOREL_GALLERY to a file name to keep
/// the picture and look at it.
TEST_F(Kit, EveryKindOfPieceDrawsOnOneScreen) {
    scene().define("Gallery", [](Scene& scene) {
        kit::backdrop(kGreen);
        scene.create({.at = {-3, 6}, .size = {2, 2}}).add<Sprite>({.picture = "shell/star"});
        scene.create({.at = {0, 6}, .size = {2, 2}})
            .add<Sprite>({.picture = "shell/star", .colour = kBlue});
        scene.create({.at = {3, 6}, .size = {2, 2}})
            .add<Sprite>({.picture = "shell/trophy", .filled = 0.6f, .fill = Fill::Upwards});
        scene.create({.at = {-3, 3}, .size = {2.4f, 1.4f}})
            .add<Shape>({.colour = kSun, .radius = 0.3f, .outline = 0.08f, .shadow = {0, -0.1f}});
        scene.create({.at = {0, 3}})
            .add<Line>({.points = {{-1, -0.5f}, {0, 0.5f}, {1, -0.5f}},
                        .width = 0.15f,
                        .colour = kRed,
                        .endColour = kBlue});
        scene.create({.at = {3, 3}})
            .add<Line>({.points = {{-1, 0}, {1, 0}}, .width = 0.1f, .dash = 0.2f, .gap = 0.1f});
        Object& comet = scene.create({.at = {-3, 0}, .size = {0.5f, 0.5f}});
        comet.add<Sprite>({.picture = "shell/dot"});
        comet.add<Trail>({.seconds = 0.6, .width = 0.4f, .colour = kSun});
        moveTo(comet, {-1, 0.5f}, 0.5);
        scene.create({.at = {3, 0}})
            .add<Particles>({.picture = "shell/confetti",
                             .colours = {kRed, kBlue, kSun},
                             .burst = 40,
                             .seconds = 2,
                             .speed = 2,
                             .size = 0.3f});

        Object& canvas = addCanvas();
        kit::text(canvas, "A label that wraps onto a second line",
                  {.at = {-260, -150}, .size = 40, .width = 440, .wrap = true});
        canvas.child({.at = {260, -150}, .size = {440, 80}})
            .add<Label>({.text = "Plain and [linked](here) words", .size = 40, .links = true});
        kit::button(canvas, "Button", {}, {.at = {-260, -330}, .size = {440, 150}});
        kit::countBadge(canvas.child({.at = {-420, 150}}), 120).text = "3";
        kit::slider(canvas, {.at = {260, -330}, .width = 420}).setValue(0.7f);
        auto& group = canvas.add<Toggle::Group>();
        for (const float x : {-400.0f, -260.0f}) {
            Object& box = canvas.child({.name = "Toggle", .at = {x, -520}, .size = {120, 120}});
            box.add<Shape>({.colour = kCream, .radius = 24, .outline = kit::kOutline});
            box.add<Toggle>(x < -300, &group);
        }
        Object& field = canvas.child({.at = {200, -520}, .size = {520, 120}});
        field.add<Shape>({.colour = kWhite, .radius = 24, .outline = kit::kOutline});
        field.add<TextField>({.label = field.child({.size = {480, 100}}).add<Label>(),
                              .text = "1234",
                              .masked = true});
        Object& window = canvas.child({.at = {-260, -720}, .size = {440, 220}});
        window.add<Mask>();
        window.add<Shape>({.colour = kCream, .radius = 24});
        Object& bar = canvas.child({.at = {-20, -720}, .size = {24, 220}});
        bar.add<Shape>({.colour = kInk.withAlpha(0.2f), .radius = 12});
        Object& thumb = bar.child({.size = {24, 80}});
        thumb.add<Shape>({.colour = kInk, .radius = 12});
        // The content is 600 tall in a window of 220, so it has to scroll. "Row 1", 250 above the
        // content's middle, is in the window only if the view starts at the top.
        Object& content = window.child({.size = {400, 600}});
        for (int row = 0; row < 6; ++row) {
            kit::text(content, fmt::format("Row {}", row + 1), {.at = {0, 250 - 100.0f * row}});
        }
        window.add<ScrollView>(content, bar.add<ScrollBar>(thumb));
        kit::stick(canvas, Side::Red, {260, -740});
        canvas.child({.at = {0, 820}, .size = {300, 100}}).add<PointerEvents>();
    });
    scene().load("Gallery");
    rig->wait(0.3);
    EXPECT_TRUE(engine().faults().empty());
    EXPECT_TRUE(rig->shows("Row 1") && rig->shows("Button") && rig->shows("3"));
    if (const char* keep = std::getenv("VANTOREL_GALLERY")) rig->screenshot(keep);
}

} // namespace
} // namespace vantorel
