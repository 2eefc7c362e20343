#pragma once

#include <SDL_ttf.h>

#include <unordered_map>

#include "engine/graphics/draw_list.h"
#include "platform/sdl.h"

namespace vantorel {

/// The built-in font: measures text for the engine and renders it for the display.
class Font : public Typeface {
public:
    Font();

    float width(std::string_view text) override;
    /// White text, `size` pixels high and thickened by `outline` pixels.
    Surface render(const std::string& text, int size, int outline);

private:
    struct Library {
        Library();
        ~Library() { TTF_Quit(); }
    };

    Library library_;
    Owned<TTF_Font, TTF_CloseFont> measuring_;
    Owned<TTF_Font, TTF_CloseFont> rendering_;
    std::unordered_map<std::string, float> widths_;
};

} // namespace vantorel
