/*
 * Runs the application frame by frame and works it from outside: fingers and keys go in through
 * input(), and answers are read back from the scene and from what would be drawn. Frames are run
 * in step alone; wait, the gestures and the errands all come down to it. touch and lift keep
 * fingers_ matched to what the engine was told, so a finger's last place is known when it is
 * lifted. The errands at the end find controls with reachable and press them with tapButton.
 */
#include "tools/rig/rig.h"

#include <chrono>

#include "platform/assets.h"
#include "platform/display.h"
#include "services/ads.h"
#include "shell/hub/return_to_hub.h"
#include "shell/start.h"

namespace vantorel {
namespace {

// Apart from the numbers a caller is likely to use: with the same number, a tap would move the
// caller's finger instead of pressing a new one.
constexpr int kGestureFinger = 100;
constexpr double kTapSeconds = 0.05;
/// Long enough for a finger that stops to leave no fling behind.
constexpr double kRestSeconds = 0.25;
constexpr float kLegibleOpacity = 0.5f;
constexpr int kMostScrolls = 20;

/// The result that a text announces, if it does.
std::optional<std::string> resultIn(std::string text) {
    // A result may be set on two lines, as "RED\nWIN".
    std::ranges::transform(text, text.begin(), [](unsigned char c) {
        return std::isspace(c) ? ' ' : static_cast<char>(std::tolower(c));
    });
    if (text == "draw" || text == "match draw") return "draw";
    // Only the start has to match, so "Red wins!" gives "red", while a draw must be the whole
    // text.
    for (const std::string colour : {"red", "blue", "green", "yellow", "white", "black"}) {
        if (text.starts_with(colour + " win") || text.starts_with(colour + " won")) return colour;
    }
    return std::nullopt;
}

} // namespace

std::string_view nameOf(Mode mode) {
    // Indexed by the value of Mode, so the order here must follow the enum's.
    constexpr std::array kNames{"two", "easy", "normal", "hard", "computer"};
    return kNames[static_cast<std::size_t>(mode)];
}

Rig::Rig(const std::vector<HubEntry>& entries, Host host)
    : entries_(entries), font_(std::make_unique<Font>()) {
    // The engine gets bare pointers to the font and the rig's device. Both members are declared
    // before engine_, so they are destroyed after it.
    host.typeface = font_.get();
    if (!host.gallery) host.gallery = &builtInGallery();
    if (!host.device) host.device = &device;
    engine_ = std::make_unique<Engine>(std::move(host));
    startShell(entries);
    wait(0.1);
}

Rig::~Rig() = default;

void Rig::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // A window of its own shape lays the screen out for itself before the first picture.
        if (window) display().measure();
        const auto before = std::chrono::steady_clock::now();
        engine_->frame();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - before;
        if (afterFrame) afterFrame(took.count());
    }
}

void Rig::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

// The condition is tested before any frame runs, so one that already holds takes no time, and once
// more after the last frame, so one met just at the limit still counts.
bool Rig::waitUntil(const std::function<bool()>& condition, double limit) {
    Stopwatch waiting;
    waiting.realTime = true;
    while (!condition()) {
        if (waiting.passed(limit)) return false;
        step();
    }
    return true;
}

void Rig::touch(int finger, Vec2 point) {
    point = screen().rect().clamp(point);
    const bool isNew = fingers_.insert_or_assign(finger, point).second;
    isNew ? input().fingerDown(finger, point) : input().fingerMove(finger, point);
}

void Rig::lift(int finger) {
    // extract removes the finger and hands back its last point; for a finger that is not down it
    // gives nothing, and the call has no effect.
    if (const auto lifted = fingers_.extract(finger)) input().fingerUp(finger, lifted.mapped());
}

void Rig::liftAll() {
    while (!fingers_.empty()) lift(fingers_.begin()->first);
}

std::optional<Vec2> Rig::finger(int finger) const {
    const auto found = fingers_.find(finger);
    return found == fingers_.end() ? std::nullopt : std::optional(found->second);
}

void Rig::tap(Vec2 point) {
    touch(kGestureFinger, point);
    wait(kTapSeconds);
    lift(kGestureFinger);
    step(2);
}

void Rig::tapButton(std::string_view name) {
    if (!waitUntil([&] { return reachable(name) != nullptr; })) {
        throw std::runtime_error(fmt::format("no \"{}\" within reach in {}", name, scene().name()));
    }
    tap(*reachable(name));
}

