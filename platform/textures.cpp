#include "platform/textures.h"

#include <SDL_image.h>

#include "engine/core/log.h"
#include "platform/assets.h"

namespace vantorel {
namespace {

constexpr float kSmallestRaster = 16;
constexpr float kLargestRaster = 3000;
/// Small things are made a little larger than they are shown, which keeps them crisp wherever they
/// fall between pixels. For large things that would cost more than it gives.
constexpr float kOversampling = 1.4f;
constexpr float kLargestOversampled = 300;
/// A raster serves between these multiples of the size on screen. Beyond twice, it would look
/// jagged.
constexpr float kBlurriest = 0.85f;
constexpr float kSharpest = 2.1f;

/// The source of a picture, with its paint (see `painted`) filled in.
std::string svgOf(const std::string& name) {
    constexpr std::string_view kPlaceholder = "currentColor";
    const std::size_t hash = name.find('#');
    const std::string paint = hash == std::string::npos ? "#FFFFFF" : name.substr(hash);
    std::string svg(assetNamed(name));
    for (std::size_t at = 0; (at = svg.find(kPlaceholder, at)) != std::string::npos;) {
        svg.replace(at, kPlaceholder.size(), paint);
    }
    return svg;
}

} // namespace

SDL_Texture* Textures::get(const Texture& texture, float scale) {
    const float shown = std::clamp(std::max(texture.size.x, texture.size.y) * scale,
                                   kSmallestRaster, kLargestRaster);
    const Key key{texture.kind, texture.name, roundToEven(texture.outline * 200)};

    Raster* best = nullptr;
    for (auto [entry, end] = rasters_.equal_range(key); entry != end; ++entry) {
        Raster& raster = entry->second;
        const bool serves =
            raster.pixels >= shown * kBlurriest && raster.pixels <= shown * kSharpest;
        if (serves && (!best || raster.pixels > best->pixels)) best = &raster;
    }
    if (!best) {
        best = &rasters_.emplace(key, Raster{})->second;
        best->pixels =
            std::ceil(std::max(shown, std::min(shown * kOversampling, kLargestOversampled)));
        if (const Surface surface = rasterise(texture, static_cast<int>(best->pixels))) {
            best->texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
            SDL_SetTextureScaleMode(best->texture.get(), SDL_ScaleModeLinear);
        }
    }
    best->idle = 0;
    return best->texture.get();
}

Surface Textures::rasterise(const Texture& texture, int pixels) {
    if (texture.kind == Texture::Kind::Text) {
        return font_.render(texture.name, pixels,
                            roundToEven(texture.outline * static_cast<float>(pixels)));
    }
    const std::string svg = svgOf(texture.name);
    Surface surface;
    if (!svg.empty()) {
        const Owned<SDL_RWops, SDL_RWclose> reader(readerOf(svg));
        const bool wide = texture.size.x >= texture.size.y;
        surface.reset(IMG_LoadSizedSVG_RW(reader.get(), wide ? pixels : 0, wide ? 0 : pixels));
    }
    if (!surface) reportFault("no picture named " + texture.name);
    return surface;
}

void Textures::sweep(int patience) {
    for (auto& [key, raster] : rasters_) ++raster.idle;
    std::erase_if(rasters_, [patience](const auto& entry) { return entry.second.idle > patience; });
}

} // namespace vantorel
