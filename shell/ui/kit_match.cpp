/*
 * Builds what surrounds a match: the countdown, the score and turn badges and the result, turned
 * towards the people who read them. Who sits where is held in one shared value, which seat()
 * writes and personAt() and the angle functions read. Some pieces take it once, when they are
 * built, while the countdown and a two-card result read it again on activation. A result is built
 * inactive; activating the returned panel is what starts its sound, springs and scaling, and its
 * text and colour are changed through the returned label and card.
 */
#include "shell/audio/sounds.h"
#include "shell/ui/kit.h"

namespace vantorel::kit {
namespace {

constexpr Vec2 kResultCardSize{860, 230};

/// Makes its object spring into view whenever it is activated.
class PopIn : public Component {
public:
    explicit PopIn(double seconds) : seconds_(seconds) {}

    // Each activation starts over from 0.6 and ends at exactly 1, so a scale set on the object
    // itself is lost. Put any lasting scale on a parent, as the result does with FitToScreen on
    // the object that holds its cards.
    void onEnable() override {
        object().setScale(0.6f);
        // The outBack ease runs a little past 1 before it settles. Real time keeps the spring
        // independent of the speed of the game's clock.
        scaleTo(object(), 1, seconds_).ease(ease::outBack).inRealTime();
    }

private:
    double seconds_;
};

/// Keeps the top player's copy of a result the same as the original. A match whose scene was
/// built before its seats were taken shows the cards of the ends where a person sits once it is
/// announced, or the bottom one where nobody does.
class Echo : public Component {
public:
    Echo(const ResultPanel& original, const ResultPanel& copy)
        : text_(original.text), card_(original.card), copiedText_(copy.text),
          copiedCard_(copy.card) {}

    // The original is Red's card and the copy Blue's. With Red alone or nobody seated the original
    // shows, with Blue alone the copy does, and with both seated both do.
    void onEnable() override {
        card_->object().setActive(personAt(Side::Red) || !personAt(Side::Blue));
        copiedCard_->object().setActive(personAt(Side::Blue));
        // Copying at once spares the copy a first frame with old words or colour.
        onLateFrame();
    }
    // Callers hold just the original label and shape, and may change them at any time, so both
    // values are carried over every frame.
    void onLateFrame() override {
        copiedText_->text = text_->text;
        copiedCard_->colour = card_->colour;
    }

private:
    Ref<Label> text_;
    Ref<Shape> card_;
    Ref<Label> copiedText_;
    Ref<Shape> copiedCard_;
};

/// Keeps a result's two cards, and the picture between them, within a screen that may have turned.
class FitToScreen : public Component {
public:
    explicit FitToScreen(bool acrossScreen) : acrossScreen_(acrossScreen) {}

    // The scale is measured at activation, not when the panel is built. A distance of 1065 gives
    // 1065 / 1420 = 0.75, which brings a card placed 640 out to 480; from 1420 upwards the scale
    // stays at 1.
    void onEnable() override {
        const float between = acrossScreen_ ? screen().size().x : screen().size().y;
        object().setScale(std::min(between / 1420, 1.0f));
    }

private:
    /// The two cards lie at the left and right rather than at the bottom and top.
    bool acrossScreen_;
};

/// Activates its target some time after it starts.
class ActivateLater : public Component {
public:
    ActivateLater(Object& target, double seconds) : target_(target), seconds_(seconds) {}

    void onStart() override {
        // The callback holds its own copy of the reference and tests it when the time comes, since
        // the target may have gone during the wait.
        after(seconds_, [target = target_] {
            if (target) target->setActive(true);
        });
    }

private:
    Ref<Object> target_;
    double seconds_;
};

// The one record of who is seated, shared by everything in this namespace. Changing it moves
// nothing that is already laid out: Echo and CountFacesReaders read it when they are next enabled,
// but a badge or banner keeps the angle it was made with.
Seats seated;

/// Turns the countdown to whoever reads it as the match is seated when the count begins: one
/// number in the middle for one person, or one in each half for two.
class CountFacesReaders : public Component {
public:
    CountFacesReaders(Object& near, Object& far, bool acrossMiddle)
        : near_(near), far_(far), acrossMiddle_(acrossMiddle) {}

