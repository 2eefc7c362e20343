/*
 * Builds the mode menu, the difficulty screen and the match, and defines the look of the pieces
 * and the board. The menus' buttons act on holder components whose choices the match reads later.
 * Pieces and cells are templates: functions that dress a new object when the controller spawns
 * one. The match scene puts together the seats, the display, the stand, the controller with its
 * options and the camera that fits the board.
 */
#include "games/fourinarow/game.h"
#include "games/fourinarow/match.h"
#include "games/fourinarow/menus.h"
#include "games/fourinarow/sounds.h"

namespace vantorel::FourInARow {
namespace {

constexpr int kRows = 6;
constexpr int kColumns = 7;
constexpr Colour kPlastic = rgb(0x3B4070);

void buildModeMenu(Scene& scene) {
    auto& menu = scene.add<scene_manager>();
    kit::modeMenu(kGame, {.howToPlay = "Slide, then let go. Line up four.",
                          .twoPlayers = scene_manager::Button_Playermode,
                          .computer = menu.handler(&scene_manager::Button_Computermode),
                          .back = menu.handler(&scene_manager::BactoGameSelection)});
}

void buildLevelScreen(Scene& scene) {
    auto& menu = scene.add<Difficulty_Modes>();
    // SetModes reads this slider when play is pressed: 0 gives 100 playouts, 1 gives 500 and any
    // other value 1000.
    menu._slider = kit::levelScreen({.play = menu.handler(&Difficulty_Modes::PlayButton),
                                     .back = Difficulty_Modes::BackButton})
                       .slider;
}

Template piece(Side side) {
    return [side](Object& piece) {
        // The disc must be made before the sparks, since the controller reaches them by position.
        // Swapped, the sparks would be lifted and the disc destroyed a second after landing.
        Object& disc = piece.child({.size = {0.88f, 0.88f}});
        disc.add<Sprite>({.picture = painted("fourinarow/disc", colourOf(side))});
        Object& sparks = piece.child({.size = {1.7f, 1.7f}, .order = 1, .opacity = 0});
        sparks.add<Sprite>({.picture = "fourinarow/sparks"});
        // Entering the state shows the sparks at once and small, then bounces the disc while the
        // sparks grow and fade. The longest movement takes 0.4 s, well within the second after
        // which the controller destroys the sparks.
        const auto landing = [&disc, &sparks] {
            sparks.opacity = 1;
            sparks.setScale(0.55f);
            return std::vector{moveLocalYTo(disc, 0.14f, 0.07).pingPong(1),
                               scaleTo(sparks, 1, 0.35), fadeTo(sparks, 0, 0.4).ease(ease::inQuad)};
        };
        // The trigger's name must match the one that land() sets. No rule leads back to Idle, so
        // the piece rests in Landed.
        piece.add<Animator>()
            .state({.name = "Idle"})
            .state({.name = "Landed", .enter = landing})
            .rule({.to = "Landed", .trigger = "Trigger"});
    };
}

Template cell(const char* picture, bool mirrored = false) {
    // The capture copies the pointer and not the text, so the picture's name must outlive the
    // template, as a string literal does.
    return [=](Object& cell) {
        cell.setSize({1, 1});
        cell.add<Sprite>({.picture = painted(picture, kPlastic), .flipX = mirrored});
    };
}

/// All of the board but its cells: the dim back, the rim and the stand.
void addStand(Scene& scene) {
    const Vec2 size{kColumns, kRows};
    // The middle of the cells, the same point the controller centres the camera on: (6, 5) times
    // (0.5, -0.5) is (3, -2.5).
    Object& stand = scene.create({.name = "Stand", .at = (size - 1.0f) * Vec2{0.5f, -0.5f}});
    // A lower z is nearer: the back at 1 lies behind the pieces, the rim at -2 in front of the
    // cells at -1, and the foot at -3 in front of the rim.
    stand.child({.z = 1, .size = size})
        .add<Shape>({.colour = kCream.withAlpha(0.75f), .radius = 0.4f});
    stand.child({.z = -2, .size = size + 0.34f})
        .add<Shape>(
            {.colour = kClear, .radius = 0.5f, .outline = 0.22f, .outlineColour = kPlastic});
    stand.child({.z = -2, .size = size + 0.42f})
        .add<Shape>({.colour = kClear, .radius = 0.54f, .outline = 0.07f});
    // These numbers are fitted to 6 rows and 7 columns and do not follow the constants. The foot's
    // top is at -3.28 + 0.31 = -2.97, just over the cells' lower edge at -3.
    Object& foot = stand.child({.at = {0, -3.28f}, .z = -3, .size = {8.2f, 0.62f}});
    foot.add<Shape>({.colour = kSun, .radius = 0.26f, .outline = 0.07f, .shadow = {0, -0.14f}});
    foot.child({.at = {-3.2f, 0.12f}, .size = {1.1f, 0.1f}})
        .add<Shape>({.colour = kWhite.withAlpha(0.6f), .radius = kRound});
}

Object& resultPanel(const std::string& text, std::optional<Side> winner) {
    return kit::resultPanel({.text = text,
                             .colour = winner ? colourOf(*winner) : kSun,
                             .celebrates = winner.has_value(),
                             .showsBoard = true,
                             .sound = winner ? &sounds::kWin : &sounds::kDraw})
        .panel;
}

void buildMatch(Scene& scene) {
    // With no holder the match counts as one between two people, so blue gets a seat too.
    kit::seat({.blue = !(scene_manager::instance && scene_manager::instance->AI_mode)});
    Object& hud = addCanvas();
    kit::exitButton(hud, {-432, 836}, inOrder(Exit_button::Exit_Button, Timer_Counter::ExitButton));
    kit::countdown();
    addStand(scene);

    Object& manager = scene.create({.name = "GameManager"});
    // The source sits on the controller's own object because land() looks for it there.
    manager.add<AudioSource>({.clip = &kDropSound});
    auto& match =
        manager.add<GameController>({.numRows = kRows,
                                     .numColumns = kColumns,
                                     .pieceRed = piece(Side::Red),
                                     .pieceBlue = piece(Side::Blue),
                                     .pieceField = cell("fourinarow/cell"),
                                     .RightpieceCurved = cell("fourinarow/corner", true),
                                     .LeftpieceCurved = cell("fourinarow/corner"),
                                     .BackgroundColor = kit::backdrop(groundOf(Side::Red)),
                                     .blueColor = groundOf(Side::Blue),
                                     .redColor = groundOf(Side::Red),
                                     .turns = kit::turnBanners(hud, 660),
                                     .resultPanel = resultPanel});
    // Added once the match exists, because it reads the number of columns from it: 7 give a camera
    // size of 8.
    match.BackgroundColor->object().add<CameraSize>(match);
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildModeMenu);
    scene.define(kLevelScene, buildLevelScreen);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::FourInARow
