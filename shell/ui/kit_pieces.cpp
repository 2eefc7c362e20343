/*
 * Makes the basic pieces that the menus and match screens are put together from: backdrops, text,
 * cards, dialogs, buttons and sliders. Most functions add child objects to a parent and return the
 * part a caller goes on to use. Buttons of both shapes end in makePressable(), which supplies the
 * sound, the action and the press. Dots and Veil adjust themselves every frame, so what they cover
 * stays covered when the window changes.
 */
#include "shell/audio/effects_volume.h"
#include "shell/audio/sounds.h"
#include "shell/ui/kit.h"

namespace vantorel::kit {
namespace {

constexpr Vec2 kDotPitch{110, 110};
constexpr float kPressedScale = 0.95f;
constexpr double kPressSeconds = 0.07;
constexpr float kRoundButtonSize = 116;
constexpr float kTrackHeight = 62;
constexpr float kHandleSize = 128;

/// Keeps the dots equally faint on a light ground and a dark one, and over a screen that turns.
class Dots : public Component {
public:
    void onEnable() override { onLateFrame(); }
    void onLateFrame() override {
        // The nearest canvas decides the ground, or the camera where that canvas has no
        // background. A canvas is required above this object, as the result is used without a
        // test.
        const Colour ground =
            object().findAbove<Canvas>()->background.value_or(camera().background);
        const float lightness = 0.3f * ground.r + 0.6f * ground.g + 0.1f * ground.b;
        // The cube keeps dark grounds near the minimum: black gives 0.04, a middle grey of 0.5
        // gives 0.0775 and white gives 0.34.
        object().opacity = 0.04f + 0.3f * lightness * lightness * lightness;
        const Vec2 size =
            object().findAbove<Canvas>()->overBars ? screen().window().size() : screen().size();
        if (object().size() != size) object().setSize(size);
    }
};

/// Keeps a veil over all of the window, either way round, also while what it holds is scaled down.
class Veil : public Component {
public:
    void onEnable() override { onLateFrame(); }
    void onLateFrame() override {
        const Vec2 shown = screen().window().size();
        // A square on the longer side fits either way round. A window of 1080 by 1920 gets 2400,
        // which still spans 1920 when scaled down to 0.8.
        const Vec2 size{1.25f * std::max(shown.x, shown.y)};
        if (object().size() != size) object().setSize(size);
    }
};

// Depth is given as a positive number and turned into a shadow that falls downwards.
ShapeOptions plate(Colour colour, float radius, float depth) {
    return {.colour = colour,
            .radius = radius,
            .outline = kOutline,
            .shadow = {0, -depth},
            .shadowColour = kInk};
}

} // namespace

Camera& backdrop(Colour colour, float cameraSize) {
    auto& camera = scene().add<Camera>({.size = cameraSize, .background = colour});
    // This canvas is given no background, so its dots take their faintness from the camera's
    // colour.
    dots(addCanvas("Backdrop", {.order = -10, .overBars = true}));
    return camera;
}

void dots(Object& canvas) {
    Object& layer = canvas.child({.name = "Dots"});
    layer.add<Sprite>({.picture = "shell/dot", .tile = kDotPitch});
    layer.add<Dots>();
}

Label& text(Object& parent, std::string text, const TextOptions& options) {
    // The pivot makes the given position the edge that the text is aligned to. At x = 100 with a
    // width of 200, left-aligned text spans 100 to 300 and right-aligned text -100 to 100.
    const float pivot = options.align == Align::Left     ? 0
                        : options.align == Align::Centre ? 0.5f
                                                         : 1;
    return parent
        .child({.name = "Text",
                .at = options.at,
                .size = {options.width, options.height},
                .angle = options.angle,
                .pivot = {pivot, 0.5f}})
        .add<Label>({.text = std::move(text),
                     .size = options.size,
                     .colour = options.colour,
                     .align = options.align,
                     .wrap = options.wrap,
                     .outline = options.outline});
}

Object& card(Object& parent, const Placing& placing, Colour colour) {
    Object& card = parent.child(placing);
    card.add<Shape>(plate(colour, 56, 16));
    card.add<Control>();
    return card;
}

// Veil sets the object's size from then on, so a size given by the caller does not last.
void coverWindow(Object& object) {
    object.add<OverBars>();
    object.add<Veil>();
}

Object& bank(Object& parent, Vec2 inner, Colour colour) {
    const Vec2 screenSize = screen().size();
    // Each piece reaches off the screen; the background, of the bank's colour, fills the rest of a
    // wider window.
    Object& bank = parent.child({.name = "Bank"});
    for (const float end : {-1.0f, 1.0f}) {
        // With an inner height of 1200 and a screen height of 1920, the centre is 1560 out and the
        // piece runs from 600, the edge of the opening, to 2520.
        bank.child({.at = {0, end * (inner.y + screenSize.y) / 2}, .size = screenSize})
            .add<Shape>({.colour = colour});
        // The side pieces are only as high as the opening, so they meet the top and bottom ones
        // without overlapping.
        bank.child({.at = {end * (inner.x + screenSize.x) / 2, 0}, .size = {screenSize.x, inner.y}})
            .add<Shape>({.colour = colour});
    }
    bank.child({.size = inner + 2 * kOutline})
        .add<Shape>({.colour = kClear, .radius = 24, .outline = kOutline});
    return bank;
}

Object& dialog(Object& parent, std::string title, Vec2 size, Vec2 at) {
    Object& veil = parent.child({.name = title});
    veil.add<Shape>({.colour = kInk.withAlpha(0.7f)});
    coverWindow(veil);
    veil.add<Control>();
    card(veil, {.at = at, .size = size});
    // The title belongs to the veil and not to the card, so the card's position is added; it sits
    // 104 below the card's top. This is the last use of the string, which may therefore be moved.
    text(veil, std::move(title),
         {.at = at + Vec2{0, size.y / 2 - 104}, .size = 68, .width = size.x - 80});
    return veil;
}

Button& makePressable(Object& object, Action action) {
    auto& button = object.add<Button>([] { playInterfaceSound(sounds::kClick); });
    button.clicked.connect(button, std::move(action));
    // The resting scale is taken now and returned to on every release, so the object must already
    // have its final scale when it is made pressable.
    button.holdChanged.connect(button, [&object, rest = object.scale()](bool held) {
        scaleTo(object, held ? rest * kPressedScale : rest, kPressSeconds).inRealTime();
    });
    return button;
}

Button& button(Object& parent, std::string text, Action action, const ButtonOptions& options) {
    const Vec2 size = options.size;
    // The text is copied as the object's name, which lets a caller find the button by its words.
    Object& body =
        parent.child({.name = text, .at = options.at, .size = size, .angle = options.angle});
    body.add<Shape>(plate(options.colour, size.y * 0.3f, size.y * 0.08f));
    // The shine is measured from the top left corner in shares of the height. On a button of 604
    // by 186 it starts at about {-257, 65} and is 104 wide.
    body.child({.at = size * Vec2{-0.5f, 0.5f} + size.y * Vec2{0.24f, -0.15f},
                .size = size.y * Vec2{0.56f, 0.065f},
                .pivot = {0, 0.5f}})
        .add<Shape>({.colour = kWhite.withAlpha(0.55f), .radius = kRound});
    kit::text(body, std::move(text),
              {.size = std::min(options.textSize, size.y * 0.42f), .width = size.x - 48});
    return makePressable(body, std::move(action));
}

Button& roundButton(Object& parent, std::string name, std::string picture, Action action, Vec2 at) {
    Object& body =
        parent.child({.name = std::move(name), .at = at, .size = Vec2{kRoundButtonSize}});
    body.add<Shape>(plate(kCream, kRound, 9));
    body.child({.size = {68, 68}}).add<Sprite>({.picture = std::move(picture)});
    return makePressable(body, std::move(action));
}

Slider& slider(Object& parent, const SliderStyle& style) {
    Object& area =
        parent.child({.name = style.name, .at = style.at, .size = {style.width, kHandleSize + 16}});
    // The handle's centre stays half a handle inside each end. At a width of 860 it travels 732,
    // and the groove is 794 long, passing the centre by 31, its own rounded end, on both sides.
    const float inset = kHandleSize / 2;
    const ShapeOptions groove{.colour = rgb(0x555A86), .radius = kRound, .outline = kOutline};
    area.child({.size = {style.width - 2 * inset + kTrackHeight, kTrackHeight}}).add<Shape>(groove);
    // The fill starts as a round piece as wide as the track is high, and the slider is given it
    // together with the handle.
    Object& fill = area.child({.name = "Fill", .size = Vec2{kTrackHeight}});
    fill.add<Shape>(groove).colour = style.colour;
    Object& handle = area.child({.name = "Handle", .size = Vec2{kHandleSize}, .order = 1});
    handle.add<Shape>(plate(kCream, kRound, 10));
    return area.add<Slider>(
        {.min = style.min, .max = style.max, .inset = inset, .handle = handle, .fill = fill});
}

void playInterfaceSound(const Sound& sound) {
    // With no effects volume present the sound is skipped, so buttons also work in a scene without
    // one.
    if (EffectsVol::instance) EffectsVol::instance->audioEffectSource->playOnce(sound);
}

} // namespace vantorel::kit