    void onEnable() override {
        constexpr float kAlone = 440;
        constexpr float kEach = 360;
        // Each number sits about halfway between the middle and its reader's edge.
        constexpr float kFromMiddle = 0.21f;
        const bool both = personAt(Side::Red) && personAt(Side::Blue);
        far_->setActive(both);
        // With one reader or none, the near number serves whoever is there, Red's end being the
        // default. Position, size and angle are all set again, as an earlier count may have laid
        // it out for two.
        if (!both) {
            const Side reader = personAt(Side::Blue) ? Side::Blue : Side::Red;
            near_->setLocalPosition(Vec2{});
            near_->setSize(Vec2{kAlone});
            near_->setLocalAngle(angleFor(reader));
            return;
        }
        // Across the middle each number sits to its reader's right.
        constexpr float kAcross = 0.2f;
        for (const Side side : {Side::Red, Side::Blue}) {
            Object& number = side == Side::Red ? *near_ : *far_;
            const Vec2 toSide = seated.atLeftAndRight ? Vec2{endOf(side), 0} : Vec2{0, endOf(side)};
            // A quarter turn of the direction to the side gives that reader's right: {0, -1}
            // becomes {1, 0}, and {0, 1} becomes {-1, 0}. The two numbers therefore never share a
            // half.
            const Vec2 across{-toSide.y, toSide.x};
            // On a screen of 1080 by 1920 with readers at bottom and top, the numbers lie 0.2 *
            // 1080 = 216 sideways when placed across the middle, or else 0.21 * 1920 = 403 towards
            // each reader.
            number.setLocalPosition(acrossMiddle_ ? kAcross * screen().size().x * across
                                                  : kFromMiddle * screen().size() * toSide);
            number.setSize(Vec2{kEach});
            number.setLocalAngle(angleFor(side));
        }
    }

private:
    static float angleFor(Side reader) {
        return seated.atLeftAndRight ? readingAngleAtEnds(reader) : readingAngle(reader);
    }

