#include "platform/display.h"

#include <SDL_image.h>

#include <span>

#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"

namespace vantorel {
namespace {

/// How much of the desktop a new window may take.
constexpr float kDesktopShare = 0.9f;
constexpr int kSmallestSide = 180;
/// Pictures of the game that a texture may sit out before it is freed.
constexpr int kTexturePatience = 600;

/// `size`, scaled down if the desktop is too small for it.
glm::ivec2 fittedToDesktop(Vec2 size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const Vec2 room = Vec2{desktop.w, desktop.h} * kDesktopShare;
    return size * std::min({room.x / size.x, room.y / size.y, 1.0f});
}

SDL_Window* openWindow(const Display::Options& options) {
    const glm::ivec2 size = options.offscreen.value_or(fittedToDesktop(Screen::kPortrait));
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // An offscreen window's own surface can never change its size, so it is made as small as can
    // be and the picture is drawn on a canvas of the window's size instead (see `Display::paint`).
    const glm::ivec2 made = options.offscreen ? glm::ivec2{1} : size;
    SDL_Window* window = nullptr;
    for (const Uint32 tried : {flags, flags & ~SDL_WINDOW_OPENGL}) {
        if (window) break;
        window = SDL_CreateWindow("Vantorel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  made.x, made.y, tried);
    }
    if (!window) throwSdlError("cannot open a window");
    SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    SDL_SetWindowSize(window, size.x, size.y);
    return window;
}

SDL_Renderer* openRenderer(SDL_Window* window, bool offscreen) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throwSdlError("cannot draw in the window");
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return renderer;
}

SDL_Color toBytes(Colour colour) {
    const auto byte = [](float channel) {
        return static_cast<Uint8>(roundToEven(clamp01(channel) * 255));
    };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

/// Whether two pictures are the same to the last vertex.
bool samePicture(const DrawList& one, const DrawList& other) {
    const auto sameVertex = [](const Vertex& a, const Vertex& b) {
        return a.position == b.position && a.colour == b.colour && a.uv == b.uv;
    };
    const auto sameBatch = [](const Batch& a, const Batch& b) {
        return a.first == b.first && a.count == b.count && a.clip == b.clip &&
               a.texture == b.texture;
    };
    return one.screenSize == other.screenSize && one.background == other.background &&
           one.indices == other.indices &&
           std::ranges::equal(one.vertices, other.vertices, sameVertex) &&
           std::ranges::equal(one.batches, other.batches, sameBatch);
}

} // namespace

Display::Video::Video(bool offscreen) {
    // Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still has its
    // say.
    const char* desktop = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : desktop,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // A finger must not also arrive as the mouse, nor the mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throwSdlError("there is no display to open a window on");
}

Display::Display(Font& font, const Options& options)
    : video_(options.offscreen.has_value()), window_(openWindow(options)),
      renderer_(openRenderer(window_.get(), options.offscreen.has_value())),
      textures_(*renderer_, font), offscreen_(options.offscreen.has_value()),
      turns_(options.turns) {}

void Display::measure() {
    turnWindow();
    const Vec2 shown = outputSize() / scale();
    screen().shown = turnsPicture() ? Vec2{shown.y, shown.x} : shown;
}

bool Display::draw(Engine& engine, double ahead) {
    measure();
    engine.draw(list_, 1 / scale(), ahead);
    const glm::ivec2 output = outputSize();
    const bool turned = turnsPicture();
    // Under a software renderer drawing the picture is most of what the program costs, and a
    // player who is thinking looks at the same one for many frames.
    const bool forced = std::exchange(redrawAll_, false);
    if (!forced && output == shownOutput_ && turned == shownTurned_ && samePicture(list_, shown_))
        return false;
    std::swap(list_, shown_);
    shownOutput_ = output;
    shownTurned_ = turned;
    paint();
    unpresented_ = true;
    // A new scene keeps only what it shows itself: its rasters, and lists no longer than its own
    // pictures, rather than room for the busiest scene seen so far.
    const bool newScene = std::exchange(loadsSeen_, scene().loads()) != scene().loads();
    textures_.sweep(newScene ? 1 : kTexturePatience);
    if (newScene) {
        list_ = {};
        shown_.vertices.shrink_to_fit();
        shown_.indices.shrink_to_fit();
        shown_.batches.shrink_to_fit();
        vertices_ = {};
        indices_ = {};
    }
    return true;
}

void Display::fitCanvas() {
    const glm::ivec2 size = outputSize();
    glm::ivec2 made{};
    if (canvas_) SDL_QueryTexture(canvas_.get(), nullptr, nullptr, &made.x, &made.y);
    if (canvas_ && made == size) return;
    canvas_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!canvas_ || SDL_SetRenderTarget(renderer_.get(), canvas_.get()) != 0)
        throwSdlError("cannot make a canvas to draw on");
}

void Display::paint() {
    if (offscreen_) fitCanvas();
    const SDL_Color background = toBytes(shown_.background);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b,
                           SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    // The first picture is the one that a person waits for at start, and the only one with every
    // picture new; later scenes bring few enough to make one after another. Rasterising on other
    // threads costs memory that those threads' heaps keep for the rest of the run.
    if (!std::exchange(drawnBefore_, true)) textures_.prepare(shown_.batches, scale());
    drawBatches();
}

void Display::drawBatches() {
    const Vec2 centre = outputSize() / 2.0f;
    const float pixels = scale();
    const bool turned = turnsPicture();
    const auto toOutput = [&](Vec2 point) {
        const Vec2 upright = turned ? Vec2{-point.y, point.x} : point;
        return centre + Vec2{upright.x, -upright.y} * pixels;
    };

    vertices_.clear();
    for (const Vertex& vertex : shown_.vertices) {
        const Vec2 place = toOutput(vertex.position);
        vertices_.push_back({{place.x, place.y},
                             toBytes(vertex.colour),
                             {clamp01(vertex.uv.x), clamp01(vertex.uv.y)}});
    }
    for (const Batch& batch : shown_.batches) {
        const bool plain = batch.texture.kind == Texture::Kind::Plain;
        SDL_Texture* texture = plain ? nullptr : textures_.get(batch.texture, pixels);
        if (batch.count == 0 || (!plain && !texture)) continue;

        const Rect area = batch.clip.value_or(screen().rect());
        const Vec2 one = toOutput(screen().window().clamp(area.at({0, 1})));
        const Vec2 other = toOutput(screen().window().clamp(area.at({1, 0})));
        const glm::ivec2 from = glm::round(glm::min(one, other));
        const glm::ivec2 to = glm::round(glm::max(one, other));
        const SDL_Rect clip{from.x, from.y, to.x - from.x, to.y - from.y};
        SDL_RenderSetClipRect(renderer_.get(), &clip);

        // SDL checks every vertex that it is handed, so a batch gets only its own.
        const std::span used = std::span(shown_.indices).subspan(batch.first, batch.count);
        const auto [lowest, highest] = std::ranges::minmax(used);
        indices_.clear();
        for (const int index : used) indices_.push_back(index - lowest);
        SDL_RenderGeometry(renderer_.get(), texture, &vertices_[lowest], highest - lowest + 1,
                           indices_.data(), batch.count);
    }
}

void Display::turnWindow() {
    const bool landscape = screen().orientation == Orientation::Landscape;
    if (std::exchange(landscape_, landscape) == landscape || !turns_) return;
    if ((SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0)
        return;
    const Vec2 turned{windowSize().y, windowSize().x};
    const glm::ivec2 size = offscreen_ ? glm::ivec2(turned) : fittedToDesktop(turned);
    glm::ivec2 corner{};
    SDL_GetWindowPosition(window_.get(), &corner.x, &corner.y);
    corner = glm::max(corner + (glm::ivec2(windowSize()) - size) / 2, 0);
    SDL_SetWindowSize(window_.get(), size.x, size.y);
    SDL_SetWindowPosition(window_.get(), corner.x, corner.y);
}

double Display::refreshSeconds() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

void Display::present() {
    if (!std::exchange(unpresented_, false)) return;
    if (!offscreen_) {
        SDL_RenderPresent(renderer_.get());
        return;
    }
    // Nothing shows an offscreen picture, so nothing makes the driver carry out what it was given,
    // and the work of every frame would pile up. Reading a pixel back finishes the frame.
    std::uint32_t pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Surface Display::capture() {
    // Once presented, what a window's renderer drew on may hold anything; a canvas keeps it.
    if (!unpresented_ && !offscreen_) paint();
    const glm::ivec2 size = outputSize();
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                         surface->pixels, surface->pitch) != 0) {
        throwSdlError("cannot read the picture back");
    }
    return surface;
}

void Display::savePng(const std::string& path) {
    if (IMG_SavePNG(capture().get(), path.c_str()) != 0) throwSdlError("cannot write " + path);
}

Vec2 Display::toScreen(Vec2 windowShare) const {
    const Vec2 upright = (windowShare - 0.5f) * outputSize() * Vec2{1, -1} / scale();
    return turnsPicture() ? Vec2{upright.y, -upright.x} : upright;
}

Vec2 Display::windowSize() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

Vec2 Display::outputSize() const {
    glm::ivec2 size{};
    // Offscreen, the renderer would give the canvas's size, which follows the window's.
    if (offscreen_)
        SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    else
        SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

bool Display::turnsPicture() const {
    const bool fixed = !turns_ || (SDL_GetWindowFlags(window_.get()) &
                                   (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0;
    const Vec2 output = outputSize();
    return fixed && screen().orientation == Orientation::Landscape && output.y > output.x;
}

float Display::scale() const {
    const Vec2 size = screen().size();
    const Vec2 fit = outputSize() / (turnsPicture() ? Vec2{size.y, size.x} : size);
    return std::min(fit.x, fit.y);
}

} // namespace vantorel
