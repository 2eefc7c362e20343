/*
 * Runs the game one logic frame at a time and draws the picture from its state. The subsystems
 * live together in one `Members`, which the free accessors reach through `run`; `Engine`'s
 * constructor sets that pointer once all members are built and its destructor clears it, so the
 * accessors work only in between. `frame` fixes the order of time, input, physics, component
 * calls, tweens and routines, and leaves destruction and scene loads for its end. `draw` shares
 * `unstepped` with `stepPhysics` but only reads it.
 */
#include "engine/runtime.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/painter.h"
#include "engine/input/captures.h"
#include "engine/motion/scheduler.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace vantorel {
namespace {

/// `kPhysicsStep` at the clock's precision.
constexpr double kStepSeconds = 0.02;

template <class T>
T& either(T* given, T& fallback) {
    return given ? *given : fallback;
}

} // namespace

// Members are built in the order declared, so `host` and `memoryDisk` and `quietSpeaker` must stay
// above `random`, `store` and `mixer`, whose initialisers use them.
struct Engine::Members {
    Members(Engine& engine, Host host) : engine(engine), host(std::move(host)) {}

    Engine& engine;
    Host host;
    Device quietDevice;
    Speaker quietSpeaker;
    Typeface guessedTypeface;
    Gallery emptyGallery;
    Disk memoryDisk;
    Secrets memorySecrets;

    std::mutex faultsMutex;
    std::vector<std::string> faults;
    Clock clock;
    Random random{host.seed};
    Screen screen;
    Store store{either(host.disk, memoryDisk)};
    Mixer mixer{either(host.speaker, quietSpeaker)};
    Input input;
    Captures captures;
    Physics physics;
    Scheduler scheduler;
    Tweens tweens;
    Scene scene;
    Mailbox mailbox;
    Workers workers;
    /// Game time that the physics has yet to catch up with.
    double unstepped = 0;
    bool focused = true;
};

namespace {

Engine::Members* run = nullptr;

} // namespace

Engine& engine() { return run->engine; }
Clock& clock() { return run->clock; }
Random& random() { return run->random; }
Screen& screen() { return run->screen; }
Store& store() { return run->store; }
Mixer& mixer() { return run->mixer; }
Input& input() { return run->input; }
Physics& physics() { return run->physics; }
Scheduler& scheduler() { return run->scheduler; }
Tweens& tweens() { return run->tweens; }
Scene& scene() { return run->scene; }
Workers& workers() { return run->workers; }
const Settings& settings() { return run->host.settings; }
Device& device() { return either(run->host.device, run->quietDevice); }
Typeface& typeface() { return either(run->host.typeface, run->guessedTypeface); }
Gallery& gallery() { return either(run->host.gallery, run->emptyGallery); }
Secrets& secrets() { return either(run->host.secrets, run->memorySecrets); }

void postToMainThread(Action completion) { run->mailbox.post(std::move(completion)); }

// Each distinct message is kept and printed once, so a fault that recurs every frame gives a
// single line. The lock spans search and insertion, or two threads could both add the same text.
void reportFault(const std::string& what) {
    const std::scoped_lock lock(run->faultsMutex);
    if (std::ranges::find(run->faults, what) != run->faults.end()) return;
    run->faults.push_back(what);
    fmt::print(stderr, "vantorel: fault: {}\n", what);
}

Engine::Engine(Host host) {
    if (run) throw std::logic_error("only one engine can run at a time");
    members_ = std::make_unique<Members>(*this, std::move(host));
    run = members_.get();
    Log::enabled = true;
}

// `run` is cleared last because the steps before it go through the accessors. Workers are waited
// for first, before the scene comes down, and the flush follows the unload so that it takes in
// what components store as they quit or are disabled.
Engine::~Engine() {
    workers().waitForAll();
    scene().tellAll(Calls::kQuit, [](Component& component) { component.onQuit(); });
    scene().unload(true);
    store().flush();
    shared_.clear();
    members_.reset();
    run = nullptr;
}

void Engine::frame() {
    Scene& scene = run->scene;
    clock().tick();
    input().beginFrame();
    run->mailbox.deliver();
    scene.startNewcomers();
    run->captures.claim();
    stepPhysics();
    run->captures.deliver();
    scene.tellAll(Calls::kFrame, [](Component& component) { component.onFrame(); });
    scheduler().runCalls();
    tweens().advance();
    scheduler().runRoutines();
    scene.tellAll(Calls::kLateFrame, [](Component& component) { component.onLateFrame(); });
    scheduler().runEndOfFrame();
    mixer().update();
    scene.carryOutDestructions();
    store().update(clock().realTime(), scene.leaving());
    // Loading comes last, when this frame's calls to the old scene's components are over.
    if (scene.leaving()) {
        // A touch belongs to the scene that it began in: the next one never hears of it.
        run->captures.cancelAll();
        input().disownAll();
        physics().resetLayers();
        scene.carryOutLoad();
    }
}

// Game time is spent in whole steps and the rest carries over: starting from zero, 0.05 s runs two
// steps and leaves 0.01, which `interpolate` gets as a share of 0.5.
void Engine::stepPhysics() {
    // Repeated adding and subtracting can leave a due step a hair short of 0.02; without this
    // slack it would slip to the next frame.
    constexpr double kRounding = 1e-9;
    run->unstepped += clock().exactDelta();
    for (; run->unstepped >= kStepSeconds - kRounding; run->unstepped -= kStepSeconds) {
        scene().tellAll(Calls::kPhysicsStep,
                        [](Component& component) { component.onPhysicsStep(); });
        physics().step();
        scene().startNewcomers();
    }
    physics().interpolate(static_cast<float>(run->unstepped / kStepSeconds));
}

void Engine::draw(DrawList& list, float pixel, double ahead) {
    // `ahead` is real time, so the clock's scale turns it into game time. With 0.01 s unstepped
    // and 0.005 ahead at scale 1 the share is 0.75; the clamp holds it at 1 however late the next
    // frame is.
    const double unstepped = run->unstepped + ahead * clock().scale;
    physics().interpolate(clamp01(static_cast<float>(unstepped / kStepSeconds)));
    list.screenSize = screen().size();
    list.background = camera().background;
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    Painter painter(list, pixel);
    for (const Seen& seen : everythingSeen()) {
        // Checked before the opacity test, so even a fully transparent canvas sets the background;
        // of several, the last one visited wins.
        if (const auto* canvas = seen.object->find<Canvas>(); canvas && canvas->background) {
            list.background = *canvas->background;
        }
        if (seen.opacity <= 0 || !seen.toScreen.invertible()) continue;
        seen.object->tell([&](Component& component) {
            const auto* drawable = as<const Drawable>(component);
            if (!drawable) return;
            painter.begin(seen);
            drawable->draw(painter);
        });
    }
}

void Engine::setFocus(bool focused) {
    // The new state is stored before anyone is told, so `focused` already agrees inside `onFocus`;
    // a repeated value does nothing.
    if (std::exchange(run->focused, focused) == focused) return;
    if (!focused) input().cancelAll();
    scene().tellAll(Calls::kFocus, [focused](Component& component) { component.onFocus(focused); });
}

bool Engine::focused() const { return members_->focused; }

std::vector<std::string> Engine::faults() const {
    const std::scoped_lock lock(members_->faultsMutex);
    return members_->faults;
}

} // namespace vantorel
