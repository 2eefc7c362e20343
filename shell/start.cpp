/*
 * Installs the service providers, defines the hub and then each game's scenes, and loads the hub
 * last.
 */
#include "shell/start.h"

#include <fmt/format.h>

#include <stdexcept>

#include "shell/hub/hub_scene.h"
#include "shell/hub/return_to_hub.h"
#include "shell/ui/overlays.h"

namespace vantorel {

void startShell(const std::vector<HubEntry>& entries) {
    sdk() = local::providers(serviceScreens(entries));
    // The builder keeps its own copy of the entries, since it runs after this function's argument
    // may have gone.
    scene().define("MainScene", [entries](Scene& scene) { buildHub(scene, entries); });
    for (const HubEntry& entry : entries) {
        if (!entry.game.defineScenes)
            throw std::invalid_argument(fmt::format("{} has no scenes", entry.game.name));
        entry.game.defineScenes(scene());
    }
    scene().load(kHub);
}

} // namespace vantorel
