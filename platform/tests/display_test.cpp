/*
 * Renders scenes into an offscreen display and checks the captured pixels, as well as the reuse of
 * textures, touches, frame timing and memory. Tests on the fixture change the scene, call draw to
 * run a frame, render it and capture it, and then read colours at points of the game's screen. The
 * tests on a fixed display build their own and read window pixels directly. Functions such as
 * scene() and clock() are called only once a test has its engine, which the fixture ensures by
 * holding it as a member.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include "engine/engine.h"
#include "platform/main_loop.h"

namespace vantorel {
namespace {

constexpr Colour kPureRed = rgb(0xFF0000);
constexpr Colour kPureGreen = rgb(0x00FF00);
constexpr Colour kPureBlue = rgb(0x0000FF);

/// A window wider than the game, at a quarter of its size: a bar lies on either side.
class OnDisplay : public testing::Test {
protected:
    // The members exist before this body runs, so scene() has its engine. Here 9.6 is half the
    // height of the view: 960 points of the screen, so one unit of the scene is 100 points. Blue
    // marks whatever nothing covers, the bars included.
    OnDisplay() { scene().add<Camera>({.size = 9.6f, .background = kPureBlue}); }

    void draw() {
        engine.frame();
        display.draw(engine);
        picture = display.capture();
    }
    /// The pixel at a point of the game's screen, as 0xRRGGBB.
    std::uint32_t at(Vec2 point) const {
        // The screen has its origin in the middle and y upwards, while the picture starts at the
        // top left with y downwards. Four points make a pixel, so {560, 500} is pixel (340, 115).
        // The 270 pixels of the game span 65 to 335, which puts that one in the right bar.
        const glm::ivec2 pixel =
            Vec2{picture->w, picture->h} / 2.0f + Vec2{point.x, -point.y} / 4.0f;
        // Rows are stepped by the pitch, in bytes, which may be more than the width times four.
        const auto* bytes =
            static_cast<const Uint8*>(picture->pixels) + pixel.y * picture->pitch + pixel.x * 4;
        return bytes[0] << 16 | bytes[1] << 8 | bytes[2];
    }
    // The event is taken at once, so the next engine.frame() already sees it.
    void push(SDL_Event event) {
        SDL_PushEvent(&event);
        loop.takeEvents();
    }

    // The order of these members matters: the display and the engine are given the font, and the
    // loop is given both of them. Destruction runs backwards, so each goes before what it uses.
    Font font;
    Display display{font, {.offscreen = glm::ivec2{400, 480}}};
    Engine engine{{.typeface = &font}};
    MainLoop loop{engine, display};
    Surface picture;
};

TEST_F(OnDisplay, DrawsInOrderWithinTheScreenAndItsMasks) {
    // Red is created first but has the higher order, so it must cover green where they cross. Red
    // spans y from 400 to 600 points and green from 300 to 700, so 500 shows red and 650 green.
    // Red is also far wider than the screen, and must be cut off at x = 540.
    scene().create({.at = {0, 5}, .size = {99, 2}, .order = 1}).add<Shape>({.colour = kPureRed});
    scene().create({.at = {0, 5}, .size = {1, 4}}).add<Shape>({.colour = kPureGreen});
    // The mask reaches 100 points from the middle and its white child 300, so white shows at 80
    // and the background at 120.
    Object& window = addCanvas().child({.size = {200, 200}});
    window.add<Mask>();
    window.child({.size = {600, 600}}).add<Shape>({.colour = kWhite});
    draw();
    EXPECT_EQ(at({0, 500}), 0xFF0000u);
    EXPECT_EQ(at({0, 650}), 0x00FF00u);
    EXPECT_EQ(at({530, 500}), 0xFF0000u);
    EXPECT_EQ(at({560, 500}), 0x0000FFu) << "a bar";
    EXPECT_EQ(at({80, 0}), 0xFFFFFFu);
    EXPECT_EQ(at({120, 0}), 0x0000FFu);
}

TEST_F(OnDisplay, DrawsPicturesAndTextAndFreesThemWithTheirScene) {
    Object& card = scene().create({.size = {4, 4}});
    card.add<Sprite>({.picture = painted("shell/stick_handle", kPureRed),
                      .back = painted("shell/stick_handle", kPureGreen)});
    addCanvas().child({.at = {0, -600}}).add<Label>({.text = "I", .size = 400, .colour = kWhite});
    draw();
    EXPECT_EQ(at({130, 0}), 0xFF0000u);
    EXPECT_EQ(at({0, -600}), 0xFFFFFFu);
    // Half a turn about the upright axis brings the back, in green, to the front.
    card.setRotation(turnAbout(kAxisY, 180));
    draw();
    EXPECT_EQ(at({130, 0}), 0x00FF00u);

    scene().define("Empty", [](Scene&) {});
    // Loading the empty scene takes the card and the label away, and the very next draw must let
    // go of their textures.
    scene().load(0);
    draw();
    EXPECT_EQ(display.textureCount(), 0u);
    EXPECT_TRUE(engine.faults().empty());
}

TEST_F(OnDisplay, DrawsAFrameOfManyNewPicturesWithEachRasterisedOnce) {
    // Red comes twice on purpose: both pieces have the same name and size, so one raster must
    // serve them. The pieces stand at x = -300, -100, 100 and 300 points.
    const std::array colours{kPureRed, kPureGreen, kWhite, kPureRed};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        scene()
            .create({.at = {-3 + 2.0f * static_cast<float>(i), 0}, .size = {1.5f, 1.5f}})
            .add<Sprite>({.picture = painted("shell/stick_handle", colours[i])});
    }
    // A missing picture still gets an entry, with no texture in it. Later draws find that entry,
    // and so neither try again nor report it again.
    scene().create({.at = {0, 3}, .size = {1, 1}}).add<Sprite>({.picture = "no such picture"});
    draw();
    // The handle is shaded in the middle, so each channel may fall a little short of its paint.
    const auto near = [](std::uint32_t pixel, std::uint32_t paint) {
        // Compares blue, green and red in turn, each of which may be off by 0x30: 0xCF passes for
        // 0xFF, and 0xCE does not.
        for (int shift = 0; shift < 24; shift += 8) {
            if (std::abs(int(pixel >> shift & 0xFF) - int(paint >> shift & 0xFF)) > 0x30)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(near(at({-300, 0}), 0xFF0000u));
    EXPECT_TRUE(near(at({-100, 0}), 0x00FF00u));
    EXPECT_TRUE(near(at({100, 0}), 0xFFFFFFu));
    EXPECT_TRUE(near(at({300, 0}), 0xFF0000u));
    EXPECT_EQ(display.textureCount(), 4u) << "three paints, and the missing picture's empty place";
    draw();
    EXPECT_EQ(display.textureCount(), 4u);
    EXPECT_EQ(engine.faults().size(), 1u) << "the missing picture is reported once";
}

// A picture is drawn only when it differs from the last one, so every change must be seen as one:
// the window must show what a fresh one would.
TEST_F(OnDisplay, ShowsEveryChangeAsAFreshWindowWould) {
    // The tiled backdrop covers the whole screen, so whatever a change uncovers has a pattern that
    // must be restored exactly.
    Object& backdrop = addCanvas().child({.size = {1080, 1920}});
    backdrop.add<Sprite>({.picture = "shell/dot", .tile = {110, 110}});
    Object& piece = scene().create({.at = {-1, 1}, .size = {1.5f, 1.5f}});
    piece.add<Sprite>({.picture = painted("shell/stick_handle", kPureRed)});
    Object& tile = scene().create({.at = {1, -2}, .size = {2, 1}});
    auto& paint = tile.add<Shape>({.colour = kPureGreen, .radius = 0.3f});
    auto& label = addCanvas().child({.at = {0, 600}}).add<Label>({.text = "One", .size = 90});
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a piece moves over another",
         [&] {
             // The tile spans x from 0 to 2 and y from -2.5 to -1.5, so the piece now lies partly
             // over it.
             piece.setPosition({0.6f, -1.7f});
         }},
        {"a colour changes", [&] { paint.colour = kPureBlue; }},
        {"a text changes", [&] { label.text = "Two"; }},
        {"two things far apart change",
         [&] {
             // The piece goes back to where it began. The changes build on each other, so their
             // order matters.
             piece.setPosition({-1, 1});
             label.text = "Three";
         }},
        {"a thing goes", [&] { tile.setActive(false); }},
        {"a thing comes", [&] { tile.setActive(true); }},
    };
    draw();
    for (const auto& [change, make] : changes) {
        make();
        draw();
        // A new display has no earlier picture to build on and must draw everything. No frame runs
        // in between, so both displays show the same state of the engine.
        Display whole{font, {.offscreen = glm::ivec2{400, 480}}};
        whole.draw(engine);
        const Surface expected = whole.capture();
        EXPECT_EQ(std::memcmp(picture->pixels, expected->pixels, picture->pitch * picture->h), 0)
            << change;
    }
    EXPECT_TRUE(engine.faults().empty());
}

TEST_F(OnDisplay, DrawsAStillPictureOnceAndKeepsItsPictures) {
    scene().create({.size = {2, 2}}).add<Sprite>({.picture = "shell/star"});
    engine.frame();
    // draw tells whether it had anything new to draw: true for the first picture, and false while
    // nothing changes.
    EXPECT_TRUE(display.draw(engine));
    const Surface drawn = display.capture();
    display.present();
    // However long the picture stands still, what it shows is kept.
    for (int frame = 0; frame < 700; ++frame) {
        engine.frame();
        EXPECT_FALSE(display.draw(engine)) << "nothing changed";
    }
    // In Textures, a sweep ages every raster that was not fetched since the last one. The star is
    // on show without being fetched again, and must outlast the wait all the same.
    EXPECT_EQ(display.textureCount(), 1u);
    const Surface shown = display.capture();
    EXPECT_EQ(std::memcmp(drawn->pixels, shown->pixels, drawn->pitch * drawn->h), 0)
        << "what is shown can still be read back";
}

// A frame whose picture has not changed waits for the next logic frame, or for an event, which
// it answers at once.
TEST_F(OnDisplay, WaitsForAnEventOrTheNextFrameWithoutSpinning) {
    // With one frame a second, the next may be due long after the event, which comes at 0.3
    // seconds. Ending within 0.8 shows that the event itself woke the loop.
    clock().frameRate = 1;
    const auto cpuTime = [] {
        // This clock counts only the work of the calling thread and stands still while it sleeps.
        // A loop that spins would use nearly as much of it as of wall time.
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = cpuTime();
    // The event comes from another thread because loop.run() holds this one until it has seen the
    // quit.
    std::jthread closer([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    loop.run();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = cpuTime() - cpuStart;
    EXPECT_LT(wall, 0.8) << "the event ends the wait for a frame due a second on";
    EXPECT_LT(cpu, wall / 2);
}

// What grows on the screen, a walker dropping in or a word popping up, is rasterised again near the
// size that it grows to, rather than stretched from its first; shrinking back, it keeps what
// serves.
TEST_F(OnDisplay, RasterisesAPictureAgainForTheSizeThatItGrowsTo) {
    // With a longer side of 25 pixels, the first raster is made 1.4 times as large, 35 pixels. It
    // serves while it is between 0.85 and 2.1 times the size shown.
    Object& grower = scene().create({.size = {1, 1}});
    grower.add<Sprite>({.picture = "shell/stick_handle"});
    draw();
    EXPECT_EQ(display.textureCount(), 1u);
    // Shown at 27.5 pixels, which 35 still serves, as the range runs from about 23 to 58.
    grower.setScale(1.1f);
    draw();
    EXPECT_EQ(display.textureCount(), 1u) << "a little larger is served by the same";
    // Now 125 pixels are shown and 35 is far too few, so a second raster of 175 is made.
    grower.setScale(5);
    draw();
    EXPECT_EQ(display.textureCount(), 2u);
    // At 100 pixels the range is 85 to 210, so 175 still serves. Back at 25 it is the first raster
    // that fits again, which is why the count stays at two.
    grower.setScale(4);
    draw();
    EXPECT_EQ(display.textureCount(), 2u);
    grower.setScale(1);
    draw();
    EXPECT_EQ(display.textureCount(), 2u);
}

TEST_F(OnDisplay, TurnsTheWindowForLandscape) {
    // The turn is made while drawing: the window of 400 by 480 becomes 480 by 400.
    screen().orientation = Orientation::Landscape;
    draw();
    EXPECT_EQ(display.windowSize(), Vec2(480, 400));
}

TEST(OnAFixedDisplay, KeepsItsSizeAndShowsTheTurnedScreenBetweenBars) {
    Font font;
    Display display{font, {.offscreen = glm::ivec2{480, 400}, .turns = false}};
    Engine engine{{.typeface = &font}};
    scene().add<Camera>({.size = 9.6f, .background = kPureBlue});
    scene().create({.size = {99, 99}}).add<Shape>({.colour = kPureRed});
    const auto pixelAt = [&](int x, int y) {
        const Surface picture = display.capture();
        const auto* bytes = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
        return bytes[0] << 16 | bytes[1] << 8 | bytes[2];
    };
    // Portrait comes last, because the check for bars after the loop needs it. A portrait screen
    // 400 pixels high is 225 wide, so in a window of 480 it starts near x = 127, and x = 10 is in
    // a bar.
    for (const Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        screen().orientation = orientation;
        engine.frame();
        display.draw(engine);
        EXPECT_EQ(display.windowSize(), Vec2(480, 400));
        EXPECT_EQ(pixelAt(240, 200), 0xFF0000u);
    }
    EXPECT_EQ(pixelAt(10, 200), 0x0000FFu) << "a portrait screen in a wide window has bars";
}

TEST(OnAFixedDisplay, TurnsALandscapeScreenAQuarterToFillAnUprightWindow) {
    Font font;
    // Turned a quarter, the screen of 1920 by 1080 fits 270 by 480 exactly, at four points to a
    // pixel.
    Display display{font, {.offscreen = glm::ivec2{270, 480}, .turns = false}};
    Engine engine{{.typeface = &font}};
    scene().add<Camera>({.size = 9.6f, .background = kPureBlue});
    screen().orientation = Orientation::Landscape;
    // The screen's right end, in red.
    addCanvas().child({.at = {720, 0}, .size = {480, 1080}}).add<Shape>({.colour = kPureRed});
    engine.frame();
    display.draw(engine);
    const Surface picture = display.capture();
    const auto pixelAt = [&](int x, int y) {
        const auto* bytes = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
        return bytes[0] << 16 | bytes[1] << 8 | bytes[2];
    };
    // The red spans x from 480 to 960, the last quarter of the screen, which becomes the top 120
    // rows of the window.
    EXPECT_EQ(pixelAt(135, 40), 0xFF0000u) << "the right end is at the top";
    EXPECT_EQ(pixelAt(135, 440), 0x0000FFu);
    EXPECT_EQ(pixelAt(5, 40), 0xFF0000u) << "the screen fills the window's width";
    // toScreen takes fractions of the window. A twentieth of the way down is 96 of the 1920 points
    // from the right end, so x is 960 - 96 = 864, and halfway across is y = 0.
    const Vec2 top = display.toScreen({0.5f, 0.05f});
    EXPECT_NEAR(top.x, 864, 1);
    EXPECT_NEAR(top.y, 0, 1);
    EXPECT_NEAR(display.toScreen({0, 0.5f}).y, 540, 1) << "the screen's top is at the left";
}

TEST_F(OnDisplay, FingersAndTheMouseArriveAsSeparateTouches) {
    // Fingers come as fractions of the window, the mouse in pixels. A quarter of the way down is
    // pixel 120, which is 120 above the middle and so y = 480.
    push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 41, .x = 0.5f, .y = 0.25f}});
    push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 42, .x = 0.75f, .y = 0.5f}});
    // SDL can also send a finger as a mouse event under this id. It must add no touch, or one
    // finger would count as two, so three points are expected from four events.
    push({.button = {
              .type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 480}});
    engine.frame();
    std::vector<Vec2> points;
    for (const Touch& touch : input().touches()) points.push_back(touch.position);
    EXPECT_EQ(points, (std::vector<Vec2>{{0, 480}, {400, 0}, {0, -960}}));

    // Once the window has lost the focus, the end of a touch may not reach it, so all of them are
    // cancelled.
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    engine.frame();
    EXPECT_TRUE(std::ranges::all_of(input().touches(), &Touch::cancelled));
}

TEST_F(OnDisplay, RunsTheFramesThatRealTimeAsksForButNotAWholeHitch) {
    clock().frameRate = 120;
    // The refreshes add up to a hair over one second, so that rounding cannot leave the 120th
    // frame just short.
    for (int refresh = 0; refresh < 144; ++refresh) loop.advance(1.0001 / 144);
    EXPECT_EQ(clock().frame(), 120u);
    // Five seconds would be 600 frames, but a hitch may be made up by no more than 12, a tenth of
    // a second.
    loop.advance(5);
    EXPECT_LE(clock().frame(), 132u);
}

TEST_F(OnDisplay, FrameAfterFrameTakesNoMoreMemory) {
    Object& window = addCanvas().child({.size = {1000, 1800}});
    window.add<Mask>();
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 6; ++column) {
            Object& tile = window.child(
                {.at = {column * 160 - 400.0f, row * 150 - 825.0f}, .size = {140, 140}});
            tile.add<Sprite>({.picture = (row + column) % 2 ? "shell/star" : "shell/trophy"});
            tile.child({.size = {140, 40}}).add<Label>({.text = "Tile", .size = 30});
        }
    }
    // Bytes in use on the heap, given in megabytes.
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); };
    const auto frames = [this](int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine.frame();
            display.draw(engine);
            display.present();
        }
    };
    // The first frames fill the caches with rasters and text, which is growth that happens once
    // and must not count.
    frames(10);
    const double before = heap();
    frames(300);
    // Over 300 frames, a loss of 7 kilobytes in each would already be too much.
    EXPECT_LT(heap() - before, 2) << "megabytes";
}

} // namespace
} // namespace vantorel
