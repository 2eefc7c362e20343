#pragma once

#include "engine/engine.h"
#include "shell/game.h"
#include "shell/hub/countdown.h"
#include "shell/ui/palette.h"

// What every game has, in the one look. Sizes and places are in logical pixels on a canvas.
namespace vantorel::kit {

/// The width of the dark line round things.
inline constexpr float kOutline = 8;

/// The orders of the canvases that the kit makes. A game's own canvas, at 0, lies behind them all.
inline constexpr int kCountdownOrder = 10;
inline constexpr int kResultOrder = 20;
inline constexpr int kMenuOrder = 30;
inline constexpr int kOverlayOrder = 100;

// Small pieces.

/// Makes the scene's camera, with a dotted ground of `colour`. Change the ground by its
/// `background`.
Camera& backdrop(Colour colour, float cameraSize = 9.6f);

/// The ground's dots alone, over the whole of `canvas`.
void dots(Object& canvas);

struct TextOptions {
    Vec2 at{};
    float size = 48;
    Colour colour = kInk;
    /// `at` is the text's left end, centre or right end.
    Align align = Align::Centre;
    /// Wider text shrinks, or wraps; 0 for no limit.
    float width = 0;
    /// Lines that together stand taller shrink, unless they wrap; 0 for no limit.
    float height = 0;
    bool wrap = false;
    float outline = 0;
    float angle = 0;
};

Label& text(Object& parent, std::string text, const TextOptions& options = {});

/// A rounded, outlined plate that keeps touches from what lies behind it.
Object& card(Object& parent, const Placing& placing, Colour colour = kCream);

/// A bank of `colour` all round a clear rectangle of `inner` pixels at the middle of `parent`,
/// reaching off the screen, with an outlined rim: the edge of a field laid over the world.
Object& bank(Object& parent, Vec2 inner, Colour colour);

/// Keeps `object` over all of the window, bars and all, whatever its canvas: for a veil.
void coverWindow(Object& object);

/// A titled card in the middle of the screen, or `at` from it, with everything else dimmed and out
/// of reach. What the caller puts on it is placed from the middle of the screen.
Object& dialog(Object& parent, std::string title, Vec2 size, Vec2 at = {});

/// Makes `object` a button that gives under the finger and clicks.
Button& makePressable(Object& object, Action action);

struct ButtonOptions {
    Vec2 at{};
    Vec2 size{808, 186};
    Colour colour = kSun;
    float textSize = 62;
    float angle = 0;
};

/// A button named after its text. Its object carries the `Shape`.
Button& button(Object& parent, std::string text, Action action, const ButtonOptions& options = {});

Button& roundButton(Object& parent, std::string name, std::string picture, Action action, Vec2 at);

struct SliderStyle {
    std::string name = "Slider";
    Vec2 at{};
    float width = 840;
    float min = 0;
    float max = 1;
    Colour colour = kSun;
};

/// Its `fill` carries the `Shape` of the coloured part.
Slider& slider(Object& parent, const SliderStyle& style);

/// Plays a sound of the interface, at the effects volume, that carries on through a scene load.
void playInterfaceSound(const Sound& sound);

// Menus. Each is an opaque canvas of its own: a whole scene, or a screen to show and hide.

/// An empty screen with a back button, for a menu of a game's own design.
Object& menuScreen(std::string name, Colour colour, Action back);

struct ModeMenu {
    /// One line.
    std::string howToPlay;
    Action twoPlayers;
    Action computer;
    Action back;
};

Object& modeMenu(const Game& game, const ModeMenu& menu);

/// The stops of the level slider, which is 0, 1 or 2.
enum class Level { Easy, Normal, Hard };

struct LevelChoice {
    Action play;
    Action back;
    /// Where the slider stands when the screen opens, and so what a player who leaves it plays.
    Level start = Level::Normal;
};

struct LevelScreen {
    Object& panel;
    /// 0, 1 or 2. It goes back to its start when the panel is hidden or left, so read it before
    /// that.
    Slider& slider;
};

LevelScreen levelScreen(const LevelChoice& choice);

struct Menus {
    Object& modePanel;
    Object& levelPanel;
    Slider& slider;
};

/// Both menus in one scene. "Play the computer" runs `menu.computer`, if there is one, and shows
/// the level screen, whose slider starts at `start`; its back button shows the mode menu again.
Menus menuWithLevels(const Game& game, const ModeMenu& menu, Action play,
                     Level start = Level::Normal);

// In a match.

/// Who sits at each end of the screen in a match: a person, or nobody, where the computer plays.
struct Seats {
    bool red = true;
    bool blue = true;
    /// The sides sit at the left and right ends of a landscape screen, red at the left, rather
    /// than at its bottom and top.
    bool atLeftAndRight = false;
};

/// Seats the match whose scene is being built; the hub seats a person at each end again. What
/// belongs to an empty seat, its score, banner or result, is turned to the person instead, who is
/// the only one there to read it.
void seat(Seats seats);
/// Whether a person sits at that side's end of the screen.
bool personAt(Side side);
/// The angle at which something at `end` reads the right way up for whoever reads it: the one who
/// sits there, or, where nobody does, the person at the other end.
float readingAngle(Side end, bool personThere);
/// The same for what belongs to a side of the match as seated.
inline float readingAngle(Side side) { return readingAngle(side, personAt(side)); }
/// The same for a landscape match whose sides sit at the ends of the screen, red's at the left:
/// a reader at the left end sees the screen turned a quarter clockwise, one at the right end a
/// quarter the other way.
inline float readingAngleAtEnds(Side side) { return readingAngle(side) - 90; }

struct CountdownLook {
    /// Shows the match's banner when the count ends.
    bool showBanner = false;
    /// Where a person sits at each end, their two numbers stand side by side across the middle
    /// rather than one in each half: for a field whose pieces start in the halves.
    bool acrossMiddle = false;
};

/// Three, two, one, go, on a canvas of its own. It starts when that is enabled, facing the person,
/// or, where a person sits at each end, once in each half facing its reader.
Timer_Counter& countdown(const CountdownLook& look = {});
/// The same, started so that its "go" shows `goAt` seconds after the scene's start: for a game
/// whose play opens at a time of its own rather than at the end of the count.
Timer_Counter& countdownWithGoAt(double goAt);

/// Turns a count that a game runs itself to whoever reads it, as `countdown` does: each time
/// `canvas` is enabled, `near` alone shows in the middle facing the person, or, where a person sits
/// at each end, `near` and `far` show one in each half facing its reader. The game shows the same
/// number on both.
void countFacesReaders(Object& canvas, Object& near, Object& far, bool acrossMiddle = false);

/// The badge of a countdown that a game runs itself: a round sun plate `diameter` pixels across on
/// `parent`, with a cream number, as `countdown` shows. The game sets the label's text; its parent
/// is the badge.
Label& countBadge(Object& parent, float diameter);

/// The short line under a number that someone may read from the other end, so that its 6 is not
/// taken for a 9, nor its 10 for 01: `at` is the middle of the number and `size` its font size.
/// An outlined number's line is outlined as wide, in ink.
Shape& underline(Object& parent, Vec2 at, float size, Colour colour = kInk.withAlpha(0.5f),
                 float outline = 0);

/// A side's score, turned to face its reader, and underlined. The label's parent is the badge.
Label& scoreBadge(Object& parent, Side side, Vec2 at);

/// How a score badge swells when its score changes, so that the change catches the eye.
struct Swell {
    /// Added to the badge's scale at the height of the swell.
    Vec2 amount{0.3f};
    double seconds = 0.5;
};

/// Shows `points` on the label of a score badge and swells the badge, or the label where it has
/// no parent. The badge ends as big as it was, even when a newer swell cuts this one short.
void showScore(Label& score, int points, const Swell& swell = {});

/// Says whose turn it is, facing that side's reader. It pops in whenever it is activated.
Object& turnBanner(Object& parent, Side side, Vec2 at, std::string text = "");
/// The same in any colour, for a game with more sides than red and blue.
Object& turnBanner(Object& parent, Colour colour, Vec2 at, float angle, std::string text);

/// Both sides' banners, of which one is shown. Red's starts shown.
struct TurnBanners {
    Ref<Object> red;
    Ref<Object> blue;