void Rig::drag(Vec2 from, Vec2 to, double seconds) {
    // At 120 frames a second, 0.3 seconds make 36 steps and so 37 touches, the first at `from` and
    // the last at `to`. At least one step keeps the division below from being by zero.
    const int frames = std::max(roundToEven(seconds * clock().frameRate), 1);
    for (int frame = 0; frame <= frames; ++frame) {
        touch(kGestureFinger,
              lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    wait(kRestSeconds);
    lift(kGestureFinger);
    step(2);
}

void Rig::pressKey(Key key) {
    input().key(key, true);
    step();
    input().key(key, false);
    step();
}

void Rig::forEachText(const std::function<void(const Label&, const Seen&)>& visit) const {
    for (const Seen& seen : everythingSeen()) {
        const auto* label = seen.object->find<Label>();
        if (!label || !label->running() || label->text.empty() || !seen.toScreen.invertible())
            continue;
        const bool inView = seen.clip.value_or(screen().rect()).contains(seen.toScreen.origin);
        if (inView && seen.opacity * label->colour.a >= kLegibleOpacity) visit(*label, seen);
    }
}

std::vector<std::string> Rig::texts() const {
    std::vector<std::string> found;
    forEachText([&](const Label& label, const Seen&) { found.push_back(label.text); });
    return found;
}

std::set<std::string> Rig::textsTurnedBeyond(float angle, float limit) const {
    constexpr float kSlack = 1;
    std::set<std::string> found;
    forEachText([&](const Label& label, const Seen& seen) {
        // The remainder lies between -180 and 180, so a text at 350 is 10 away from 0 and not 350.
        const float away = std::remainder(angleOf(seen.toScreen.x) - angle, 360.0f);
        if (std::abs(away) > limit + kSlack) found.insert(label.text);
    });
    return found;
}

std::set<std::string> Rig::textsUpsideDownTo(float angle) const {
    return textsTurnedBeyond(angle, 90);
}

std::set<std::string> Rig::textsNotUprightTo(float angle) const {
    return textsTurnedBeyond(angle, 45);
}

bool Rig::shows(std::string_view text) const {
    const std::vector<std::string> all = texts();
    return std::ranges::find(all, text) != all.end();
}

Object* Rig::reachable(std::string_view name) const {
    for (Control* control : scene().findAll<Control>()) {
        Object& object = control->object();
        if (object.name != name || !screen().rect().contains(screenPoint(object))) continue;
        // A control that lies under another is passed over, since a touch at its centre would go
        // to the other one.
        if (controlAt(screenPoint(object)) == control) return &object;
    }
    return nullptr;
}

std::vector<std::string> Rig::results() const {
    std::vector<std::string> found;
    for (const std::string& text : texts()) {
        const auto result = resultIn(text);
        if (result && std::ranges::find(found, *result) == found.end()) found.push_back(*result);
    }
    return found;
}

bool Rig::atHub() const { return scene().buildIndex() == kHub; }

int Rig::ads() const { return Interstitial_Ad::instance->requests(); }

Display& Rig::display() {
    if (!display_) {
        display_ = std::make_unique<Display>(
            *font_, Display::Options{.offscreen = window.value_or(Screen::kPortrait / 2.0f),
                                     .turns = !window});
    }
    return *display_;
}

void Rig::draw() {
    display().draw(*engine_);
    display().present();
}

void Rig::screenshot(const std::string& path) {
    display().draw(*engine_);
    display().savePng(path);
}

void Rig::open(const Game& game) {
    const auto entry =
        std::ranges::find(entries_, game.name, [](const HubEntry& e) { return e.game.name; });
    if (entry == entries_.end())
        throw std::runtime_error(fmt::format("the hub has no {}", game.name));
    settle();
    for (int scrolls = 0; scrolls < kMostScrolls && !reachable(entry->name); ++scrolls) {
        // An entry at a y of -900 gives 1: the finger goes from -600 to 600 and carries the list,
        // and the entry with it, towards the middle.
        const float way = screenPoint(*Ref<Object>(scene().find(entry->name))).y < 0 ? 1 : -1;
        drag({0, -600 * way}, {0, 600 * way});
    }
    tapButton(entry->name);
}

void Rig::chooseMode(Mode mode, const Action& atLevel) {
    tapButton(mode == Mode::Two ? "Two players" : "Play the computer");
    // These modes go on without a level screen, so `atLevel` is not called for them.
    if (mode == Mode::Two || mode == Mode::Computer) return;
    if (!waitUntil([this] { return reachable("Level slider") != nullptr; }))
        throw std::runtime_error("no level screen");
    const Object& slider = *reachable("Level slider");
    // Easy gives 0, Normal 1 and Hard 2, which relies on their standing together in Mode in that
    // order.
    const auto level = static_cast<float>(static_cast<int>(mode) - static_cast<int>(Mode::Easy));
    tap(toScreen(slider)(slider.get<Slider>().placeOf(level)));
    wait(0.6);
    if (atLevel) atLevel();
    tapButton("Play");
}

void Rig::enter(const Game& game, Mode mode) {
    open(game);
    chooseMode(mode);
}

void Rig::settle() {
    liftAll();
    wait(0.1);
    // A button is tapped only if it is there, so a missing one costs no wait. The tap runs frames,
    // so "Got it" is looked for on the screen that closing left.
    for (const char* button : {"Close", "Got it"}) {
        if (reachable(button)) tapButton(button);
    }
}

} // namespace vantorel
