#include "games/dotsandboxes/game.h"
#include "games/dotsandboxes/match.h"
#include "games/dotsandboxes/menus.h"

namespace vantorel::dotsandboxes {
namespace {

/// A cell is one unit wide, and about 170 pixels.
constexpr float kCameraSize = 5.6f;
constexpr float kPaperMargin = 0.44f;
constexpr float kDotSize = 0.4f;
constexpr float kSeatReach = 650;

enum Order { kPaperOrder, kBoxOrder, kLineOrder, kDotOrder };

/// A point of the board, counted in cells from its top left dot.
Vec2 placeOf(Vec2 cells) { return (cells - kBoxesAcross / 2.0f) * Vec2{1, -1}; }

void buildMenu(Scene& scene) {
    scene
        .add<MainMenu_DotandBox>(
            {.howToPlay = "Join the dots. Close the most boxes.", .playScene = kPlayScene})
        .addScreens(kGame);
}

/// The sheet and its dots.
Object& addPaper(Scene& scene) {
    Object& paper = scene.create(
        {.name = "Paper", .size = Vec2{kBoxesAcross + 2 * kPaperMargin}, .order = kPaperOrder});
    paper.add<Shape>({.colour = kCream,
                      .radius = 0.33f,
                      .outline = 0.047f,
                      .shadow = {0, -0.09f},
                      .shadowColour = kInk});
    for (int row = 0; row <= kBoxesAcross; ++row) {
        for (int column = 0; column <= kBoxesAcross; ++column) {
            paper.child({.at = placeOf({column, row}), .size = Vec2{kDotSize}, .order = kDotOrder})
                .add<Sprite>({.picture = "dotsandboxes/dot"});
        }
    }
    return paper;
}

/// A line that is yet to be drawn, and the dashes on the paper that invite it.
void addLine(Object& paper, Object& row, Vec2 at, bool upright) {
    paper.child({.at = at, .size = {0.56f, 0.07f}, .angle = upright ? 90.0f : 0.0f})
        .add<Sprite>({.picture = "dotsandboxes/dashes"});

    const Vec2 stretch = upright ? Vec2{kLineThickness, 1} : Vec2{1, kLineThickness};
    Object& line = row.child({.name = "Line", .at = at, .size = {1, 1}, .scale = stretch});
    line.add<Sprite>({.picture = upright ? "dotsandboxes/line_upright" : "dotsandboxes/line_level",
                      .colour = kClear});
    // These diamonds tile the board, so a touch always goes to the nearest line.
    const Vec2 reach = 0.5f / stretch;
    line.add<Collider>(
        {.form = Form::polygon({{reach.x, 0}, {0, reach.y}, {-reach.x, 0}, {0, -reach.y}}),
         .touchable = true});
    line.add<BoardLine>();
}

/// The lines of a row of boxes from left to right: upright, top, upright and so on. The row below
/// the last boxes has gaps for its uprights.
Object& addRow(Object& paper, int row) {
    Object& lines = paper.child({.name = "Row", .order = kLineOrder});
    for (int slot = 0; slot <= 2 * kBoxesAcross; ++slot) {
        const bool upright = slot % 2 == 0;
        if (upright && row == kBoxesAcross) {
            lines.child({.name = "Gap"});
        } else {
            addLine(paper, lines, placeOf(Vec2{slot, 2 * row + (upright ? 1 : 0)} / 2.0f), upright);
        }
    }
    return lines;
}

/// Returns the boxes, row by row.
std::vector<Ref<Box>> addBoard(Scene& scene) {
    Object& paper = addPaper(scene);
    std::vector<Ref<Box>> boxes;
    Object* below = &addRow(paper, 0);
    for (int row = 0; row < kBoxesAcross; ++row) {
        Object* own = std::exchange(below, &addRow(paper, row + 1));
        for (int column = 0; column < kBoxesAcross; ++column) {
            Object& box = paper.child({.name = "Box",
                                       .at = placeOf(Vec2{column, row} + 0.5f),
                                       .size = Vec2{1 / kFilledScale},
                                       .order = kBoxOrder});
            boxes.emplace_back(box.add<Box>({.Checkno = 2 * column,
                                             .SqureImage = box.add<Sprite>(),
                                             .squre = {.Contains1 = own, .Contains2 = below}}));
        }
    }
    return boxes;
}

/// A place before a side, `x` to the right of the middle as that side sees it.
Vec2 seat(Side side, float x) { return Vec2{-x, kSeatReach} * endOf(side); }

/// One of a side's boxes, and how many it has taken, side by side as its reader sees them.
Label& addTally(Object& hud, Side side) {
    Object& tally = hud.child({.name = "Tally", .at = seat(side, 360)});
    const float reading = kit::readingAngle(side);
    const Vec2 apart = rotated({74, 0}, reading);
    Object& sample = tally.child({.at = -apart, .size = {136, 136}, .angle = reading});
    sample.add<Sprite>({.picture = emblemOf(side)});
    sample.add<Shape>({.colour = kClear, .radius = 38, .outline = kit::kOutline});
    return kit::scoreBadge(tally, side, apart);
}

Object& addResult(Side winner, std::string text) {
    return kit::resultPanel(
               {.text = std::move(text), .colour = colourOf(winner), .showsBoard = true})
        .panel;
}

void buildMatch(Scene& scene) {
    kit::seat({.blue = !forChosenLevel({true, true, true}, false)});
    auto& bot = scene.add<DotandSqure_Bot>();
    bot.squre = addBoard(scene);

    Object& hud = addCanvas();
    const kit::TurnBanners turns{kit::turnBanner(hud, Side::Red, seat(Side::Red, -260)),
                                 kit::turnBanner(hud, Side::Blue, seat(Side::Blue, -260))};
    turns.show(Side::Red);
    kit::exitButton(hud, {-432, 856}, DotandSqure_GameManager::Exit_Button);
    kit::countdown();

    scene.add<DotandSqure_GameManager>({.PlayerRedTurn = true,
                                        .bot = bot,
                                        .bG = kit::backdrop(groundOf(Side::Red), kCameraSize),
                                        .turns = turns,
                                        .RedScore = addTally(hud, Side::Red),
                                        .BlueScore = addTally(hud, Side::Blue),
                                        .RedWin = addResult(Side::Red, "RED WIN"),
                                        .BlueWin = addResult(Side::Blue, "BLUE WIN"),
                                        .audioSource = scene.add<AudioSource>(),
                                        .Winsclip = &sounds::kWin,
                                        .Redcolor = kRed,
                                        .bluecolr = kBlue,
                                        .blackColor = kNight.lighter(0.1f)});
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildMenu);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::dotsandboxes
