#pragma once

#include <map>
#include <set>

#include "engine/engine.h"
#include "shell/game.h"

namespace vantorel {

class Display;
class Font;

/// How a match is played. `Computer` is for the games whose computer has no levels.
enum class Mode { Two, Easy, Normal, Hard, Computer };

std::string_view nameOf(Mode mode);

/// Remembers what the game asks of the device.
struct RecordingDevice : Device {
    std::vector<std::string> links;
    std::vector<Share> shares;
    std::vector<int> vibrations;
    std::string clipboard;
    bool quitAsked = false;

    void openLink(const std::string& address) override { links.push_back(address); }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
    void vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void share(const Share& message) override { shares.push_back(message); }
    void quit() override { quitAsked = true; }
};

/// The real application without a window, worked as a person would: by fingers and by looking.
/// Points are points of the screen, and seconds are real seconds of the game's clock. Whatever
/// takes time runs frames, so references into the scene do not outlast it.
class Rig {
public:
    /// Starts at the hub. What `host` leaves null is the rig's own, or the engine's quiet default.
    explicit Rig(const std::vector<HubEntry>& entries, Host host = {});
    /// With a hub of one game.
    explicit Rig(const Game& game, Host host = {}) : Rig({{"Entry", game}}, std::move(host)) {}
    ~Rig();

    RecordingDevice device;
    /// The size in pixels of the window that is drawn into, which stays as it is when the screen
    /// turns. Unset, it is half the screen's, turning with it. Set it before the first picture.
    std::optional<glm::ivec2> window;
    /// Told after every frame how many milliseconds it took.
    std::function<void(double)> afterFrame;

    // Time.

    void step(int frames = 1);
    void wait(double seconds);
    /// False if `limit` passes first.
    bool waitUntil(const std::function<bool()>& condition, double limit = 10);

    // Fingers, by any numbers. These take no time; they show in the next frame.

    /// Puts the finger down at `point`, or moves it there.
    void touch(int finger, Vec2 point);
    void lift(int finger);
    void liftAll();
    /// Where the finger is, if it is down.
    std::optional<Vec2> finger(int finger) const;

    // Gestures, with a finger of their own. These take time.

    void tap(Vec2 point);
    void tap(const Object& object) { tap(screenPoint(object)); }
    /// Taps the control of that name once it can be reached. Throws if it does not come.
    void tapButton(std::string_view name);
    /// Presses, moves for `seconds`, rests a moment and lifts.
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void pressKey(Key key);

    // Eyes.

    /// The texts that can be read, leaving out those behind an opaque screen.
    std::vector<std::string> texts() const;
    bool shows(std::string_view text) const;
    /// Of those, the ones turned more than a quarter away from `angle`, in degrees: upside down
    /// to a reader who sees the screen turned so, as red sees it at 0.
    std::set<std::string> textsUpsideDownTo(float angle) const;
    /// The ones turned more than an eighth of a turn away from `angle`: on their side too.
    std::set<std::string> textsNotUprightTo(float angle) const;
    /// The control of that name, if a touch at its centre would reach it; otherwise null.
    Object* reachable(std::string_view name) const;
    /// The results being announced: "red", "blue", "green", "yellow", "white", "black" or "draw".
    std::vector<std::string> results() const;
    bool atHub() const;
    /// Full-screen advertisements asked for so far.
    int ads() const;
    /// Draws the screen into a PNG file, at the size of `window`.
    void screenshot(const std::string& path);
    /// Draws the screen and throws the picture away, for timing.
    void draw();

    // Errands.

    /// From the hub: scrolls to the game's entry and taps it.
    void open(const Game& game);
    /// From the kit's mode menu, through its level screen, into the match. `atLevel` is called with
    /// the level chosen, before "Play".
    void chooseMode(Mode mode, const Action& atLevel = {});
    /// From the hub into a match of a game with the kit's menus.
    void enter(const Game& game, Mode mode);
    /// Back at the hub: closes the advertisement, if there is one, and the privacy notice.
    void settle();

private:
    Display& display();
    /// Every text that can be read, with where it is drawn.
    void forEachText(const std::function<void(const Label&, const Seen&)>& visit) const;
    std::set<std::string> textsTurnedBeyond(float angle, float limit) const;

    std::vector<HubEntry> entries_;
    std::unique_ptr<Font> font_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Engine> engine_;
    std::map<int, Vec2> fingers_;
};

} // namespace vantorel
