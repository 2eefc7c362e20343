#pragma once

#include <span>
#include <string_view>

#include "engine/graphics/draw_list.h"

namespace vantorel {

/// A file that is built into the program.
struct Asset {
    std::string_view name;
    std::string_view bytes;
};

/// Every picture, and the font. The build makes this list (cmake/Assets.cmake).
std::span<const Asset> allAssets();

/// The bytes of an asset; empty if there is none of that name. A picture's paint (see `painted`) is
/// no part of its name.
inline std::string_view assetNamed(std::string_view name) {
    name = name.substr(0, name.find('#'));
    for (const Asset& asset : allAssets()) {
        if (asset.name == name) return asset.bytes;
    }
    return {};
}

/// The pictures that are built in.
inline Gallery& builtInGallery() {
    static struct : Gallery {
        bool has(std::string_view picture) const override { return !assetNamed(picture).empty(); }
    } builtIn;
    return builtIn;
}

} // namespace vantorel
