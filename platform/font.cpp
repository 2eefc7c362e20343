#include "platform/font.h"

#include "platform/assets.h"

namespace vantorel {
namespace {

/// Large, so that rounding to whole pixels hardly shows in a measure.
constexpr int kMeasuringSize = 400;
constexpr std::size_t kMostRememberedWidths = 2000;

TTF_Font* openFont() {
    TTF_Font* font = TTF_OpenFontRW(readerOf(assetNamed("font")), 1, kMeasuringSize);
    if (!font) throwSdlError("cannot read the built-in font");
    // Hinting would change the proportions of a word from size to size.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

} // namespace

Font::Library::Library() {
    if (TTF_Init() != 0) throwSdlError("cannot start the text library");
}

Font::Font() : measuring_(openFont()), rendering_(openFont()) {}

float Font::width(std::string_view text) {
    if (widths_.size() > kMostRememberedWidths) widths_.clear();
    const auto [entry, isNew] = widths_.try_emplace(std::string(text));
    if (isNew) {
        int pixels = 0;
        TTF_SizeUTF8(measuring_.get(), entry->first.c_str(), &pixels, nullptr);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

Surface Font::render(const std::string& text, int size, int outline) {
    TTF_SetFontSize(rendering_.get(), size);
    TTF_SetFontOutline(rendering_.get(), outline);
    return Surface(TTF_RenderUTF8_Blended(rendering_.get(), text.c_str(), {255, 255, 255, 255}));
}

} // namespace vantorel
