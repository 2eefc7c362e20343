/*
 * Builds the full-screen menus that come before a match: the choice of opponent, and the level
 * screen with its face and slider. The level screen collects its moving parts in one SliderLook
 * and hands that to SliderAnimation at the end. menuWithLevels() joins the two screens by finding
 * their buttons by name and adding clicks that hide one panel and show the other.
 */
#include "shell/audio/sounds.h"
#include "shell/ui/animations.h"
#include "shell/ui/kit.h"
#include "shell/ui/slider_animation.h"

namespace vantorel::kit {
namespace {

// These two are object names as well as labels: menuWithLevels() finds the buttons by them, so
// building and finding must share the same constant.
constexpr const char* kBackButton = "Back";
constexpr const char* kComputerButton = "Play the computer";
constexpr std::array kLevelColours{kGreen, kSun, rgb(0xFF6F67)};

/// The face of the level screen, from calm to fierce. Returns the parts that move and the head.
SliderLook addFace(Object& panel) {
    constexpr float kEyeY = 14;
    panel.child({.at = {0, 40}, .size = {440, 70}}).add<Sprite>({.picture = "shell/shadow"});
    Object& face = panel.child({.name = "Face", .at = {0, 340}, .scale = Vec2{1.5f}});
    // The mirrored flag lets one picture serve both sides of the face.
    const auto part = [&](Object& parent, const char* picture, Vec2 at, Vec2 size,
                          bool mirrored = false) -> Object& {
        Object& object = parent.child({.at = at, .size = size});
        object.add<Sprite>({.picture = picture, .flipX = mirrored});
        return object;
    };

    SliderLook look;
    look.horn = part(face, "shell/horn", {}, {150, 150}, true);
    look.horn2 = part(face, "shell/horn", {}, {150, 150});
    Object& head = face.child({.size = {350, 350}});
    head.add<Shape>({.radius = kRound, .outline = 6});
    // This assignment replaces the whole list, so it has to come before levelScreen() adds the
    // level names and the slider's fill.
    look.imagesToColor = {head};
    part(face, "shell/face", {}, {350, 350});
    // Both pupils hang from one object at height 14 + 42 = 56, and their own places are counted
    // from there.
    Object& gaze = face.child({.at = {0, kEyeY + 42}});
    look.eye = part(gaze, "shell/pupil", {-66, 0}, {44, 44});
    look.eye2 = part(gaze, "shell/pupil", {66, 0}, {44, 44});
    // The brows sit above the point that they turn about, so a frown brings them down over the
    // eyes.
    look.cover = part(face, "shell/brow", {74, kEyeY + 14}, {120, 120});
    look.cover2 = part(face, "shell/brow", {-74, kEyeY + 14}, {120, 120}, true);
    look.smile = part(face, "shell/fangs", {0, -98}, {140, 84});
    return look;
}

} // namespace

// The panel is returned active, so a caller with two such screens must hide one.
Object& menuScreen(std::string name, Colour colour, Action back) {
    Object& panel = addCanvas(std::move(name), {.order = kMenuOrder, .background = colour});
    panel.add<Control>();
    dots(panel);
    roundButton(panel, kBackButton, "shell/back", std::move(back), {-432, 836});
    return panel;
}

Object& modeMenu(const Game& game, const ModeMenu& menu) {
    Object& panel = menuScreen("Mode menu", game.colour.lighter(0.15f), menu.back);
    Object& disc = panel.child({.at = {0, 384}, .size = {680, 680}});
    disc.add<Shape>({.colour = kWhite.withAlpha(0.45f), .radius = kRound});
    Object& picture = disc.child({.size = {600, 600}});
    picture.add<Sprite>({.picture = game.icon()});
    // The picture breathes a few times as the menu opens and then rests, so that a menu left alone
    // costs nothing to show. It is let go in its last shrink, which runs out.
    constexpr float kBreathSeconds = 2.4f;
    constexpr float kBreathPause = 0.1f;
    constexpr int kBreaths = 3;
    constexpr double kBeforeRest = 0.05;
    auto& pulse = picture.add<PulseAnimation>(
        {.duration = kBreathSeconds, .scaleMultiplier = 1.04f, .delayBetweenPulses = kBreathPause});
    // That is 3 * (2.4 + 0.1) - 0.05 = 7.45 seconds, just short of the 7.5 at which a fourth
    // breath would be due. Only the animation is destroyed; the picture stays.
    pulse.after(kBreaths * (kBreathSeconds + kBreathPause) - kBeforeRest,
                [&pulse] { destroy(pulse); });
    text(panel, std::string(game.title), {.at = {0, -58}, .size = 124, .width = 980});
    text(panel, menu.howToPlay, {.at = {0, -208}, .size = 46, .width = 940, .wrap = true});
    button(panel, "Two players", menu.twoPlayers, {.at = {0, -432}, .colour = kRed});
    button(panel, kComputerButton, menu.computer, {.at = {0, -676}, .colour = kSun});
    return panel;
}

LevelScreen levelScreen(const LevelChoice& choice) {
    Object& panel = menuScreen("Level screen", kNight, choice.back);
    SliderLook look = addFace(panel);

    Object& drum = panel.child({.name = "Level", .at = {0, -116}});
    const auto name = [&](const char* level) -> Object& {
        Object& label = text(drum, level, {.size = 124}).object();
        // The name joins the list that SliderAnimation is given for colouring, next to the head
        // and the slider's fill.
        look.imagesToColor.emplace_back(label);
        return label;
    };
    look.easyText = name("Easy");
    look.normalText = name("Normal");
    look.hardText = name("Hard");

    Slider& level =
        slider(panel, {.name = "Level slider", .at = {0, -330}, .width = 860, .max = 2});
    level.wholeNumbers = true;
    level.glide = 22;
    // The level's number is used directly as a slider value from 0 to 2, so the order of Level has
    // to match the stops Easy, Normal and Hard.
    look.startLevel = static_cast<float>(choice.start);
    level.setValue(look.startLevel);
    // Connected after the starting value is set, and silent unless the slider is held, so that
    // only a person's own move clicks.
    level.changed.connect(level, [&level](float) {
        if (level.held()) playInterfaceSound(sounds::kClick);
    });
    for (const float stop : {0.0f, 1.0f, 2.0f}) {
        // placeOf() gives the slider's own position for a value, which keeps the marks under the
        // handle's stops if the width changes.
        level.object()
            .child({.at = level.placeOf(stop), .size = {24, 24}})
            .add<Shape>({.colour = kInk, .radius = kRound});
    }
    look.difficultySlider = level;
    look.imagesToColor.push_back(level.fill);
    look.ButtonBottomImage =
        button(panel, "Play", choice.play, {.at = {0, -676}, .size = {604, 186}, .textSize = 72})
            .object();
    look.levelColors = kLevelColours;
    look.levelGradientColors = kLevelColours;
    // Added last, when every field of the look has been filled in.
    panel.add<SliderAnimation>(look);
    return {panel, level};
}

Menus menuWithLevels(const Game& game, const ModeMenu& menu, Action play, Level start) {
    // No back action is passed, because the way back is connected below, once the mode menu
    // exists.
    const LevelScreen levels = levelScreen({.play = std::move(play), .start = start});
    Object& modePanel = modeMenu(game, menu);
    const auto switchBy = [](Object& from, std::string_view button, Object& to) {
        // The captures refer to the panels themselves, not to this lambda's parameters, so they
        // hold after it returns, as long as both panels live. The click is added beside the action
        // that the button was built with, and does not replace it.
        from.find(button)->get<Button>().clicked.connect(to, [&from, &to] {
            from.setActive(false);
            to.setActive(true);
        });
    };
    switchBy(modePanel, kComputerButton, levels.panel);
    switchBy(levels.panel, kBackButton, modePanel);
    // Hidden at the end, which leaves the mode menu as the screen that opens first.
    levels.panel.setActive(false);
    return {modePanel, levels.panel, levels.slider};
}

} // namespace vantorel::kit
