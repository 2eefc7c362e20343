/*
 * Builds the ludo board in the scene: the ring of squares, the home columns, the yards and the
 * finish, with the trigger areas that count tokens. Places are written once, in squares from the
 * centre and as the first colour sees them; `placeOf` turns them to the other colours and scales
 * them to world units. `addBoard` creates the roots, then adds the parts colour by colour and the
 * shared finish last. Waypoints and home bases hang under roots of their own beside the board, and
 * the caller gets both together with the highlighter. The game master must exist beforehand,
 * because the yards ask it who is playing.
 */
#include "games/ludo/board.h"

#include "games/ludo/areas.h"

namespace vantorel::ludo {
namespace {

/// The first player's quarter of the ring, from its starting square on.
constexpr std::array<Vec2, 13> kQuarter{{{-1, -6},
                                         {-1, -5},
                                         {-1, -4},
                                         {-1, -3},
                                         {-1, -2},
                                         {-2, -1},
                                         {-3, -1},
                                         {-4, -1},
                                         {-5, -1},
                                         {-6, -1},
                                         {-7, -1},
                                         {-7, 0},
                                         {-7, 1}}};
// Steps count from 0 at the starting square, so this is {-5, -1}. Together with the start it gives
// every quarter two safe squares.
constexpr std::size_t kStarStep = 8;
/// Here the next colour turns off into its home column.
constexpr std::size_t kGatewayStep = 11;
/// The squares of a home column, not counting the finishing point.
constexpr int kColumnLength = 5;

// The areas are small enough that no token of a neighbouring square, however crowded, is in them.
constexpr Vec2 kColumnAreaSize{0.5f, 4.5f};
// The finishing points lie 1 square from the centre and the last squares of the columns 2, so a
// radius of 1.2 takes in the former and stops short of the latter.
constexpr float kFinishRadius = 1.2f * kPitch;

constexpr float kThinLine = 2.5f * kPixel;
constexpr float kLine = 6 * kPixel;

Object& addSquare(Object& parent, Vec2 at, Colour colour, bool safe) {
    // Three pixels less than the pitch keep neighbouring squares apart.
    Object& square = parent.child({.name = "Square", .at = at, .size = Vec2{kPitch - 3 * kPixel}});
    square.add<Shape>({.colour = colour, .radius = 11 * kPixel, .outline = kThinLine});
    square.add<Square>(safe);
    return square;
}

Object& addMark(Object& square, std::string picture) {
    Object& mark = square.child({.size = Vec2{0.8f * kPitch}});
    mark.add<Sprite>({.picture = std::move(picture)});
    return mark;
}

void addQuarterOfRing(Object& ring, const BoardLayout& layout, TokenType type) {
    // The quarter of one colour ends at the arm of the next, so its gateway square and arrow
    // belong to the next colour.
    const TokenType next = clockwiseFrom(type, 1);
    for (std::size_t step = 0; step < kQuarter.size(); ++step) {
        const bool start = step == 0;
        const bool safe = start || step == kStarStep;
        Object& square = addSquare(ring, layout.placeOf(type, kQuarter[step]),
                                   start ? colourOf(type) : kWhite, safe);
        if (start) square.tag = startTagOf(type);
        if (safe) addMark(square, painted("ludo/star", start ? kWhite : kSun.lighter(0.4f)));
        if (step == kGatewayStep) {
            square.tag = gatewayTagOf(next);
            // Points from the square to the centre, along the home column. This relies on the ring
            // standing at the origin.
            addMark(square, painted("ludo/arrow", colourOf(next)))
                .setAngle(angleOf(-square.position()));
        }
    }
}

void addHomeColumn(Object& board, Object& columns, const BoardLayout& layout, TokenType type) {
    const auto at = [&](float x, float y) { return layout.placeOf(type, {x, y}); };
    Object& column = columns.child({.name = columnNameOf(type)});
    for (int step = 0; step < kColumnLength; ++step) {
        // Runs inwards from -6 to -2; the finishing point follows at -1 as the sixth child of the
        // column.
        addSquare(column, at(0, static_cast<float>(step - 6)), colourOf(type).lighter(0.35f), true);
    }
    // Has a place, a tag and a `Square` but no shape, since the triangle below is what is seen
    // there.
    column.child({.name = "Finish", .tag = kFinishTag, .at = at(0, -1)}).add<Square>(true);
    // A triangle with its tip at the centre. Those of the four colours meet there and fill a
    // square 2.94 pitches wide.
    board.child().add<Shape>({.colour = colourOf(type).lighter(0.35f),
                              .outline = 4 * kPixel,
                              .points = {at(0, 0), at(-1.47f, -1.47f), at(1.47f, -1.47f)}});

    // Centred on the middle square of the column. Half of 4.5 reaches from -4 to -6.25 and -1.75,
    // which covers the squares from -6 to -2 but not the finishing point at -1.
    Object& area = board.child({.name = "Home column area", .at = at(0, -4)});
    area.add<Collider>(
        {.form = Form::box(glm::abs(layout.placeOf(type, kColumnAreaSize))), .trigger = true});
    area.add<trigger>();
}

/// Returns the glow that marks the yard on its colour's turn.
Object& addYard(Object& board, Object& homebases, const BoardLayout& layout, TokenType type) {
    // A colour that nobody plays still gets its yard, in a paler shade.
    const bool seated = GameMaster::instance->playerOf(type).has_value();
    const Colour colour = colourOf(type).lighter(seated ? 0 : 0.5f);
    Object& yard =
        board.child({.name = "Yard", .at = layout.yardOf(type), .size = Vec2{5.88f * kPitch}});
    yard.add<Shape>({.colour = colour, .radius = 0.55f * kPitch, .outline = kLine});
    const Vec2 lawn{4.2f * kPitch};
    // Larger than the lawn by 0.7 of a pitch, so it stands out as a rim of 0.35 on each side.
    Object& glow = yard.child({.name = "Glow", .size = lawn + 0.7f * kPitch});
    glow.add<Shape>({.colour = kWhite.withAlpha(0.85f), .radius = 1.15f * kPitch});
    fadeTo(glow, 0.3f, 0.5).ease(ease::inOutSine).pingPong();
    yard.child({.size = lawn})
        .add<Shape>({.colour = kCream, .radius = 0.8f * kPitch, .outline = kLine});

    // The home base has a different root from the yard, so it copies the yard's position. The two
    // coincide while the root stands at the origin.
    Object& points = homebases.child({.name = homeNameOf(type), .at = yard.position()});
    for (const Vec2 way : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        // Neighbouring places are 1.9 pitches apart and 1.5 wide, which leaves 0.4 between them.
        points.child({.at = way * 0.95f * kPitch, .size = Vec2{1.5f * kPitch}})
            .add<Shape>({.colour = colour.lighter(0.55f),
                         .radius = kRound,
                         .outline = kLine,
                         .outlineColour = colour});
    }
    return glow;
}

void addFinish(Object& board) {
    Object& finish = board.child({.name = "Finish area", .size = Vec2{1.05f * kPitch}});
    finish.add<Shape>({.colour = kCream, .radius = kRound, .outline = 4 * kPixel});
    finish.child({.size = Vec2{0.72f * kPitch}}).add<Sprite>({.picture = "shell/trophy"});
    // One circle serves all colours; the component reads the colour from the token that enters.
    finish.add<Collider>({.form = Form::circle(kFinishRadius), .trigger = true});
    finish.add<Finish_trigger>();
}

} // namespace

Vec2 BoardLayout::placeOf(TokenType type, Vec2 squares) const {
    // Makes one quarter turn clockwise for each colour between the first and `type`, and none for
    // the first itself. One turn takes the start {-1, -6} to {-6, 1}, right beside {-7, 1}, where
    // the first quarter ends, so the ring closes without a gap.
    for (TokenType at = first; at != type; at = clockwiseFrom(at, 1)) {
        squares = -perpendicular(squares);
    }
    return squares * kPitch;
}

Board addBoard(Scene& scene, const BoardLayout& layout) {
    Object& board = scene.create({.name = "Board", .size = Vec2{15.56f * kPitch}});
    board.add<Shape>({.colour = kCream,
                      .radius = 0.8f * kPitch,
                      .outline = kit::kOutline * kPixel,
                      .shadow = {0, -14 * kPixel},
                      .shadowColour = kInk});
    const Board parts{scene.create({.name = "Waypoints"}), scene.create({.name = "HomeBases"}),
                      board.add<BoardHighlighter>()};
    Object& ring = parts.waypoints.child({.name = kRingName});
    Object& columns = parts.waypoints.child({.name = kColumnsName});
    for (const TokenType type : kColours) {
        addQuarterOfRing(ring, layout, type);
        addHomeColumn(board, columns, layout, type);
        // The highlighter keeps the glow under its colour.
        parts.highlighter.images[type] = addYard(board, parts.homebases, layout, type);
    }
    addFinish(board);
    return parts;
}

} // namespace vantorel::ludo
