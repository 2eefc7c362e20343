#include "games/common/bot_mode_menu.h"
#include "games/common/timer_exit.h"
#include "games/findmatch/game.h"
#include "games/findmatch/match.h"
#include "games/findmatch/sounds.h"

namespace vantorel::findmatch {
namespace {

/// A unit is about 92 pixels of the turned screen, which leaves just room for three rows of cards
/// on either side of the middle.
constexpr float kCameraSize = 5.9f;
/// Each side's deck lies this far from the middle, under the card to find, and its cards spread
/// out beyond it.
constexpr float kDeckReach = 0.84f;
constexpr Vec2 kCardSize{1.5f, 1.75f};
/// A card's picture has a margin for its shadow.
constexpr Vec2 kCardPicture{1.6f, 1.867f};
constexpr Vec2 kTargetPicture{2.4f, 2.8f};
constexpr float kIconShare = 0.68f;
constexpr float kInkLine = 0.09f;
/// The sides sit at the ends of the screen, red at the left: a side's place is turned to face it.
float placeAngle(Side side) { return facing(side) - 90; }

constexpr const char* kPlayScene = "FindMatch";

/// Two people, or the computer at the level of its slider; either turns the screen for the match.
using MainMenu_FindMatch = BotModeMenu;

void buildMenu(Scene& scene) {
    scene
        .add<MainMenu_FindMatch>({.howToPlay = "Remember your cards. Then tap every match.",
                                  .playScene = kPlayScene,
                                  .orientation = Orientation::Landscape})
        .addScreens(kGame);
}

const std::vector<CardSriptableObject> kCardTypes{
    {"findmatch/star", CardType::start},      {"findmatch/diamond", CardType::dimond},
    {"findmatch/heart", CardType::hart},      {"findmatch/moon", CardType::moon},
    {"findmatch/thunder", CardType::Thunder}, {"findmatch/potion", CardType::potion}};

void buildCard(Object& card) {
    card.setSize(kCardPicture);
    card.add<Sprite>({.picture = "findmatch/card_back", .back = "findmatch/card_face"});
    auto& collider = card.add<Collider>({.form = Form::box(kCardSize), .touchable = true});
    // The verdict sits in the corner of the face that is at its reader's top right.
    Object& verdict = card.child({.name = "Verdict", .at = {-0.48f, 0.6f}, .size = {0.8f, 0.8f}});
    card.add<Card>(
        {.CardIcon =
             card.child({.name = "Icon", .size = Vec2{kCardSize.x * kIconShare}}).add<Sprite>(),
         .AnswerSelcection = verdict.add<Sprite>(),
         .CurrectAnswer = "findmatch/right",
         .wrongAnswer = "findmatch/wrong",
         .collider = collider,
         .SoundSource = card.add<AudioSource>({.clip = &kFlipSound})});
}

/// A side's mat, with a mark where each of its cards lies in the last rounds.
void addMat(Object& holder, Side side) {
    constexpr int kMostCards = 9;
    constexpr Vec2 kMatSize{6.5f, 6.8f};
    // Upright, so that its shadow falls down the screen like every other.
    Object& mat = scene().create({.name = "Mat",
                                  .at = holder.toWorld(GameManager_FindMatch::slotOf(4)),
                                  .size = {kMatSize.y, kMatSize.x},
                                  .order = -2});
    mat.add<Shape>({.colour = groundOf(side),
                    .radius = 0.7f,
                    .outline = kInkLine,
                    .shadow = {0, -0.14f},
                    .shadowColour = kInk.withAlpha(0.25f)});
    for (int slot = 0; slot < kMostCards; ++slot) {
        holder
            .child({.name = "Mark",
                    .at = GameManager_FindMatch::slotOf(slot),
                    .size = kCardSize,
                    .order = -1})
            .add<Shape>({.colour = groundOf(side).darker(0.06f),
                         .radius = 0.2f,
                         .outline = 0.04f,
                         .outlineColour = colourOf(side).lighter(0.2f)});
    }
}

/// Where a side's cards come from and go: turned so that they face it.
Object& addHolder(Scene& scene, Side side) {
    Object& holder =
        scene.create({.name = side == Side::Red ? "Player1cardHolder" : "Player2cardHolder",
                      .at = {kDeckReach * endOf(side), 0},
                      .angle = placeAngle(side)});
    addMat(holder, side);
    return holder;
}

SelctionCard_FindMatch& addTarget(Scene& scene) {
    Object& stand = scene.create({.name = "Stand", .size = {3.3f, 3.3f}, .order = -2});
    stand.add<Shape>({.colour = kSun,
                      .radius = kRound,
                      .outline = kInkLine,
                      .shadow = {0, -0.14f},
                      .shadowColour = kInk.withAlpha(0.25f)});
    Object& target = scene.create({.name = "SelectionCard", .size = kTargetPicture, .order = 2});
    target.add<Sprite>({.picture = "findmatch/card_back", .back = "findmatch/card_face"});
    return target.add<SelctionCard_FindMatch>(
        {.Icon = target.child({.name = "Icon", .size = Vec2{kTargetPicture.x * kIconShare}})
                     .add<Sprite>(),
         .source = target.add<AudioSource>({.clip = &kTargetSound})});
}

/// The clock of a phase, above the card to find.
Object& addStopwatch(Object& hud, GameManager_FindMatch::Options& table) {
    constexpr float kSize = 150;
    Object& stopwatch = hud.child({.name = "Stopwatch", .at = {0, 250}, .size = Vec2{kSize}});
    stopwatch.add<Sprite>({.picture = "findmatch/stopwatch"});
    table.timeDial = stopwatch.child({.at = {0, -kSize * 6 / 128}, .size = Vec2{kSize * 80 / 128}})
                         .add<Sprite>({.picture = "findmatch/dial", .fill = Fill::Clockwise});
    table.timeCounter =
        kit::text(stopwatch, "5", {.at = {0, -kSize * 6 / 128}, .size = 64, .width = 90});
    // Both sides read it from the ends of the screen, where a 6 could pass for a 9.
    kit::underline(stopwatch, {0, -kSize * 6 / 128}, 64);
    return stopwatch;
}

/// Something of a side's, `at` as red has it: blue's is the same turned about the middle.
Vec2 seat(Side side, Vec2 at) { return side == Side::Red ? at : -at; }

/// Two people sit at the ends of the screen, each facing the middle. One person, against the
/// computer, holds the screen as it is turned and reads it from its bottom edge.
bool twoAtTheEnds() { return kit::personAt(Side::Blue); }

/// The angle at which what a side reads stands.
float readingAngleOf(Side side) { return twoAtTheEnds() ? kit::readingAngleAtEnds(side) : 0; }

/// At the reader's left, beyond the mat; for one person, in the corners beside the mats.
Label& addScore(Object& hud, Side side) {
    Label& score = kit::scoreBadge(hud, side, seat(side, {-800, 430}));
    score.object().parent()->setAngle(readingAngleOf(side));
    return score;
}

/// Between the card to find and the mat; for one person, above the mat.
Prompts addPrompts(Object& hud, Side side) {
    const Vec2 at = twoAtTheEnds() ? seat(side, {-234, 0}) : Vec2{-500 * -endOf(side), 430};
    const auto prompt = [&](std::string text) {
        Object& banner =
            kit::turnBanner(hud, colourOf(side), at, readingAngleOf(side), std::move(text));
        banner.setActive(false);
        return Ref<Object>(banner);
    };
    return {prompt("Remember them"), prompt("Tap the matches")};
}

Object& addResult(std::string text, std::optional<Side> winner) {
    return kit::resultPanel({.text = std::move(text),
                             .colour = winner ? colourOf(*winner) : kSun,
                             .celebrates = winner.has_value(),
                             .sidesAtEnds = twoAtTheEnds()})
        .panel;
}

void buildMatch(Scene& scene) {
    // A person sits at the right end unless a level was chosen for the computer.
    const bool twoPeople = forChosenLevel({false, false, false}, true);
    kit::seat({.blue = twoPeople, .atLeftAndRight = twoPeople});
    kit::backdrop(kGame.colour, kCameraSize);
    GameManager_FindMatch::Options table{.CardTypes = kCardTypes,
                                         .cardTemplate = buildCard,
                                         .Player1cardHolder = addHolder(scene, Side::Red),
                                         .Player2cardHolder = addHolder(scene, Side::Blue),
                                         .Selctioncard = addTarget(scene),
                                         .botDecisionTime = 1.25,
                                         .Flipaudio = &kDealSound,
                                         .Winsclip = &sounds::kWin,
                                         .drawClip = &sounds::kDraw};

    Object& hud = addCanvas();
    scene.add<Timer_Exit>();
    kit::exitButton(hud, {0, -450}, Timer_Exit::Exit_Button_FindMatch);
    table.stopwatch = addStopwatch(hud, table);
    table.player1Pointtext = addScore(hud, Side::Red);
    table.player2Pointtext = addScore(hud, Side::Blue);
    table.prompts = {addPrompts(hud, Side::Red), addPrompts(hud, Side::Blue)};
    kit::countdown();

    table.redWinPanel = addResult("RED WIN", Side::Red);
    table.blueWinPanel = addResult("BLUE WIN", Side::Blue);
    table.drawPanel = addResult("DRAW", std::nullopt);
    table.audioSource = scene.add<AudioSource>();
    scene.add<GameManager_FindMatch>(std::move(table));
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildMenu);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::findmatch
