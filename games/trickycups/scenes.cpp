#include "games/trickycups/game.h"
#include "games/trickycups/menus.h"
#include "games/trickycups/result.h"
#include "games/trickycups/round_splash.h"
#include "games/trickycups/sounds.h"

namespace vantorel::trickycups {
namespace {

/// A unit is 100 pixels of the turned screen, which is 19.2 units wide.
constexpr float kCameraSize = 5.4f;
constexpr float kPixelsPerUnit = 100;
constexpr int kSlotWidth = 3;
constexpr int kFirstCups = 3;
/// The row grows twice in a match.
constexpr int kMostCups = kFirstCups + 2;
constexpr int kSwaps = 6;
constexpr float kAnswerSeconds = 5;

/// A cup's radius is 0.8 units: wide enough to hide the coin beside its middle.
constexpr Vec2 kCupSize{1.6f, 1.6f};
/// How far above and below its slot a cup passes another in a swap.
constexpr float kRouteReach = 1.3f;
constexpr Vec2 kCoinSize{0.5f, 0.5f};
constexpr double kCoinPopSeconds = 0.3;
/// The cups come in from the left and leave to the right.
constexpr Vec2 kCupsComeFrom{-12, 0};
constexpr Vec3 kCupsLeaveTo{12, 0, 0};
constexpr Vec2 kCoinAppears{0, 1.9f};
constexpr Vec2 kTableSize{17.6f, 4.3f};

// On the screen, in pixels.
constexpr float kRowY = 310;
/// The rows wait this far beyond their places, off the screen, until the buttons slide in.
constexpr float kRowSlide = 1080 / 2.25f;
constexpr Vec2 kButtonSize{220, 150};
constexpr Vec2 kMatSize{1560, 164};
constexpr float kEdgeX = 880;

void buildMenu(Scene& scene) {
    scene.add<Gamemanager1_TrickyCups>(
        {.NumberofCoconuts = kFirstCups, .startingPosition = -(kFirstCups - 1) / 2.0f});
    auto& menu = scene.add<MainMenu_TrickyCups>();
    menu.ModeSlect = kit::menuWithLevels(kGame,
                                         {.howToPlay = "Follow the coin. Pick its cup. First to 4.",
                                          .twoPlayers = MainMenu_TrickyCups::Button_Playermode,
                                          .back = MainMenu_TrickyCups::BactoGameSelection},
                                         menu.handler(&MainMenu_TrickyCups::Button_Computermode))
                         .slider;
}

void buildCup(Object& cup) {
    // The marks come first: the board takes them by their places among the children.
    cup.child({.name = "Above", .at = {0, kRouteReach}});
    cup.child({.name = "Below", .at = {0, -kRouteReach}});
    cup.child({.name = "Middle"});
    cup.setSize(kCupSize);
    cup.order = 1;
    cup.add<Sprite>({.picture = "trickycups/cup"});
    cup.add<Cup>({.Slidingsound = cup.add<AudioSource>({.clip = &kSlideSound})});
}

/// Springs out of nowhere when it is made.
class PopIn : public Component {
public:
    void onStart() override {
        object().setScale(0.1f);
        scaleTo(object(), 1, kCoinPopSeconds).ease(ease::outBack);
    }
};

void buildCoin(Object& coin) {
    coin.setSize(kCoinSize);
    // Behind the cup that it is under, and behind its neighbours as it passes them.
    coin.order = -1;
    coin.add<Sprite>({.picture = "trickycups/coin"});
    coin.add<AudioSource>();
    coin.add<PopIn>();
}

/// Whether blue is the computer, whose picks and score are there for red to read.
bool blueIsComputer() {
    const Ref<Gamemanager1_TrickyCups>& match = Gamemanager1_TrickyCups::gamemanager1;
    return match && match->isVsBOT;
}

/// A button for one cup, turned to face its player, with its end mark as its first child.
Template answerButton(Side side) {
    return [side](Object& button) {
        button.setSize(kButtonSize);
        button.setLocalAngle(kit::readingAngle(side));
        button.add<Shape>({.colour = kCream,
                           .radius = 44,
                           .outline = kit::kOutline,
                           .shadow = {0, -12},
                           .shadowColour = kInk});
        button.child({.name = "Mark", .size = {118, 118}, .order = 2, .active = false})
            .add<Sprite>({.picture = "trickycups/cross"});
        button.child({.at = {-58, 44}, .size = {70, 12}})
            .add<Shape>({.colour = kWhite.withAlpha(0.6f), .radius = kRound});
        button.child({.size = {96, 96}})
            .add<Sprite>({.picture = painted("trickycups/cup_glyph", kGreen)});
        kit::makePressable(button, [] {}).interactable = false;
        button.add<AnswerButton>({.GoDown = side == Side::Red});
    };
}

/// Where a player's buttons are made, off the screen at that player's end.
Object& addRow(Object& hud, Side side) {
    hud.child({.name = "Mat", .at = {0, kRowY * endOf(side)}, .size = kMatSize})
        .add<Shape>({.colour = colourOf(side).lighter(0.3f),
                     .radius = kRound,
                     .outline = kit::kOutline,
                     .outlineColour = colourOf(side).darker(0.25f)});
    Object& row = hud.child({.name = side == Side::Red ? "Red row" : "Blue row",
                             .at = {0, (kRowY + kRowSlide) * endOf(side)}});
    row.add<Layout>({.flow = Flow::Row, .pitch = {kSlotWidth * kPixelsPerUnit, 0}});
    return row;
}

void addTable(Scene& scene) {
    Object& table = scene.create({.name = "Table", .size = kTableSize, .order = -5});
    table.add<Shape>({.colour = rgb(0xF2B880),
                      .radius = 0.9f,
                      .outline = 0.08f,
                      .shadow = {0, -0.16f},
                      .shadowColour = kInk.withAlpha(0.25f)});
    table.child({.size = kTableSize - Vec2{0.5f, 0.5f}})
        .add<Shape>({.colour = rgb(0xFFD9A8), .radius = 0.7f});
    table.child({.at = {-7.6f, 1.5f}, .size = {1.4f, 0.16f}})
        .add<Shape>({.colour = kWhite.withAlpha(0.55f), .radius = kRound});
}

/// The answer time, on a clock face that shows only while it runs.
Label& addClock(Object& hud) {
    Label& time = kit::text(hud, "", {.at = {kEdgeX, 0}, .size = 76, .width = 100});
    time.object().name = "Clock";
    time.object()
        .child({.at = {0, -4}, .size = {124, 124}, .order = -1})
        .add<Shape>({.colour = kSun,
                     .radius = kRound,
                     .outline = kit::kOutline,
                     .shadow = {0, -10},
                     .shadowColour = kInk});
    time.object().setActive(false);
    return time;
}

void buildMatch(Scene& scene) {
    kit::seat({.blue = !blueIsComputer()});
    kit::backdrop(kGame.colour, kCameraSize);
    addTable(scene);
    // Every round has the countdown, for the start gate to read; only the first shows it.
    Object& countdown = kit::countdown().object();
    scene.add<StartingCountDownTime_TrickyCups>();

    Object& board = scene.create({.name = "Board"});
    Object& hud = addCanvas();
    auto& cups = board.add<Board_TrickyCups>(
        {.coconutPrefab = buildCup,
         .offset = kSlotWidth,
         .NumberOfTimesShuffle = kSwaps,
         .ChoiceButtonPrefabPlayer1 = answerButton(Side::Red),
         .ChoiceButtonPrefabPlayer2 = answerButton(Side::Blue),
         .Player1 = addRow(hud, Side::Red),
         .Player2 = addRow(hud, Side::Blue),
         .coinSpawnPrefab = buildCoin,
         .coinspawnPosition = board.child({.name = "CoinAppears", .at = kCoinAppears}),
         .StartingTimeCounter = countdown,
         .RouteUp = board.child({.name = "RouteUp"}),
         .RouteDown = board.child({.name = "RouteDown"}),
         .Center = board.child({.name = "Center"}),
         .tempPostion = std::vector<Vec3>(kMostCups),
         .SpawnCoconotPositon = kCupsComeFrom});
    board.add<AudioSource>();

    Object& winSound = scene.create({.name = "WinSound"});
    winSound.add<AudioSource>({.clip = &sounds::kWin, .playOnEnable = true}).setEnabled(false);
    board.add<FinalResult_TrickyCups>(
        {.Timer = kAnswerSeconds,
         .Timertext = addClock(hud),
         .Player1Score = kit::scoreBadge(hud, Side::Red, {kEdgeX, -kRowY}),
         .Player2Score = kit::scoreBadge(hud, Side::Blue, {kEdgeX, kRowY}),
         .RedWin = kit::winPanel(Side::Red, false).panel,
         .BlueWin = kit::winPanel(Side::Blue, false).panel,
         .TaskComleted = winSound.get<AudioSource>(),
         .EndCoconotPoint = kCupsLeaveTo});
    // Beside red's row, off the table, where the cups come in from the left.
    kit::exitButton(hud, {-kEdgeX, -kRowY}, cups.handler(&Board_TrickyCups::Exit));
}

/// Between two rounds.
void buildRound(Scene& scene) {
    kit::seat({.blue = !blueIsComputer()});
    kit::backdrop(kGame.colour, kCameraSize);
    Object& hud = addCanvas();
    const Ref<Gamemanager1_TrickyCups>& match = Gamemanager1_TrickyCups::gamemanager1;
    // Above the cups for one person; with two, each reads it on their own side, facing them.
    const bool both = kit::personAt(Side::Blue);
    for (const Side reader : {Side::Red, Side::Blue}) {
        if (!kit::personAt(reader)) continue;
        const float reach = both ? 370 * endOf(reader) : 330;
        kit::text(hud, match ? fmt::format("Round {}", match->Rounds + 1) : "",
                  {.at = {0, reach},
                   .size = 120,
                   .colour = kCream,
                   .outline = 12,
                   .angle = kit::readingAngle(reader)});
    }
    // A cup tipped up off its coin on one side, and one at rest on the other.
    hud.child({.at = {-500, -250}, .size = {100, 100}}).add<Sprite>({.picture = "trickycups/coin"});
    hud.child({.at = {-430, -50}, .size = {280, 280}, .angle = -14})
        .add<Sprite>({.picture = "trickycups/cup"});
    hud.child({.at = {450, -150}, .size = {280, 280}}).add<Sprite>({.picture = "trickycups/cup"});
    Object& count = hud.child({.name = "Count", .at = {0, -70}, .size = {380, 380}});
    count.setActive(false);
    Object& splash = scene.create({.name = "Splash"});
    splash.add<AudioSource>();
    splash.add<RoundNumber_TrickyCups>({.countDownImage = {"shell/three", "shell/two", "shell/one"},
                                        .countImage = count.add<Sprite>({.picture = "shell/three"}),
                                        .Timerbeep = &sounds::kBeep});
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildMenu);
    scene.define(kPlayScene, buildMatch);
    scene.define(kRoundScene, buildRound);
}

} // namespace vantorel::trickycups
