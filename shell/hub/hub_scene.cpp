/*
 * Builds the hub entirely in code: the title, the scrolling grid of games, the privacy notice and
 * the options dialog. `buildHub` makes the `UIManager` before the interface, because the cards and
 * the notice take handlers from it, and then gives it the scroll bar and the notice that it works
 * on. A press that must do two things joins two handlers with `inOrder`. The dialog has a canvas
 * of its own with order 1, apart from the list.
 */
#include "shell/hub/hub_scene.h"

#include "services/consent.h"
#include "services/startup.h"
#include "shell/audio/music.h"
#include "shell/audio/options.h"
#include "shell/hub/hub.h"
#include "shell/shell.h"
#include "shell/ui/animations.h"
#include "shell/ui/links.h"

namespace vantorel {
namespace {

constexpr float kHeaderHeight = 260;
constexpr int kColumns = 3;
/// Room below the picture for a title of two lines.
constexpr Vec2 kCardSize{310, 390};
// Leaves 30 between cards across and 46 down; three columns take 2 * 340 + 310 = 990.
constexpr Vec2 kCardPitch{340, 436};
constexpr float kListMargin = 14;

/// What lasts for the run. They come first, so that the rest of the hub finds them.
void addHolders(Scene& scene) {
    scene.add<Interstitial_Ad>();
    scene.add<BannerAd>();
    Object& music = scene.add<MusicPlayer>().object();
    music.tag = kOwnVolumeTag;
    music.add<AudioSource>({.clip = &hubMusic(), .loop = true, .playOnEnable = true});
    scene.add<EffectsVol>().object().add<AudioSource>();
}

void addTitle(Object& canvas, std::size_t games) {
    constexpr float kSize = 104;
    float left = -492;
    for (const auto& [part, colour] : {std::pair{"Van", kRed}, std::pair{"torel", kBlue}}) {
        kit::text(canvas, part,
                  {.at = {left, 848}, .size = kSize, .colour = colour, .align = Align::Left});
        // The measured width is for a size of 1, so it is scaled by 104 to start the second part
        // where the first ends.
        left += typeface().width(part) * kSize;
    }
    kit::text(canvas, fmt::format("{} games for two", games),
              {.at = {-490, 764}, .size = 42, .colour = rgb(0xD5D6E3), .align = Align::Left});
}

void addEntry(Object& list, const HubEntry& entry, hub::UIManager& ui) {
    const Game& game = entry.game;
    Object& card = list.child({.name = std::string(entry.name), .size = kCardSize});
    card.add<Shape>({.colour = kCream, .radius = 40, .shadow = {0, -14}, .shadowColour = kInk});
    card.child({.at = {0, 50}, .size = {282, 262}})
        .add<Shape>({.colour = game.colour, .radius = 28});
    card.child({.at = {0, 50}, .size = {246, 246}}).add<Sprite>({.picture = game.icon()});
    // The length counts bytes, not letters, so a letter outside ASCII brings a title to the limit
    // sooner. Fifteen bytes stay on one line; sixteen may wrap.
    kit::text(card, std::string(game.title),
              {.at = {0, -138}, .size = 37, .width = 290, .wrap = game.title.size() > 15});

    // The scroll position is saved before the load is asked for, so that the next hub can open at
    // the same place. The handler copies only the view of the scene's name, so the characters
    // behind it must outlive the card.
    kit::makePressable(card, inOrder(ui.handler(&hub::UIManager::SaveScrollValue),
                                     [first = game.firstScene] { Scenemanage::LoadScene(first); }));
}

ScrollBar& addList(Object& canvas, const std::vector<HubEntry>& entries, hub::UIManager& ui) {
    const Vec2 window = screen().size() - Vec2{0, kHeaderHeight};
    // Rounds up in whole numbers before the cast: 7 entries give (7 + 2) / 3 = 3 rows, and 6 give
    // 2.
    const auto rows = static_cast<float>((entries.size() + kColumns - 1) / kColumns);
    // Moved down by half the header, the window fills exactly the rest of the screen below it.
    Object& view = canvas.child({.name = "Games", .at = {0, -kHeaderHeight / 2}, .size = window});
    // The content is at least as tall as the window, even for a short list. Four entries need only
    // 2 * 436 + 14 = 886.
    Object& content =
        view.child({.size = {window.x, std::max(rows * kCardPitch.y + kListMargin, window.y)}});
    Object& list = content.child({.at = {0, kListMargin}});
    list.add<Layout>({.flow = Flow::Grid, .pitch = kCardPitch, .columns = kColumns});
    for (const HubEntry& entry : entries) addEntry(list, entry, ui);

    // The track shares the window's centre and is 40 shorter, which leaves 20 free at each end.
    Object& track = canvas.child(
        {.name = "Scroll bar", .at = {520, -kHeaderHeight / 2}, .size = {40, window.y - 40}});
    Object& thumb = track.child({.size = {13, 480}});
    thumb.add<Shape>({.colour = kCream.withAlpha(0.5f), .radius = kRound});
    auto& bar = track.add<ScrollBar>(thumb);
    view.add<Mask>();
    view.add<ScrollView>(content, bar);
    return bar;
}

// The notice is made inactive; `UIManager::CheckPanel` decides at the start whether it shows.
Object& addPrivacyNotice(Object& canvas, hub::UIManager& ui) {
    Object& notice = kit::card(
        canvas, {.name = "Privacy notice", .at = {0, -640}, .size = {1020, 580}, .active = false});
    kit::text(notice, "Your privacy", {.at = {0, 222}, .size = 56});
    Label& words = kit::text(
        notice,
        fmt::format(
            "Vantorel keeps your volumes, your place in this list, your answers and a few game "
            "settings on this device. It sends nothing to anyone, and advertises only its own "
            "games.\n[Privacy policy]({})   [Terms]({})",
            settings().privacyLink, settings().termsLink),
        {.at = {0, 40}, .size = 38, .width = 930, .wrap = true});
    words.links = true;
    words.object().setSize({930, 300});
    words.object().add<Control>();
    words.object().add<OptionPopUp>();
    kit::button(notice, "Got it", ui.handler(&hub::UIManager::ClosePanel),
                {.at = {0, -192}, .size = {400, 124}, .colour = kGreen});
    return notice;
}

// `most` should be the upper bound that the matching setter accepts, so that a slider pushed to
// its end can still be saved.
Slider& addVolume(Object& card, std::string name, const char* icon, float y, float most) {
    card.child({.at = {-350, y}, .size = {96, 96}}).add<Sprite>({.picture = icon});
    kit::text(card, name, {.at = {-250, y + 84}, .size = 44, .align = Align::Left});
    // The name is moved only here, after the label above has used it.
    return kit::slider(
        card, {.name = std::move(name), .at = {60, y}, .width = 680, .max = most, .colour = kBlue});
}

/// Returns the handler that opens them.
Action addOptions(Scene& scene, Object& canvas) {
    Object& panel = kit::dialog(canvas, "Options", {920, 1300});
    // The panel stays hidden until the returned handler calls `ToggleObject` with true; the Save
    // button calls it with false.
    panel.setActive(false);
    panel.add<GameObjectAnimator>();
    auto& toggle = scene.add<HandleGameObjectAnimatorButton>(panel);
    auto& options = panel.add<Options_Controller>(
        {.volumeSlider =
             addVolume(panel, "Music", "shell/music", 310, PlayerPrefController::MAX_VOLUME),
         .EffectsSlider =
             addVolume(panel, "Effects", "shell/speaker", 90, PlayerPrefController::MAX_EFFECT)});
    // The sample plays when the slider is let go, not at each step of a drag, which would start it
    // over and over.
    options.EffectsSlider->holdChanged.connect(options, [](bool held) {
        if (!held) kit::playInterfaceSound(sounds::kPoint);
    });

    float x = -284;
    for (const auto& [text, address] :
         {std::pair{"Website", settings().websiteLink},
          std::pair{"Privacy", settings().privacyLink}, std::pair{"Terms", settings().termsLink}}) {
        // `std::exchange` gives the present x and moves it on for the next button, which puts them
        // at -284, 0 and 284. At 264 wide they stand 20 apart.
        kit::button(panel, text, scene.add<URL_opener>(address).handler(&URL_opener::Open),
                    {.at = {std::exchange(x, x + 284), -90},
                     .size = {264, 116},
                     .colour = kSun,
                     .textSize = 42});
    }

    auto& consent = scene.add<ConsentController>(
        {.errorText = kit::text(panel, "", {.at = {0, -180}, .size = 36, .width = 840})});
    auto& ads = scene.add<AdsConsentController>(consent);
    // The buttons below close up where the advertising choices are not offered.
    Object& buttons = panel.child({.name = "Buttons", .at = {0, -420}});
    buttons.add<Layout>({.flow = Flow::Column, .pitch = {0, 160}});
    // `consent` keeps a reference to this button's object, so the button can be shown later
    // without searching the scene for it.
    consent.privacyButton = kit::button(buttons, "Advertising choices",
                                        ads.handler(&AdsConsentController::OpenPrivacyOptions),
                                        {.size = {832, 116}, .colour = kSun, .textSize = 42})
                                .object();
    consent.privacyButton->setActive(false);

    // The volumes are stored first, and then the panel is closed.
    kit::button(buttons, "Save",
                inOrder(options.handler(&Options_Controller::SaveAndExit),
                        toggle.handler(&HandleGameObjectAnimatorButton::ToggleObject, false)),
                {.size = {480, 150}, .colour = kGreen});
    // For whoever sets up the advertising: what the network knows of this device.
    kit::button(buttons, "Ad inspector", ads.handler(&AdsConsentController::OpenAdInspector),
                {.size = {460, 110}, .colour = kCream, .textSize = 38});
    return toggle.handler(&HandleGameObjectAnimatorButton::ToggleObject, true);
}

} // namespace

void buildHub(Scene& scene, const std::vector<HubEntry>& entries) {
    kit::seat({});
    addHolders(scene);
    scene.add<Scenemanage>();
    scene.add<AppServicesStartup>();
    scene.add<MessagingStartup>();
    auto& ui = scene.add<hub::UIManager>();

    kit::backdrop(kNight);
    Object& canvas = addCanvas();
    addTitle(canvas, entries.size());
    ui.scrollBar = addList(canvas, entries, ui);
    // `CheckPanel` uses this reference without testing it, so it must be filled in before
    // `UIManager::onStart` runs. The scroll bar, by contrast, is tested at each use.
    ui.privacyPanel = addPrivacyNotice(canvas, ui);
    kit::roundButton(canvas, "Share", "shell/share",
                     scene.add<ShareAction>().handler(&ShareAction::ShareNow), {288, 830});
    kit::roundButton(canvas, "Options", "shell/options",
                     addOptions(scene, addCanvas("Dialogs", {.order = 1})), {432, 830});

    // The first picture of the hub already shows the list where it was left.
    ui.LoadScrollValue();
}

} // namespace vantorel
