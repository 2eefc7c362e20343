/*
 * Builds the menu and the match and registers both scenes by name. buildMatch puts together the
 * table, the canvas and the computer, and hands them to GameManager_MemoryGame as one set of
 * options. cardPlaces supplies both the marks on the cloth and the places for the deal, so the two
 * agree. buildCard is passed on as the template from which the match spawns its deck.
 */
#include "games/common/bot_mode_menu.h"
#include "games/common/timer_exit.h"
#include "games/memorycards/game.h"
#include "games/memorycards/match.h"
#include "games/memorycards/menus.h"
#include "games/memorycards/sounds.h"

namespace vantorel::memorycards {
namespace {

/// A unit is 192 pixels, and the cards that have been won lie well beyond the screen.
constexpr float kCameraSize = 5;
constexpr Vec2 kTableSize{5.44f, 6.98f};
constexpr float kRimWidth = 0.14f;
constexpr float kInkLine = 0.042f;
/// A card's picture has a margin for its shadow.
constexpr Vec2 kCardPictureSize{0.96f, 1.28f};
constexpr Vec2 kCardSize{0.9f, 1.17f};
// Four cards span 3 * 1.22 + 0.9 = 4.56 units and five rows 4 * 1.3 + 1.17 = 6.37, so they fit on
// the cloth, which is 5.16 by 6.7 inside the rim.
constexpr Vec2 kCardPitch{1.22f, 1.3f};
// The lengths add up to 18 and must stay equal to kCards: a card is spawned for each place, and
// the types run out after nine pairs.
constexpr std::array kRowLengths{3, 4, 4, 4, 3};
/// In pixels.
constexpr float kSeatReach = 746;

void buildMenu(Scene& scene) {
    scene
        .add<MainMenu_MemoryGame>(
            {.howToPlay = "Turn two cards. Find the most pairs.", .playScene = kPlayScene})
        .addScreens(kGame);
}

/// Row by row from the top left.
std::vector<Vec2> cardPlaces() {
    std::vector<Vec2> places;
    // Before the pitch is applied, y runs from 2 down to -2, which centres the five rows. A row of
    // three gets x -1, 0, 1 and a row of four -1.5, -0.5, 0.5, 1.5.
    float y = (kRowLengths.size() - 1) / 2.0f;
    for (const int length : kRowLengths) {
        for (int column = 0; column < length; ++column)
            places.push_back(Vec2{static_cast<float>(2 * column + 1 - length) / 2, y} * kCardPitch);
        --y;
    }
    return places;
}

/// The cloth, with a mark for each card. Returns its rim.
Shape& addTable(Scene& scene) {
    constexpr float kCorner = 0.8f;
    Object& table = scene.create({.name = "Table", .size = kTableSize, .order = -1});
    Shape& rim = table.add<Shape>({.colour = kRed, .radius = kCorner, .outline = kInkLine});
    // The corner radius shrinks by the rim's width as well, 0.8 - 0.14 = 0.66, so that the rim
    // stays equally wide round the corners.
    table.child({.name = "Cloth", .size = kTableSize - 2 * kRimWidth})
        .add<Shape>({.colour = kGame.colour, .radius = kCorner - kRimWidth, .outline = kInkLine});
    for (const Vec2 place : cardPlaces()) {
        table.child({.name = "Mark", .at = place, .size = kCardSize * 0.85f})
            .add<Shape>({.colour = kGame.colour.darker(0.06f),
                         .radius = 0.13f,
                         .outline = 0.025f,
                         .outlineColour = kGame.colour.lighter(0.35f)});
    }
    return rim;
}

void buildCard(Object& card) {
    // The sparkle comes first, so that it flies out from under the card.
    auto& sparkle = card.add<Particles>({.picture = "memorycards/sparkle",
                                         .colours = {kSun, kWhite},
                                         .burst = 22,
                                         .seconds = 1.1f,
                                         .variety = 0.35f,
                                         .speed = 3.6f,
                                         .size = 0.36f,
                                         .growth = 0.6f,
                                         .spin = 200,
                                         .drag = 3,
                                         .playOnEnable = false});
    card.setSize(kCardPictureSize);
    // The face is the sprite's back, so turning the card by 180 degrees brings it into view.
    card.add<Sprite>({.picture = "memorycards/card_back", .back = "memorycards/card_face"});
    card.add<Collider>({.form = Form::box(kCardSize), .touchable = true});
    card.add<Card>({.iconimage = card.child({.name = "Icon", .size = {0.77f, 0.77f}}).add<Sprite>(),
                    .sparkle = sparkle});
}

/// A place before a side, `x` to the right of the middle as that side sees it.
Vec2 seat(Side side, float x) { return Vec2{-x, kSeatReach} * endOf(side); }

/// It stays hidden until the cards are dealt.
Object& addTurnBanner(Object& hud, Side side) {
    Object& banner = kit::turnBanner(hud, side, seat(side, -80));
    banner.setActive(false);
    return banner;
}

Label& addScore(Object& hud, Side side) { return kit::scoreBadge(hud, side, seat(side, 258)); }

void buildMatch(Scene& scene) {
    kit::seat({.blue = forChosenLevel({false, false, false}, true)});
    kit::backdrop(groundOf(Side::Red), kCameraSize);
    // The match deals into this object and the computer draws from it. A pair that is won gets
    // another parent, which takes it out of the computer's choice.
    Object& cards = scene.create({.name = "Cards"});

    Object& hud = addCanvas();
    scene.add<Timer_Exit>();
    kit::exitButton(hud, {-432, 856}, Timer_Exit::Exit_Button_MemeoryGame);
    kit::countdown();

    // The icons are looked up by the number of a card's type, so each type needs one. Held up at
    // twice their size, cards are 1.8 units wide, and the 2.1 between pos1 and pos2 leave a gap of
    // 0.3.
    scene.add<GameManager_MemoryGame>(
        {.Player1playeing = true,
         .Bot = scene.add<Bot_MemoryGame>({.cardholder = cards}),
         .cardTemplate = buildCard,
         .icon = {"memorycards/diamond", "memorycards/star", "memorycards/lightning",
                  "memorycards/heart", "memorycards/tree", "memorycards/fish", "memorycards/flower",
                  "memorycards/acorn", "memorycards/moon"},
         .Spawnpoint = cardPlaces(),
         .pos1 = {-1.05f, 0},
         .pos2 = {1.05f, 0},
         .CardHolder = cards,
         .SelctedCardHolder = scene.create({.name = "Won"}),
         .TurnImage = addTable(scene),
         .redcolr = kRed,
         .Bluecolor = kBlue,
         .turns = {addTurnBanner(hud, Side::Red), addTurnBanner(hud, Side::Blue)},
         .redScore = addScore(hud, Side::Red),
         .blueScore = addScore(hud, Side::Blue),
         .RedWin = kit::winPanel(Side::Red, false).panel,
         .BlueWin = kit::winPanel(Side::Blue, false).panel,
         .audioSource = scene.add<AudioSource>(),
         .Flipaudio = &kFlipSound,
         .Winsclip = &sounds::kWin});
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildMenu);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::memorycards