    Ref<Object> near_;
    Ref<Object> far_;
    bool acrossMiddle_;
};

ResultPanel addResultCard(Object& parent, Side reader, const Announcement& announcement) {
    // A result that shows the board moves its cards out from 390 to 640, leaving the middle clear.
    // The factor from endOf() puts the card on its reader's side.
    const float reach = (announcement.showsBoard ? 640.0f : 390.0f) * endOf(reader);
    const Placing atEnd{.at = {reach, 0}, .angle = readingAngleAtEnds(reader)};
    const Placing atEdge{.at = {0, reach}, .angle = readingAngle(reader)};
    Placing placing = announcement.sidesAtEnds ? atEnd : atEdge;
    placing.size = kResultCardSize;
    Object& plate = card(parent, placing, announcement.colour);
    plate.add<PopIn>(0.4);
    Label& words =
        text(plate, announcement.text,
             {.size = 140, .colour = kCream, .width = 760, .height = 200, .outline = 10});
    // The plate stands in the panel's place here, and resultPanel() swaps in the real panel before
    // returning to its caller.
    return {plate, words, plate.get<Shape>()};
}

} // namespace

// Call this before building score badges, turn banners or results, which choose their angles and
// cards from the seats as they are made.
void seat(Seats seats) { seated = seats; }

bool personAt(Side side) { return side == Side::Red ? seated.red : seated.blue; }

// Something at an empty end turns to the person opposite, so with Red alone seated Blue's pieces
// also face Red. When neither end has a person, each keeps its own direction.
float readingAngle(Side end, bool personThere) {
    if (personThere) return facing(end);
    return personAt(opposite(end)) ? facing(opposite(end)) : facing(end);
}

void countFacesReaders(Object& canvas, Object& near, Object& far, bool acrossMiddle) {
    canvas.add<CountFacesReaders>(near, far, acrossMiddle);
}

// Both pictures hang from a holder below the canvas, while the component that places them sits on
// the canvas itself. Activating the canvas is thus enough to lay the numbers out for the present
// seats.
Timer_Counter& countdown(const CountdownLook& look) {
    Object& canvas = addCanvas("Countdown", {.order = kCountdownOrder});
    Object& holder = canvas.child({.name = "TimerCanvas"});
    Object& near = holder.child({});
    Object& far = holder.child({});
    countFacesReaders(canvas, near, far, look.acrossMiddle);
    canvas.add<AudioSource>();
    return canvas.add<Timer_Counter>({.CountdownTimerText = near.add<Sprite>(),
                                      .farCopy = far.add<Sprite>(),
                                      .TimerCanvas = holder,
                                      .no = {"shell/three", "shell/two", "shell/one", "shell/go"},
                                      .Timerbeep = &sounds::kBeep,
                                      .Whistle = &sounds::kWhistle,
                                      .puchforce = {0.3f, 0.3f},
                                      .ShowBanner = look.showBanner});
}

Timer_Counter& countdownWithGoAt(double goAt) {
    Timer_Counter& counter = countdown();
    Object& canvas = counter.object();
    canvas.setActive(false);
    // The timer needs an object of its own, because the canvas it will wake is inactive. A goAt
    // below kSecondsToGo gives a wait of zero instead of a negative one.
    scene()
        .create({.name = "Countdown start"})
        .add<ActivateLater>(canvas, std::max(goAt - Timer_Counter::kSecondsToGo, 0.0));
    return counter;
}

// Every measure is a share of the diameter, so the badge looks alike at any size: at 110 the
// outline is 5 and the number 70.4 high. The label starts empty for the caller to fill.
Label& countBadge(Object& parent, float diameter) {
    Object& badge = parent.child({.name = "Count", .size = Vec2{diameter}});
    badge.add<Shape>({.colour = kSun,
                      .radius = kRound,
                      .outline = kOutline,
                      .shadow = {0, -diameter / 22},
                      .shadowColour = kInk});
    badge
        .child({.at = Vec2{-0.27f, 0.21f} * diameter,
                .size = Vec2{0.2f, 0.06f} * diameter,
                .angle = 40})
        .add<Shape>({.colour = kWhite.withAlpha(0.55f), .radius = kRound});
    return text(badge, "",
                {.at = {0, -diameter / 60},
                 .size = 0.64f * diameter,
                 .colour = kCream,
                 .outline = diameter / 22});
}

Shape& underline(Object& parent, Vec2 at, float size, Colour colour, float outline) {
    // Drawn for a number 80 high, as the score badge's; an outline goes round the line, which
    // keeps its gap below the number.
    const float scale = size / 80;
    // The outline is added to the drop and, twice, to the size, so the line's top stays put. For a
    // number 40 high with an outline of 4, the centre is 27.5 down and the height 11.5, leaving
    // the top at 21.75, just as with no outline.
    return parent
        .child({.name = "Underline",
                .at = at - Vec2{0, 47 * scale + outline},
                .size = Vec2{44, 7} * scale + 2 * outline})
        .add<Shape>({.colour = colour, .radius = kRound, .outline = outline});
}

Label& scoreBadge(Object& parent, Side side, Vec2 at) {
    Object& badge =
        parent.child({.name = "Score", .at = at, .size = {124, 136}, .angle = readingAngle(side)});
    badge.add<Shape>({.colour = colourOf(side), .radius = 38, .outline = kOutline});
    constexpr Vec2 kScoreAt{0, 6};
    constexpr float kScoreSize = 80;
    Label& score = text(badge, "0", {.at = kScoreAt, .size = kScoreSize, .width = 100});
    // The two players read a badge from opposite ends.
    underline(badge, kScoreAt, kScoreSize);
    return score;
}

void showScore(Label& score, int points, const Swell& swell) {
    score.text = std::to_string(points);
    // The label is a child of its badge, so the parent is swelled to move plate and number
    // together. A label without a parent swells by itself.
    Object& badge = score.object().parent() ? *score.object().parent() : score.object();
    punchScale(badge, swell.amount, swell.seconds);
}

// Empty text stands for the usual words of that side. The work is done by the overload that takes
// a colour and an angle, which has no such default.
Object& turnBanner(Object& parent, Side side, Vec2 at, std::string text) {
    if (text.empty()) text = side == Side::Red ? "Red's turn" : "Blue's turn";
    return turnBanner(parent, colourOf(side), at, readingAngle(side), std::move(text));
}

Object& turnBanner(Object& parent, Colour colour, Vec2 at, float angle, std::string text) {
    Object& banner = parent.child({.name = "Turn", .at = at, .size = {480, 116}, .angle = angle});
    banner.add<Shape>({.colour = kCream,
                       .radius = kRound,
                       .outline = kOutline,
                       .shadow = {0, -10},
                       .shadowColour = kInk});
    banner.child({.at = {-180, 0}, .size = {64, 64}})
        .add<Shape>({.colour = colour, .radius = kRound, .outline = 6});
    // The qualifier is needed because the parameter called text hides the function.
    kit::text(banner, std::move(text), {.at = {34, 0}, .size = 56, .width = 330});
    banner.add<PopIn>(0.25);
    return banner;
}

TurnBanners turnBanners(Object& parent, float reach) {
    TurnBanners banners{turnBanner(parent, Side::Red, {0, -reach}),
                        turnBanner(parent, Side::Blue, {0, reach})};
    // Red's banner is the one on show when the pair is handed over.
    banners.show(Side::Red);
    return banners;
}

Button& exitButton(Object& parent, Vec2 at, Action action) {
    return roundButton(parent, "Exit", "shell/close", std::move(action), at);
}

ResultPanel resultPanel(const Announcement& announcement) {
    Object& panel = announcement.within
                        ? announcement.within->child(
                              {.name = "Result", .size = screen().size(), .order = kResultOrder})
                        : addCanvas("Result", {.order = kResultOrder, .overBars = true});
    // Inactive from here on, so that the sound and the springs added below wait for the caller to
    // activate the panel.
    panel.setActive(false);
    // A panel inside another object gets its cover of the whole window this way; the separate
    // canvas asks for it with overBars.
    if (announcement.within) coverWindow(panel);
    panel.add<Control>();
    // Without a board to show, the scene behind is dimmed. With one, both this shade and the
    // emblem in the middle are left off.
    if (!announcement.showsBoard) panel.add<Shape>({.colour = kInk.withAlpha(0.55f)});
    panel.add<AudioSource>({.clip = announcement.sound, .playOnEnable = true});

    Object& content = panel.child();
    content.add<FitToScreen>(announcement.sidesAtEnds);
    if (announcement.celebrates) {
        content.child().add<Particles>({.picture = "shell/confetti",
                                        .colours = {kRed, kBlue, kSun, kGreen, kCream},
                                        .burst = 110,
                                        .rate = 35,
                                        .seconds = 2.2f,
                                        .variety = 0.75f,
                                        .speed = 2000,
                                        .size = 48,
                                        .growth = 0.8f,
                                        .spin = 400,
                                        .drag = 1.8f});
    }
    Object& emblem = content.child({.size = {400, 400}, .active = !announcement.showsBoard});
    emblem.add<Sprite>({.picture = announcement.celebrates ? "shell/trophy" : "shell/scales"});
    emblem.add<PopIn>(0.55);

    // A card for each person; one at the bottom when nobody sits at either end.
    const Side reader = personAt(Side::Red) || !personAt(Side::Blue) ? Side::Red : Side::Blue;
    const ResultPanel first = addResultCard(content, reader, announcement);
    // When both are seated the first card is Red's, so the copy is Blue's. Echo must be given the
    // first card as the original, since that is the one returned for callers to edit.
    if (personAt(Side::Red) && personAt(Side::Blue))
        panel.add<Echo>(first, addResultCard(content, Side::Blue, announcement));
    return {panel, first.text, first.card};
}

ResultPanel winPanel(Side winner, bool withSound) {
    return resultPanel({.text = winner == Side::Red ? "RED WIN" : "BLUE WIN",
                        .colour = colourOf(winner),
                        .sound = withSound ? &sounds::kWin : nullptr});
}

ResultPanel drawPanel(bool withSound) {
    return resultPanel(
        {.text = "DRAW", .celebrates = false, .sound = withSound ? &sounds::kDraw : nullptr});
}

// This gives the object its looks and size but adds nothing that reads a thumb; the returned range
// and handle are for whoever makes the stick.
StickOptions dressAsStick(Object& object, Side side) {
    constexpr float kRange = 84;
    // The thumb has more room to land in than the base shows.
    object.setSize({340, 340});
    object.child({.name = "Base", .size = {260, 260}}).add<Sprite>({.picture = "shell/stick_base"});
    Object& handle = object.child({.name = "Handle", .size = {140, 140}});
    handle.add<Sprite>({.picture = painted("shell/stick_handle", colourOf(side))});
    return {.range = kRange, .handle = handle};
}

} // namespace vantorel::kit
