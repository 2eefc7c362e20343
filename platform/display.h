#pragma once

#include <optional>

#include "engine/runtime.h"
#include "platform/textures.h"

namespace vantorel {

/// The window, and the renderer that draws the game into it.
class Display {
public:
    struct Options {
        bool fullscreen = false;
        /// Draws at this size with no window on the desktop, for screenshots and tests.
        std::optional<glm::ivec2> offscreen;
        /// Whether the window turns when the screen does, as a fresh window on the desktop is
        /// made to; one that keeps its size shows a turned screen between bars, as a maximised
        /// window does.
        bool turns = true;
    };

    /// Throws when there is no display.
    Display(Font& font, const Options& options);

    /// Draws the game as it is, `ahead` real seconds after its last logic frame, unless that is
    /// the picture drawn last; returns whether it drew.
    bool draw(Engine& engine, double ahead = 0);
    /// Shows what was drawn, if anything is new.
    void present();
    /// Tells the engine how much of the world the window shows round the screen, as drawing does:
    /// before the first picture too, so that the first frames lay themselves out for it.
    void measure();
    /// Has the next picture drawn even if it is the last one, as when the desktop has lost what
    /// the window showed.
    void redrawAll() { redrawAll_ = true; }
    /// Seconds from one refresh of the monitor to the next.
    double refreshSeconds() const;

    /// What was drawn, as RGBA bytes.
    Surface capture();
    void savePng(const std::string& path);
    std::size_t textureCount() const { return textures_.count(); }

    /// The point of the game's screen under a point of the window, given as shares of its size.
    Vec2 toScreen(Vec2 windowShare) const;
    Vec2 windowSize() const;

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Vec2 outputSize() const;
    /// Whether the picture is drawn a quarter turn round: a landscape screen in an upright window
    /// that cannot turn, such as a full-screen tablet held upright, would otherwise be a small
    /// strip across its middle. It turns anticlockwise, so that the left end of the screen is at
    /// the bottom.
    bool turnsPicture() const;
    /// Device pixels per logical pixel.
    float scale() const;
    void turnWindow();
    /// Makes the canvas of an offscreen display the size of its window, and draws on it.
    void fitCanvas();
    /// Draws `shown_` on the whole window.
    void paint();
    void drawBatches();

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Textures textures_;
    /// What an offscreen display draws on.
    Owned<SDL_Texture, SDL_DestroyTexture> canvas_;
    DrawList list_;
    /// The picture last drawn, and the size of the window that it was drawn for.
    DrawList shown_;
    glm::ivec2 shownOutput_{};
    bool shownTurned_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool offscreen_;
    bool turns_;
    bool landscape_ = false;
    int loadsSeen_ = 0;
    bool drawnBefore_ = false;
    bool unpresented_ = false;
    bool redrawAll_ = false;
};

} // namespace vantorel
