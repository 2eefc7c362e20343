/*
 * Builds what each player sees and touches around the board, and the indicator that lies on the
 * board while a shot is aimed. A seat is laid out once and turned to face its side, while the
 * placement slider hangs straight from the canvas. The slider, timer display, hint and indicator
 * begin inactive and are switched by the striker that receives them. Sizes that must agree with
 * the board are worked out from world units.
 */
#include "games/carrom/seat.h"

#include "games/carrom/match.h"

namespace vantorel::CarromGameAI {
namespace {

// The view is 8.4 units high, so on a screen 1920 high one unit would take about 229 pixels.
constexpr float kPixelsPerUnit = Screen::kPortrait.y / (2 * kViewSize);
/// From the middle of the screen.
constexpr float kSliderDistance = 610;
constexpr float kRowDistance = 738;

/// Has a turn banner ask for the cover while the queen is down.
class CoverReminder : public Component {
public:
    void onCreate() override {
        // The banner must already have its label when this component is added.
        label_ = object().findBelow<Label>().at(0);
        usual_ = label_->text;
    }
    // Set anew in each frame, so the usual words return by themselves once the queen is covered or
    // put back.
    void onLateFrame() override { label_->text = match().RedDroped ? "Cover the queen" : usual_; }

private:
    Ref<Label> label_;
    std::string usual_;
};

// Never turned for the top player: its handle stays in line with the striker.
Slider& addPlacementSlider(Object& canvas, Side side) {
    constexpr float kInset = 70;
    // As long on the screen as the striker's path on the board, so handle and striker move by the
    // same distance.
    constexpr float kTravel = 2 * kLineReach * kPixelsPerUnit;
    Object& object = canvas.child({.name = "Placement",
                                   .at = {0, kSliderDistance * endOf(side)},
                                   .size = {kTravel + 2 * kInset, 130},
                                   .active = false});
    object.child({.size = {kTravel + 60, 60}})
        .add<Shape>({.colour = rgb(0x96582F), .radius = kRound, .outline = kit::kOutline});
    // Half the handle's width is 66, less than the inset of 70, so at either end it still lies
    // within the slider.
    Object& handle = object.child({.size = {132, 132}, .angle = facing(side)});
    handle.add<Sprite>({.picture = painted("carrom/handle", colourOf(side))});
    // The range is in world units: the value is used directly as the striker's x.
    auto& slider = object.add<Slider>(
        {.min = -kLineReach, .max = kLineReach, .inset = kInset, .handle = handle});
    // Looks up the slider on its own object as it is created, so it has to come after it.
    object.add<OverlapCollider_CaromGame>();
    return slider;
}

Object& addHint(Object& seat) {
    // Worked out from white's line for both sides, since the hint turns with its seat.
    constexpr float kStrikerY = (kCentre.y - lineOf(kWhiteSide)) * kPixelsPerUnit;
    Object& hint = seat.child({.name = "Hint", .order = 1, .active = false});
    Object& plate = hint.child({.at = {0, -238}, .size = {640, 96}});
    plate.add<Shape>({.colour = kCream, .radius = kRound, .outline = kit::kOutline});
    kit::text(plate, "Pull back and let go", {.size = 52});
    Object& hand = hint.child({.at = {0, kStrikerY}, .size = {150, 150}, .pivot = {0.4f, 0.95f}});
    hand.add<Sprite>({.picture = "carrom/hand"});
    // Away from the middle of the board, as a player would pull.
    moveLocalYTo(hand, kStrikerY - 130, 1.2).ease(ease::inOutSine).loop();
    return hint;
}

} // namespace

Seat addSeat(Object& canvas, Side side) {
    constexpr Vec2 kClockAt{360, 0};
    constexpr Vec2 kClockSize{132, 132};
    Object& seat = canvas.child({.name = "Seat", .angle = facing(side)});
    Object& row = seat.child({.at = {0, -kRowDistance}});
    // The seat itself is turned to its side; what is read on it is turned on to the reader, who is
    // the person at the other end when the computer sits here.
    const float toReader = kit::readingAngle(side) - facing(side);
    Label& score = kit::scoreBadge(row, side, {-330, 0});
    // The badge is turned as a whole, through the label's parent. If the seat faces 180 and the
    // reading angle is 0, this turns it by -180 and so cancels the seat's turn.
    score.object().parent()->setLocalAngle(toReader);
    auto& coin = row.child({.at = {-462, 0}, .size = {124, 124}}).add<Sprite>();

    Object& display = row.child({.name = "Timer", .active = false});
    Object& banner = kit::turnBanner(display, side, {});
    banner.setLocalAngle(toReader);
    banner.add<CoverReminder>();
    display.child({.at = kClockAt, .size = kClockSize})
        .add<Shape>({.colour = kCream, .radius = kRound, .outline = kit::kOutline});
    auto& bar = display.child({.at = kClockAt, .size = kClockSize})
                    .add<Sprite>({.picture = painted("carrom/ring", colourOf(side)),
                                  .fill = Fill::Clockwise});
    // Must be a direct child of the display, because the striker shows and hides the whole timer
    // through this label's parent. A turn of 30 seconds shows 29 from its first frame, hence the
    // starting text.
    Label& seconds = kit::text(display, "29", {.at = kClockAt, .size = 52});
    seconds.object().setLocalAngle(toReader);
    return {score, coin, addPlacementSlider(canvas, side), seconds, bar, addHint(seat)};
}

Object& addPowerIndicator(Scene& scene, Side side) {
    constexpr float kArrowLength = 11;
    Object& indicator = scene.create({.name = "Power", .order = 1, .active = false});
    indicator.child({.size = {7, 7}})
        .add<Shape>({.colour = colourOf(side).withAlpha(0.25f),
                     .radius = kRound,
                     .outline = 0.16f,
                     .outlineColour = colourOf(side)});
    // Runs along the up axis, so the indicator points the way of the shot when it takes the
    // striker's angle.
    indicator.child().add<Line>({.points = {{0, 0}, {0, kArrowLength}},
                                 .width = 0.24f,
                                 .colour = kInk,
                                 .dash = 0.4f,
                                 .gap = 0.6f});
    indicator.child({.at = {0, kArrowLength}})
        .add<Shape>({.colour = colourOf(side),
                     .outline = 0.16f,
                     .points = {{0, 1}, {-0.7f, -0.4f}, {0, -0.1f}, {0.7f, -0.4f}}});
    return indicator;
}

} // namespace vantorel::CarromGameAI
