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
/// The share of the window from which a change is drawn straight onto it, whole.
constexpr float kMostOfTheWindow = 0.5f;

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
    // An offscreen window cannot grow later, so it is made large enough for both orientations.
    const glm::ivec2 made = options.offscreen ? glm::ivec2{std::max(size.x, size.y)} : size;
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

bool sameVertex(const Vertex& one, const Vertex& other) {
    return one.position == other.position && one.colour == other.colour && one.uv == other.uv;
}

/// Whether two batches, each of its own list, draw exactly the same.
bool sameBatch(const DrawList& one, const Batch& a, const DrawList& other, const Batch& b) {
    if (a.count != b.count || a.clip != b.clip || a.texture != b.texture) return false;
    for (int i = 0; i < a.count; ++i) {
        if (!sameVertex(one.vertices[one.indices[a.first + i]],
                        other.vertices[other.indices[b.first + i]])) {
            return false;
        }
    }
    return true;
}

/// Whether two lists are the same to the last vertex, which is quicker to find out than how they
/// differ, and is what a still picture gives frame after frame.
bool sameList(const DrawList& one, const DrawList& other) {
    const auto sameBatches = [](const Batch& a, const Batch& b) {
        return a.first == b.first && a.count == b.count && a.clip == b.clip &&
               a.texture == b.texture;
    };
    return one.indices == other.indices &&
           std::ranges::equal(one.vertices, other.vertices, sameVertex) &&
           std::ranges::equal(one.batches, other.batches, sameBatches);
}

