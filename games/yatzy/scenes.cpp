/*
 * Builds the game's one scene from code and wires its parts together. buildScene makes the menus,
 * then addController puts the turn logic and the computer player on one object, and addPlayScreen
 * fills in that controller's references while it builds the table, the score card and the dice.
 * Several steps lean on earlier ones, because components find each other by child position, by
 * object name or by sharing an object. The finished screens go to UIManager in a list whose order
 * matters.
 */
#include "games/common/dice.h"
#include "games/yatzy/computer.h"
#include "games/yatzy/game.h"
#include "games/yatzy/menus.h"
#include "games/yatzy/pop_up.h"
#include "games/yatzy/screens.h"
#include "games/yatzy/turns.h"

namespace vantorel::Yazzy {
namespace {

// The score card: the six faces down its left half, and the combinations down its right.
constexpr float kHalfX = 252;
// The six rows of a column run from y = 238 down to 238 - 5 * 122 = -372.
constexpr float kTopRowY = 238;
constexpr float kRowPitch = 122;
constexpr Vec2 kPictureSize{170, 112};
constexpr Vec2 kBoxSize{134, 110};
constexpr Colour kStripe = rgb(0xF5E5C6);

// Dice are 160 wide, so this leaves 12 between neighbours.
constexpr float kDiePitch = 172;

struct Category {
    const char* picture;
    const char* rule;
};

/// In the order of `ScoreManager::scoreCategories`.
constexpr std::array<Category, kCategories> kCategoryKey{{
    {"common/die1", "Ones:\nadd them up"},
    {"common/die2", "Twos:\nadd them up"},
    {"common/die3", "Threes:\nadd them up"},
    {"common/die4", "Fours:\nadd them up"},
    {"common/die5", "Fives:\nadd them up"},
    {"common/die6", "Sixes:\nadd them up"},
    {"yatzy/three_alike", "Three alike:\nadd all dice"},
    {"yatzy/four_alike", "Four alike:\nadd all dice"},
    {"yatzy/full_house", "Three and two:\n25 points"},
    {"yatzy/run", "Five in a row:\n40 points"},
    {"yatzy/five_alike", "Five alike:\n50 points"},
}};

// Rows 0 to 5 go on the left and 6 to 11 on the right. Row 7, for instance, is second on the
// right, at y = 238 - 122 = 116. Row 11 lies one past the last category, and its free place takes
// the hint.
Vec2 placeOfRow(int row) {
    return {row < kFaces ? -kHalfX : kHalfX,
            kTopRowY - kRowPitch * static_cast<float>(row % kFaces)};
}

/// Fades its object while its button cannot be used.
class DimWhenOff : public Component {
public:
    // Reads the button's state anew in each frame, so code that sets interactable, such as
    // Dice::OnClickDice, need not report the change here.
    void onLateFrame() override {
        object().opacity = object().get<Button>().interactable ? 1 : 0.4f;
    }
};

void buildMessageBox(Object& box) {
    // The pointer's base at x = -160 reaches 16 inside the plate, whose left edge is at -176, so
    // the two join without a gap.
    box.add<Shape>({.colour = kSun, .outline = 6, .points = {{-204, 0}, {-160, -30}, {-160, 30}}});
    Object& plate = box.child({.size = {352, 140}});
    plate.add<Shape>({.colour = kSun, .radius = 36, .outline = 6, .shadow = {0, -10}});
    // Starts empty, because PopUp writes its message into the first label that it finds below the
    // box. Without a label here that lookup would have nothing to return.
    kit::text(plate, "", {.size = 44, .width = 316});
}

void buildEntryEffect(Object& effect) {
    effect.setSize({330, 330});
    effect.add<Sprite>({.picture = "yatzy/burst"});
}

/// Both totals face the side to move, as the whole card does.
Label& addTotal(Object& header, Side side) {
    Label& total = kit::scoreBadge(header, side, {176 * endOf(side), 0});
    // The name decides where points go: OnClickAddScoreBtn compares it with these two constants to
    // pick the running total. A label with another name would be left out of the scoring.
    total.object().name = side == Side::Red ? kRedTotal : kBlueTotal;
    total.object().setSize({190, 0});
    Object& badge = *total.object().parent();
    badge.setSize({230, 116});
    badge.setLocalAngle(0);
    return total;
}

AddScoreBtn& addBox(Object& row, DiceRollBtn& turns, Side side, Label& total) {
    // Red's box spans x = -51 to 83 and blue's 95 to 229. That leaves 12 between them and keeps
    // both inside the row, which ends at 243.
    Object& box =
        row.child({.name = "Box", .at = {side == Side::Red ? 16 : 162, 2}, .size = kBoxSize});
    box.add<Shape>({.colour = colourOf(side),
                    .radius = 28,
                    .outline = 6,
                    .shadow = {0, -6},
                    .shadowColour = kInk});
    // Has to be the box's first child, since AddScoreBtn::label() takes child 0.
    kit::text(box, "", {.size = 66, .outline = 6});
    auto& entry = box.add<AddScoreBtn>(side);
    // The box's own handler runs first, so the entry is already in the total when the controller's
    // handler follows. The button starts disabled, and offer() enables it once there is a score to
    // enter.
    kit::makePressable(box,
                       inOrder(entry.handler(&AddScoreBtn::OnClickAddScoreBtn, Ref<Label>(total)),
                               turns.handler(&DiceRollBtn::OnClickAddScore)))
        .interactable = false;
    return entry;
}

void addCategoryPicture(Object& row, int category, Object& playScreen) {
    const auto& [picture, rule] = kCategoryKey[category];
    Object& tile = row.child({.name = std::string(ScoreManager::scoreCategories[category]),
                              .at = {-146, 0},
                              .size = kPictureSize});
    // A die gets a square of 112 by 112, while a combination uses the whole 170 by 112 of the
    // tile.
    tile.child({.size = category < kFaces ? Vec2{kPictureSize.y} : kPictureSize})
        .add<Sprite>({.picture = picture});
    auto& popUp = tile.add<PopUp>({.msgToShow = rule,
                                   .objToInstantiate = buildMessageBox,
                                   .parentToInstantitae = playScreen});
    kit::makePressable(tile, popUp.handler(&PopUp::OnClickPopUp));
}

void addScoreCard(DiceRollBtn& turns, Object& playScreen) {
    Object& card =
        kit::card(*turns.boardParent, {.name = "Card", .at = {0, 66}, .size = {1036, 920}});

    Object& header = card.child({.name = "Totals", .at = {0, 378}});
    Label& redTotal = addTotal(header, Side::Red);
    kit::text(header, "vs", {.size = 52});
    Label& blueTotal = addTotal(header, Side::Blue);
    turns.scoreText = header;
    // The computer plays blue, so it is given blue's label despite the field's name. AIPlayer must
    // already be on the controller's object, where addController puts it.
    turns.object().get<AIPlayer>().redTmp = blueTotal;

    for (int category = 0; category < kCategories; ++category) {
        Object& row = card.child({.at = placeOfRow(category), .size = {486, 116}});
        row.add<Shape>({.colour = kStripe, .radius = 30});
        addCategoryPicture(row, category, playScreen);
        // Both lists are indexed by category, which keeps each side's boxes in the order of
        // scoreCategories.
        turns.firstPlayerBtnList[category] = addBox(row, turns, Side::Red, redTotal);
        turns.secondPlayerBtnList[category] = addBox(row, turns, Side::Blue, blueTotal);
    }
    kit::text(card, "Tap a picture\nto see how it scores",
              {.at = placeOfRow(kCategories), .size = 36, .colour = kNight.lighter(0.15f)});
}

// The dice are centred on the row: number 2 sits at x = 0, and numbers 0 and 4 at -344 and 344.
Dice& addDie(Object& row, int number) {
    Object& die = row.child({.name = "Die",
                             .at = {kDiePitch * static_cast<float>(number - kDice / 2), 0},
                             .size = {160, 160}});
    die.add<Sprite>({.picture = kUnrolledDie});
    // Has to be the first child, as Dice::setHeld switches child 0 on and off. It starts hidden
    // because no die is held yet.
    die.child({.name = "Held", .size = {200, 200}, .active = false})
        .add<Sprite>({.picture = "yatzy/held"});
    // Comes before the Dice component, whose onEnable looks up the button and connects to its
    // click. That connection is what a tap does, so no action is passed here.
    kit::makePressable(die, {});
    return die.add<Dice>();
}

Button& addRollButton(Object& panel, Action roll) {
    Button& button = kit::button(panel, "Roll", std::move(roll), {.size = {620, 140}});
    Object& body = button.object();
    body.setAnchor(Vec2{0.5f});
    body.add<DimWhenOff>();
    // Moved left to make room for the pips, which take up x = -15 to 275 on a button that ends at
    // 310.
    body.find("Text")->setLocalPosition(Vec2{-150, 0});
    Object& pips = body.child({.name = "Rolls left", .at = {130, 0}});
    pips.setSiblingIndex(1);
    // Three pips, as many as kRollsATurn. They do not follow that constant, so a change to it
    // needs a change here too.
    for (const float x : {-100.0f, 0.0f, 100.0f}) {
        Object& pip = pips.child({.at = {x, 0}, .size = {90, 90}});
        pip.add<Shape>({.colour = kSun, .radius = kRound, .outline = 5});
        pip.child({.size = {58, 58}, .angle = 12}).add<Sprite>({.picture = pictureOfFace(5)});
    }
    return button;
}

void addDicePanel(DiceRollBtn& turns) {
    // Starts at scale 0, so the panel stays out of sight until it is scaled up.
    Object& panel = turns.boardParent->child({.name = "Dice panel",
                                              .at = {0, kNearSeat.panelY},
                                              .size = {880, 190},
                                              .scale = {},
                                              .pivot = kNearSeat.pivot,
                                              .anchor = kNearSeat.anchor});
    panel.add<Layout>({.flow = Flow::Column, .pitch = {0, 178}});
    Object& row = panel.child({.name = "Dice", .anchor = Vec2{0.5f}});
    for (int number = 0; number < kDice; ++number) turns.dice[number] = addDie(row, number);
    turns.rollDiceBtn = addRollButton(panel, turns.handler(&DiceRollBtn::tapRoll));
    turns.rollDicePanel = panel;
}

Object& addTray(Object& table) {
    Object& tray = table.child({.name = "Tray", .at = {0, kNearSeat.trayY}});
    Object& rim = tray.child({.at = {0, 12}, .size = {968, 1476}});
    rim.add<Shape>({.colour = rgb(0xD9A066), .radius = 84, .outline = kit::kOutline});
    // The inner sheet is 44 smaller each way, 924 by 1432, which leaves a rim of 22 all round.
    rim.child({.size = rim.size() - 44.0f})
        .add<Shape>({.colour = kNight, .radius = 62, .outline = 6});
    return tray;
}

/// At the end of the table where that side's dice are not.
Object& addAnnouncement(Object& playScreen, Side side) {
    Object& image = playScreen.child({.at = {0, -742 * endOf(side)}, .active = false});
    kit::turnBanner(image.child({.scale = Vec2{0.7f}}), side, {}).setLocalAngle(0);
    return image;
}

/// Keeps hands off the table until "go".
Object& addCountdown() {
    const Timer_Counter& countdown = kit::countdown();
    countdown.TimerCanvas->child({.size = {1080, 1600}}).add<Control>();
    // Stays off until OnClickVsFriend switches it on. CounterTxt switches it off again after 3.5
    // seconds.
    countdown.object().setActive(false);
    return countdown.object();
}

Object& addPlayScreen(DiceRollBtn& turns) {
    Object& screen = addCanvas("Play screen");
    screen.setActive(false);
    screen.add<Shape>();
    kit::dots(screen);
    // Must be set before the tray, the card and the dice panel are built, because all three are
    // hung on it.
    turns.boardParent = screen.child({.name = "Table", .size = Screen::kPortrait});
    turns.BackgroundImgObj = addTray(*turns.boardParent);
    addScoreCard(turns, screen);
    addDicePanel(turns);
    turns.redImage = addAnnouncement(screen, Side::Red);
    turns.blueImage = addAnnouncement(screen, Side::Blue);
    // Comes after the table and the announcements so that it covers them, and before the exit
    // button so that the way out stays within reach.
    turns.blockImg = screen.child({.name = "Cover", .size = Screen::kPortrait, .active = false});
    turns.blockImg->add<Control>();
    kit::exitButton(screen, {-468, 888}, turns.handler(&DiceRollBtn::OnClickExit));
    return screen;
}

/// The finished card stays in view between the two announcements.
Object& addResultScreen() {
    // The two win panels differ only in text and colour. GameComplete later switches on one of
    // them, or the draw panel.
    const auto win = [](std::string text, Side side) -> Object& {
        return kit::resultPanel({.text = std::move(text),
                                 .colour = colourOf(side),
                                 .showsBoard = true,
                                 .sound = &sounds::kWin})
            .panel;
    };
    Object& screen = addCanvas("Result screen", {.order = kit::kResultOrder});
    // Switched off before GameComplete is added, because that component's onEnable stops the clock
    // and starts the return to the hub. It must not run while the scene is still being built.
    screen.setActive(false);
    screen.add<Control>();
    screen.add<GameComplete>(
        {.blueWinTxt = kit::text(screen, "Blue"),
         .redWinTxt = kit::text(screen, "Red"),
         .blueWinObj = win("BLUE WIN", Side::Blue),
         .redWinObj = win("RED WIN", Side::Red),
         .drawObj =
             kit::resultPanel(
                 {.text = "DRAW", .celebrates = false, .showsBoard = true, .sound = &sounds::kDraw})
                 .panel});
    return screen;
}

DiceRollBtn& addController(Scene& scene) {
    auto& turns = scene.add<DiceRollBtn>({.counterTxt = addCountdown(),
                                          .addScoreEffect = buildEntryEffect,
                                          .DefaultDiceSprite = kUnrolledDie,
                                          .redColor = groundOf(Side::Red),
                                          .blueColor = groundOf(Side::Blue)});
    // Faces count from 1 and the arrays from 0, so the pictures of face 6 go to index 5.
    for (int face = 1; face <= kFaces; ++face) {
        turns.animSprites[face - 1] = fmt::format("yatzy/tumble{}", face);
        turns.diceSprites[face - 1] = pictureOfFace(face);
    }
    turns.audioSrc = turns.object().add<AudioSource>({.clip = &kRollSound});
    turns.object().add<AIPlayer>();
    return turns;
}

void buildScene(Scene& scene) {
    scene.add<Camera>({.size = kCameraSize});
    auto& menu = scene.add<MainMenu>();
    const kit::Menus menus =
        kit::menuWithLevels(kGame,
                            {.howToPlay = "Roll up to three times, then pick a box.",
                             .twoPlayers = menu.handler(&MainMenu::OnClickVsFriend),
                             .back = BackToHome::HomeNoAds},
                            menu.handler(&MainMenu::OnClickPlay));
    // The menus need MainMenu's handlers, so it is made first and gets its slider afterwards. This
    // must happen before its onStart, which connects to the slider.
    menu.difficultySlider = menus.slider;
    menus.levelPanel.add<LastLevel>(menus.slider);

    using enum UIScreens_ENM;
    // Both menu panels are listed as MainMenuScreen. A lookup finds the first, the mode panel,
    // while hiding all screens walks the whole list and so closes the level panel as well.
    scene.add<UIManager>().uiScreens = {{MainMenuScreen, menus.modePanel},
                                        {gamePlayScreen, addPlayScreen(addController(scene))},
                                        {MainMenuScreen, menus.levelPanel},
                                        {resultScreen, addResultScreen()}};
}

} // namespace

// Registers the builder under the name that kGame gives as its first scene, so the two cannot
// drift apart.
void defineScenes(Scene& scene) { scene.define(kGame.firstScene, buildScene); }

} // namespace vantorel::Yazzy
