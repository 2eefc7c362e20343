#pragma once

#include <map>
#include <span>

#include "platform/font.h"

namespace vantorel {

/// Rasterises pictures and text near the size at which they are shown, and keeps them while in use.
class Textures {
public:
    Textures(SDL_Renderer& renderer, Font& font) : renderer_(renderer), font_(font) {}

    /// `scale` is device pixels per logical pixel. Null for a picture that does not exist.
    SDL_Texture* get(const Texture& texture, float scale);
    /// Rasterises, side by side, the pictures of `batches` that no raster serves yet, so that a
    /// picture of the game full of new pictures waits for the slowest of them rather than for all
    /// in turn.
    void prepare(std::span<const Batch> batches, float scale);
    /// Ends a picture of the game, and frees what has been in none of the last `patience` ones.
    void sweep(int patience);
    std::size_t count() const { return rasters_.size(); }

private:
    struct Raster {
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
        /// The longer side of a picture, or the font size.
        float pixels = 0;
        int idle = 0;
    };
    using Key = std::tuple<Texture::Kind, std::string, int>;

    static Key keyOf(const Texture& texture);
    /// The raster of `key` that best serves a picture `shown` pixels long, if there is one.
    Raster* find(const Key& key, float shown);
    Raster& add(const Key& key, float pixels, const Surface& surface);
    Surface rasterise(const Texture& texture, int pixels);

    SDL_Renderer& renderer_;
    Font& font_;
    std::multimap<Key, Raster> rasters_;
};

} // namespace vantorel