void grow(SDL_Rect& area, const SDL_Rect& more) {
    SDL_Rect both{};
    SDL_UnionRect(&area, &more, &both);
    area = both;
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

bool Display::draw(Engine& engine, double ahead) {
    turnWindow();
    engine.draw(next_.list, 1 / scale(), ahead);
    next_.output = outputSize();
    next_.turned = turnsPicture();
    const bool anew = std::exchange(redrawAll_, false) || next_.output != shown_.output ||
                      next_.turned != shown_.turned ||
                      next_.list.background != shown_.list.background;
    if (!anew && sameList(next_.list, shown_.list)) return false;
    place();
    const SDL_Rect whole{0, 0, next_.output.x, next_.output.y};
    SDL_Rect area = anew ? whole : changedArea();
    if (SDL_RectEmpty(&area)) return false;
    const bool first = shown_.output == glm::ivec2{};
    std::swap(next_, shown_);

    // The first picture is the one that a person waits for at start, and the only one with every
    // picture new; later scenes bring few enough to make one after another. Rasterising on other
    // threads costs memory that those threads' heaps keep for the rest of the run.
    if (first) textures_.prepare(shown_.list.batches, scale());
    // Copying the canvas to the window costs about as much as drawing a plain screen, so a
    // picture that changes nearly all over is drawn on the window straight away.
    const bool most = static_cast<float>(area.w * area.h) >=
                      kMostOfTheWindow * static_cast<float>(whole.w * whole.h);
    SDL_Texture* kept = most ? nullptr : canvas();
    if (kept) {
        if (!canvasCurrent_) area = whole;
        SDL_SetRenderTarget(renderer_.get(), kept);
        paint(area);
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_RenderCopy(renderer_.get(), kept, nullptr, nullptr);
    } else {
        paint(whole);
    }
    canvasCurrent_ = kept != nullptr;
    unpresented_ = true;
    // A new scene keeps only what it shows itself.
    const bool newScene = std::exchange(loadsSeen_, scene().loads()) != scene().loads();
    textures_.sweep(newScene ? 1 : kTexturePatience);
    return true;
}

void Display::place() {
    const Vec2 centre = Vec2(next_.output) / 2.0f;
    const float pixels = scale();
    const auto toOutput = [&](Vec2 point) {
        const Vec2 upright = next_.turned ? Vec2{-point.y, point.x} : point;
        return centre + Vec2{upright.x, -upright.y} * pixels;
    };

    next_.vertices.clear();
    for (const Vertex& vertex : next_.list.vertices) {
        const Vec2 place = toOutput(vertex.position);
        next_.vertices.push_back({{place.x, place.y},
                                  toBytes(vertex.colour),
                                  {clamp01(vertex.uv.x), clamp01(vertex.uv.y)}});
    }
    next_.batches.clear();
    for (const Batch& batch : next_.list.batches) {
        const Rect area = batch.clip.value_or(screen().rect());
        const Vec2 one = toOutput(screen().rect().clamp(area.at({0, 1})));
        const Vec2 other = toOutput(screen().rect().clamp(area.at({1, 0})));
        const glm::ivec2 from = glm::round(glm::min(one, other));
        const glm::ivec2 to = glm::round(glm::max(one, other));
        Placed& placed = next_.batches.emplace_back();
        placed.clip = {from.x, from.y, to.x - from.x, to.y - from.y};
        placed.covered = {};
        if (batch.count == 0) continue;
        // A pixel is drawn where its centre lies in a triangle, so the box of the corners, with a
        // pixel to spare, holds every pixel that the batch touches.
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high{std::numeric_limits<float>::lowest()};
        for (const int index : std::span(next_.list.indices).subspan(batch.first, batch.count)) {
            const SDL_FPoint point = next_.vertices[index].position;
            low = glm::min(low, Vec2{point.x, point.y});
            high = glm::max(high, Vec2{point.x, point.y});
        }
        const glm::ivec2 corner = glm::floor(low) - 1.0f;
        const glm::ivec2 farCorner = glm::ceil(high) + 1.0f;
        const SDL_Rect box{corner.x, corner.y, farCorner.x - corner.x, farCorner.y - corner.y};
        SDL_IntersectRect(&box, &placed.clip, &placed.covered);
    }
}

// The batches that both pictures share at their start and at their end are matched up, and so are
// those between them where each picture has as many. A pixel that no unmatched batch covers, in
// either picture, is painted by the same batches in the same order, and so comes out the same.
SDL_Rect Display::changedArea() const {
    const std::vector<Batch>& now = next_.list.batches;
    const std::vector<Batch>& was = shown_.list.batches;
    const auto same = [&](std::size_t i, std::size_t j) {
        return sameBatch(next_.list, now[i], shown_.list, was[j]);
    };
    const std::size_t shorter = std::min(now.size(), was.size());
    std::size_t front = 0;
    while (front < shorter && same(front, front)) ++front;
    std::size_t back = 0;
    while (back < shorter - front && same(now.size() - 1 - back, was.size() - 1 - back)) ++back;

    SDL_Rect area{};
    const std::size_t nowEnd = now.size() - back;
    const std::size_t wasEnd = was.size() - back;
    for (std::size_t i = front; i < std::max(nowEnd, wasEnd); ++i) {
        if (nowEnd == wasEnd && same(i, i)) continue;
        if (i < nowEnd) grow(area, next_.batches[i].covered);
        if (i < wasEnd) grow(area, shown_.batches[i].covered);
    }
    return area;
}

void Display::paint(const SDL_Rect& area) {
    SDL_Renderer* renderer = renderer_.get();
    const SDL_Color background = toBytes(shown_.list.background);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    if (area.x == 0 && area.y == 0 && area.w == shown_.output.x && area.h == shown_.output.y) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
    } else {
        SDL_RenderSetClipRect(renderer, &area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }

    const float pixels = scale();
    for (std::size_t at = 0; at < shown_.list.batches.size(); ++at) {
        const Batch& batch = shown_.list.batches[at];
        const Placed& placed = shown_.batches[at];
        const bool plain = batch.texture.kind == Texture::Kind::Plain;
        // Every picture on the screen is asked for, drawn again or not, so that none is freed
        // while it shows.
        SDL_Texture* texture = plain ? nullptr : textures_.get(batch.texture, pixels);
        SDL_Rect clip{};
        if ((!plain && !texture) || !SDL_HasIntersection(&placed.covered, &area) ||
            !SDL_IntersectRect(&placed.clip, &area, &clip)) {
            continue;
        }
        SDL_RenderSetClipRect(renderer, &clip);

        // SDL checks every vertex that it is handed, so a batch gets only its own.
        const std::span used = std::span(shown_.list.indices).subspan(batch.first, batch.count);
        const auto [lowest, highest] = std::ranges::minmax(used);
        indices_.clear();
        for (const int index : used) indices_.push_back(index - lowest);
        SDL_RenderGeometry(renderer, texture, &shown_.vertices[lowest], highest - lowest + 1,
                           indices_.data(), batch.count);
    }
}

SDL_Texture* Display::canvas() {
    glm::ivec2 size{};
    if (canvas_) SDL_QueryTexture(canvas_.get(), nullptr, nullptr, &size.x, &size.y);
    if (canvas_ && size == shown_.output) return canvas_.get();
    canvasCurrent_ = false;
    canvas_.reset();
    if (!SDL_RenderTargetSupported(renderer_.get())) return nullptr;
    canvas_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_TARGET, shown_.output.x, shown_.output.y));
    if (!canvas_) return nullptr;
    SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeNearest);
    return canvas_.get();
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
    SDL_RenderPresent(renderer_.get());
    // Nothing shows an offscreen window, so nothing makes the driver carry out what it was given,
    // and the work of every frame would pile up. Reading a pixel back finishes the frame.
    if (offscreen_) {
        std::uint32_t pixel = 0;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel,
                             sizeof pixel);
    }
}

Surface Display::capture() {
    // Once presented, the window's own picture may be gone, so the canvas is made to hold it.
    SDL_Texture* kept = canvasCurrent_ || !unpresented_ ? canvas() : nullptr;
    if (kept && !canvasCurrent_) {
        SDL_SetRenderTarget(renderer_.get(), kept);
        paint({0, 0, shown_.output.x, shown_.output.y});
        canvasCurrent_ = true;
    }
    SDL_SetRenderTarget(renderer_.get(), kept);
    const glm::ivec2 size = shown_.output;
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    const bool read =
        surface && SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                        surface->pixels, surface->pitch) == 0;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    if (!read) throwSdlError("cannot read the picture back");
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
