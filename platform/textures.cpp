#include "platform/textures.h"

#include <SDL_image.h>

#include <atomic>
#include <thread>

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

/// The longer side, in device pixels, of `texture` on the screen.
float shownSize(const Texture& texture, float scale) {
    return std::clamp(std::max(texture.size.x, texture.size.y) * scale, kSmallestRaster,
                      kLargestRaster);
}

/// The size at which to rasterise a picture that is `shown` pixels long.
float rasterSize(float shown) {
    return std::ceil(std::max(shown, std::min(shown * kOversampling, kLargestOversampled)));
}

Surface rasteriseSvg(const Texture& texture, int pixels) {
    const std::string svg = svgOf(texture.name);
    if (svg.empty()) return nullptr;
    const Owned<SDL_RWops, SDL_RWclose> reader(readerOf(svg));
    const bool wide = texture.size.x >= texture.size.y;
    return Surface(IMG_LoadSizedSVG_RW(reader.get(), wide ? pixels : 0, wide ? 0 : pixels));
}

} // namespace

Textures::Key Textures::keyOf(const Texture& texture) {
    return {texture.kind, texture.name, roundToEven(texture.outline * 200)};
}

Textures::Raster* Textures::find(const Key& key, float shown) {
    Raster* best = nullptr;
    for (auto [entry, end] = rasters_.equal_range(key); entry != end; ++entry) {
        Raster& raster = entry->second;
        const bool serves =
            raster.pixels >= shown * kBlurriest && raster.pixels <= shown * kSharpest;
        if (serves && (!best || raster.pixels > best->pixels)) best = &raster;
    }
    return best;
}

Textures::Raster& Textures::add(const Key& key, float pixels, const Surface& surface) {
    Raster& raster = rasters_.emplace(key, Raster{})->second;
    raster.pixels = pixels;
    if (surface) {
        raster.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
        SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeLinear);
    } else if (std::get<Texture::Kind>(key) == Texture::Kind::Picture) {
        reportFault("no picture named " + std::get<std::string>(key));
    }
    return raster;
}

SDL_Texture* Textures::get(const Texture& texture, float scale) {
    const float shown = shownSize(texture, scale);
    const Key key = keyOf(texture);
    Raster* best = find(key, shown);
    if (!best) {
        const float pixels = rasterSize(shown);
        best = &add(key, pixels, rasterise(texture, static_cast<int>(pixels)));
    }
    best->idle = 0;
    return best->texture.get();
}

void Textures::prepare(std::span<const Batch> batches, float scale) {
    struct Job {
        const Texture* texture;
        float pixels;
        Surface surface;
    };
    std::vector<Job> pictures;
    std::vector<Job> texts;
    for (const Batch& batch : batches) {
        const Texture& texture = batch.texture;
        if (texture.kind == Texture::Kind::Plain) continue;
        std::vector<Job>& jobs = texture.kind == Texture::Kind::Picture ? pictures : texts;
        const float shown = shownSize(texture, scale);
        const bool planned = std::ranges::any_of(jobs, [&](const Job& job) {
            return *job.texture == texture && job.pixels == rasterSize(shown);
        });
        if (!planned && !find(keyOf(texture), shown)) jobs.push_back({&texture, rasterSize(shown)});
    }
    if (pictures.size() < 2) return;

    // The font serves one thread at a time, so this one sets the text while the others draw.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t at; (at = next++) < pictures.size();) {
            Job& job = pictures[at];
            job.surface = rasteriseSvg(*job.texture, static_cast<int>(job.pixels));
        }
    };
    {
        const std::size_t helpers =
            std::clamp<std::size_t>(std::thread::hardware_concurrency() - 1, 1, pictures.size());
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
        for (Job& job : texts) job.surface = rasterise(*job.texture, static_cast<int>(job.pixels));
        work();
    }
    for (const std::vector<Job>* jobs : {&pictures, &texts}) {
        for (const Job& job : *jobs) add(keyOf(*job.texture), job.pixels, job.surface);
    }
}

Surface Textures::rasterise(const Texture& texture, int pixels) {
    if (texture.kind == Texture::Kind::Text) {
        return font_.render(texture.name, pixels,
                            roundToEven(texture.outline * static_cast<float>(pixels)));
    }
    return rasteriseSvg(texture, pixels);
}

void Textures::sweep(int patience) {
    for (auto& [key, raster] : rasters_) ++raster.idle;
    std::erase_if(rasters_, [patience](const auto& entry) { return entry.second.idle > patience; });
}

} // namespace vantorel
