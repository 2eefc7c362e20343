#pragma once

#include <string>
#include <string_view>

#include "engine/core/colour.h"

namespace vantorel {

class Scene;

/// All that the shell knows of a game.
struct Game {
    /// Its folder in games/.
    std::string_view name;
    std::string_view title;
    /// The scene that its entry in the hub loads.
    std::string_view firstScene;
    /// The ground of its picture in the hub, and of its menu.
    Colour colour;
    /// Makes its scenes known; the shell calls it once, at start.
    void (*defineScenes)(Scene&) = nullptr;

    std::string icon() const { return std::string(name) + "/icon"; }
};

/// A place in the hub.
struct HubEntry {
    /// The name of its button.
    std::string_view name;
    Game game;
};

} // namespace vantorel
