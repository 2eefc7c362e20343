#include "platform/desktop.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace vantorel {

// SDL hands the address to the desktop's opener as one argument; no shell reads it.
void Desktop::openLink(const std::string& address) {
    if (!isWebAddress(address)) return logError("Not a web address: {}", address);
    if (SDL_OpenURL(address.c_str()) != 0) logError("Cannot open {}: {}", address, SDL_GetError());
}

void Desktop::copyToClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void Desktop::quit() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

} // namespace vantorel
