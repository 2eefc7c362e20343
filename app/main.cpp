/*
 * Reads the command line, builds the platform objects and the engine around them, and runs the
 * main loop until it returns. Settings come from the file given, or else from the defaults. An
 * exception from any of this ends as one line on stderr and a failing exit status.
 */
#include <CLI/CLI.hpp>

#include <random>

#include "app/games.h"
#include "platform/assets.h"
#include "platform/desktop.h"
#include "platform/keyring.h"
#include "platform/loudspeaker.h"
#include "platform/main_loop.h"
#include "platform/settings_file.h"
#include "platform/store_file.h"
#include "shell/start.h"
#include "shell/ui/overlays.h"

namespace vantorel {
namespace {

std::uint64_t seedFromSystem() {
    std::random_device entropy;
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined. Draws of 1 and
    // 2 give 0x100000002.
    return std::uint64_t{entropy()} << 32 | entropy();
}

void play(const Settings& settings, bool fullscreen) {
    Log::setSink([](Severity severity, const std::string& message) {
        if (severity != Severity::Info) fmt::print(stderr, "vantorel: {}\n", message);
    });
    Font font;
    Display display(font, {.fullscreen = fullscreen});
    Loudspeaker speaker;
    Desktop desktop(showShareSheet);
    StoreFile storeFile(StoreFile::usualPath());
    Keyring keyring;
    // The engine holds pointers to the objects above, so it is declared after them: locals are
    // destroyed in reverse order, and it must go first.
    Engine engine({.device = &desktop,
                   .speaker = &speaker,
                   .typeface = &font,
                   .gallery = &builtInGallery(),
                   .disk = &storeFile,
                   .secrets = &keyring,
                   .settings = settings,
                   .seed = seedFromSystem()});
    startShell(allGames());
    display.measure();
    // One frame loads the hub and the next starts it, so that the first picture is the whole hub.
    engine.frame();
    engine.frame();
    MainLoop(engine, display).run();
}

} // namespace
} // namespace vantorel

int main(int argc, char** argv) try {
    CLI::App command("Vantorel: 31 small games for two people on one screen.", "vantorel");
    bool fullscreen = false;
    std::optional<std::string> settingsFile;
    command.set_version_flag("--version", "vantorel " VANTOREL_VERSION);
    command.add_flag("--fullscreen", fullscreen, "Fill the screen");
    command
        .add_option("--settings", settingsFile, "A TOML file that overrides the built-in settings")
        ->type_name("FILE");
    // Returns from main by itself on a bad option, and after --help or --version, so no window
    // opens for those.
    CLI11_PARSE(command, argc, argv);

    // The settings are read before play begins, so a file that makes readSettings throw is
    // reported without a display ever being made.
    vantorel::play(settingsFile ? vantorel::readSettings(*settingsFile) : vantorel::Settings{},
                   fullscreen);
    // Comes after play has returned, when its display and loudspeaker are already destroyed.
    SDL_Quit();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "vantorel: {}\n", error.what());
    return EXIT_FAILURE;
}