    void show(Side side) const {
        red->setActive(side == Side::Red);
        blue->setActive(side == Side::Blue);
    }
};

/// The two banners, `reach` below and above the centre.
TurnBanners turnBanners(Object& parent, float reach);

/// Put it where no thumb slips onto it.
Button& exitButton(Object& parent, Vec2 at, Action action);

struct Announcement {
    std::string text;
    Colour colour = kSun;
    /// A trophy and confetti, or a plain card.
    bool celebrates = true;
    /// Leaves the middle of the screen clear, for a board that shows how the match was won.
    bool showsBoard = false;
    /// Played when the panel is shown.
    const Sound* sound = nullptr;
    /// Builds the panel on this object of a canvas, above its other children, instead of on a
    /// canvas of its own: for a panel that must live and go with something that outlasts a scene.
    Object* within = nullptr;
    /// For a landscape match whose sides sit at the ends of the screen, red's at the left: each
    /// reads its card there, instead of at the bottom and the top.
    bool sidesAtEnds = false;
};

struct ResultPanel {
    /// An inactive canvas: activate it to announce the result, on a card for each person. It keeps
    /// touches from the game.
    Object& panel;
    /// The second person's card follows this text, and the colour of this card.
    Label& text;
    Shape& card;
};

ResultPanel resultPanel(const Announcement& announcement);
/// "RED WIN" or "BLUE WIN", and "DRAW". Each plays its jingle unless the game plays its own.
ResultPanel winPanel(Side winner, bool withSound = true);
ResultPanel drawPanel(bool withSound = true);

/// Draws a stick of that side's colour on `object`, and returns the scene values for its `Stick`.
StickOptions dressAsStick(Object& object, Side side);

/// A stick whose direction is the screen's for both sides. `S` is `Stick`, or derives from it.
template <class S = Stick>
S& stick(Object& parent, Side side, Vec2 at) {
    Object& object = parent.child({.name = "Stick", .at = at});
    return object.add<S>(dressAsStick(object, side));
}

} // namespace vantorel::kit
