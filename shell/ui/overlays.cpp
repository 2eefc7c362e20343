/*
 * Puts canvases over whatever scene is running: a banner, a full-screen advertisement, a consent
 * form, an inspector and a share sheet. Each is spawned through one helper that keeps it across
 * scene loads and ranks it, so the banner at 0 lies under the advertisement at 1, and the dialogs
 * at 2 cover both. The first four go to the local providers as functions that return the new
 * canvas, and nothing here takes those down; the share sheet removes itself when closed.
 */
#include "shell/ui/overlays.h"

#include "services/ads.h"
#include "shell/hub/hub.h"
#include "shell/ui/kit.h"

namespace vantorel {
namespace {

using Games = std::vector<Game>;

// Lets the back key do what an overlay's own close button does. The advertisement and the share
// sheet carry one; the consent form and the inspector do not.
class BackKey : public Component {
public:
    explicit BackKey(Action action) : action_(std::move(action)) {}

    void onFrame() override {
        if (input().pressed(Key::Back)) action_();
    }

private:
    Action action_;
};

/// Builds onto a new canvas that outlives scenes. A higher `rank` covers a lower.
Object& overlay(std::string name, int rank, const Template& build) {
    // This captures `build` and `rank` by reference, so `spawn` has to run it before returning.
    // The Canvas is added before `build` runs, because `fullScreen` fetches it to set the
    // background.
    const auto whole = [&](Object& canvas) {
        canvas.add<Canvas>({.order = kit::kOverlayOrder + rank});
        canvas.keepAcrossLoads();
        build(canvas);
    };
    return scene().spawn(whole, {.name = std::move(name), .size = screen().size()});
}

Object& banner(const Game& game) {
    return overlay("Banner", 0, [&](Object& canvas) {
        Object& strip = canvas.child({.at = {0, kBannerHeight / 2},
                                      .size = {960, kBannerHeight - 20},
                                      .anchor = Vec2{0.5f, 0}});
        strip.add<Shape>({.colour = kCream, .radius = 30, .outline = 6});
        strip.add<Control>();
        Object& tile = strip.child({.at = {-412, 0}, .size = {102, 102}});
        tile.add<Shape>({.colour = game.colour, .radius = 20});
        tile.child({.size = {94, 94}}).add<Sprite>({.picture = game.icon()});
        kit::text(strip, fmt::format("{}: bring a friend", game.title),
                  {.at = {-336, 20}, .size = 46, .align = Align::Left, .width = 780});
        kit::text(strip, "Advertisement",
                  {.at = {-336, -30}, .size = 36, .colour = rgb(0x62657D), .align = Align::Left});
    });
}

Object& fullScreen(const Game& game, const Action& close) {
    return overlay("Advertisement", 1, [&](Object& canvas) {
        canvas.get<Canvas>().background = kNight;
        canvas.add<Control>();
        canvas.add<BackKey>(close);
        kit::dots(canvas);
        kit::text(canvas, "Advertisement",
                  {.at = {-470, 836}, .size = 44, .colour = kCream, .align = Align::Left});
        kit::roundButton(canvas, "Close", "shell/close", close, {432, 836});

        Object& card = kit::card(canvas, {.at = {0, 90}, .size = {900, 1180}});
        Object& tile = card.child({.at = {0, 160}, .size = {820, 780}});
        tile.add<Shape>({.colour = game.colour, .radius = 36});
        tile.child({.size = {680, 680}}).add<Sprite>({.picture = game.icon()});
        kit::text(card, std::string(game.title), {.at = {0, -346}, .size = 104, .width = 800});
        kit::text(card, "Find it in the list. Bring a friend.",
                  {.at = {0, -472}, .size = 46, .width = 800});
        kit::button(canvas, "Continue", close,
                    {.at = {0, -700}, .size = {604, 170}, .colour = kGreen});
    });
}

/// A dialog with a paragraph in it, and room for a row of buttons at `kSheetButtonsY`.
constexpr float kSheetButtonsY = -250;
Object& sheet(Object& canvas, std::string title, std::string words) {
    Object& dialog = kit::dialog(canvas, std::move(title), {940, 760});
    kit::text(dialog, std::move(words), {.at = {0, 30}, .size = 42, .width = 820, .wrap = true});
    return dialog;
}

// Two of these at x -216 and 216, each 400 wide, span -416 to -16 and 16 to 416. That leaves a gap
// of 32 and stays inside the dialog's half width of 470.
Button& sheetButton(Object& sheet, std::string text, Action action, float x, Colour colour) {
    return kit::button(sheet, std::move(text), std::move(action),
                       {.at = {x, kSheetButtonsY}, .size = {400, 136}, .colour = colour});
}

Object& consentForm(const std::function<void(bool)>& answer) {
    return overlay("Consent form", 2, [&](Object& canvas) {
        Object& form =
            sheet(canvas, "Advertisements",
                  "May the advertisements in Vantorel be personalised for you? Your answer "
                  "stays on this device, and you can change it under Options.");
        // The buttons are tapped after this call has returned, so their actions hold copies of
        // `answer`, not the reference.
        sheetButton(
            form, "No thanks", [answer] { answer(false); }, -216, kSun);
        sheetButton(
            form, "I agree", [answer] { answer(true); }, 216, kSun);
    });
}

Object& inspector(const std::string& report, const Action& close) {
    return overlay("Ad inspector", 2, [&](Object& canvas) {
        sheetButton(sheet(canvas, "Ad inspector", report), "Close", close, 0, kGreen);
    });
}

} // namespace

local::Screens serviceScreens(const std::vector<HubEntry>& entries) {
    Games games;
    for (const HubEntry& entry : entries) games.push_back(entry.game);
    // The closures own copies of the list, so `entries` need not outlive this call. Without the
    // written return type they would return an Object by value, not a reference to the canvas.
    return {.banner = [games]() -> Object& { return banner(random().pick(games)); },
            .fullScreen = [games](const Action& close) -> Object& {
                // Another game than the one just left.
                Games others = games;
                std::erase_if(others, [](const Game& game) {
                    return game.firstScene == Scenemanage::lastOpened;
                });
                // If the only game listed is the one last opened, `others` is empty and the pick
                // falls back to the full list.
                return fullScreen(random().pick(others.empty() ? games : others), close);
            },
            .consentForm = consentForm,
            .inspector = inspector};
}

// The focus is taken away before the sheet is built and given back once it is destroyed.
// ShareAction::share waits for just that pair of changes to know that a share is over.
void showShareSheet(const Share& message) {
    engine().setFocus(false);
    overlay("Share sheet", 2, [&](Object& canvas) {
        const Action close = [&canvas] {
            destroy(canvas);
            engine().setFocus(true);
        };
        canvas.add<BackKey>(close);
        Object& dialog = sheet(canvas, message.title, message.subject + "\n" + message.text);
        sheetButton(dialog, "Close", close, -216, kSun);
        // Copying leaves the sheet up and only changes the button's label. The text is copied into
        // the action because `message` may be gone by the time of the tap.
        Button& copy = sheetButton(
            dialog, "Copy", [text = message.text] { device().copyToClipboard(text); }, 216, kGreen);
        copy.clicked.connect(copy,
                             [&copy] { copy.object().findBelow<Label>().at(0)->text = "Copied"; });
    });
}

} // namespace vantorel
