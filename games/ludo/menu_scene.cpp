/*
 * Builds the menu scene: three rows of choices, a Play button, the dialogs for mode and quitting,
 * and the countdown. The rows are radio groups whose changes reach MainMenuUIManager, which keeps
 * the chosen values. Play opens the mode dialog, and a mode button both records the mode in the
 * menu and swaps the menu panel for the countdown. The match loads later, from the menu's onFrame,
 * once the count is over.
 */
#include "games/ludo/decor.h"
#include "games/ludo/game.h"
#include "games/ludo/menus.h"

namespace vantorel::ludo {
namespace {

constexpr Colour kGround = kGame.colour.lighter(0.15f);
constexpr float kRowWidth = 900;
constexpr float kChoiceGap = 24;

/// A plate that lights up, and is ticked, while it is the choice of its group.
Toggle& addPlate(Object& row, const Placing& placing, bool on, Toggle::Group& group) {
    Object& plate = row.child(placing);
    auto& shape = plate.add<Shape>(
        {.radius = 40, .outline = kit::kOutline, .shadow = {0, -10}, .shadowColour = kInk});
    // Puts the tick 18 in from the upper right corner: on a plate of 284 by 124 it is centred at
    // (124, 44).
    Object& tick = plate.child({.at = placing.size / 2.0f - 18.0f, .size = {64, 64}, .order = 1});
    tick.add<Sprite>({.picture = "ludo/tick"});
    const auto show = [&shape, &tick](bool chosen) {
        shape.colour = chosen ? kSun.lighter(0.4f) : kCream;
        tick.setActive(chosen);
    };
    // The first look is set by hand, since nothing is connected to the toggle's signal yet.
    show(on);

    auto& toggle = plate.add<Toggle>(on, &group);
    toggle.changed.connect(plate, [show](bool chosen) {
        show(chosen);
        // Changing a choice alters two plates, but only the one that comes on clicks, so one sound
        // is heard.
        if (chosen) kit::playInterfaceSound(sounds::kClick);
    });
    return toggle;
}

/// A headed row of named choices, of which the first starts chosen.
template <class Group, class Value>
Group& addChoices(Object& panel, const std::string& heading, float y, float height,
                  const std::vector<std::pair<std::string, Value>>& choices) {
    Object& row = panel.child({.name = heading, .at = {0, y}});
    kit::text(row, heading, {.at = {0, height / 2 + 46}, .size = 46});
    auto& group = row.add<Group>();
    // Adding one gap to the width lets every plate, the last too, own a plate and a gap. Three
    // choices give a pitch of 924 / 3 = 308 and plates 284 wide, centred at -308, 0 and 308, which
    // fill the 900 exactly.
    const float pitch = (kRowWidth + kChoiceGap) / static_cast<float>(choices.size());
    const Vec2 size{pitch - kChoiceGap, height};
    for (float x = (size.x - kRowWidth) / 2; const auto& [name, value] : choices) {
        const Placing placing{.name = name, .at = {x, 0}, .size = size};
        // The list is still empty only for the first plate, so that one alone starts on.
        group.toggles.emplace_back(addPlate(row, placing, group.toggles.empty(), group), value);
        x += pitch;
    }
    return group;
}

/// Writes each choice's name on its plate.
template <class Group>
Group& labelled(Group& group) {
    // The names were stored as the plates' object names by addChoices. The text is kept 40
    // narrower than its plate, 244 on one of 284.
    for (const auto& choice : group.toggles) {
        Object& plate = choice.first->object();
        kit::text(plate, plate.name, {.size = 46, .width = plate.size().x - 40});
    }
    return group;
}

TokensRadioGroup& addColourChoices(Object& panel) {
    std::vector<std::pair<std::string, TokenType>> colours;
    for (const TokenType type : kColours) colours.emplace_back(nameOf(type), type);
    auto& group = addChoices<TokensRadioGroup>(panel, "Your colour", -20, 190, colours);
    // These plates carry a token painted in their colour instead of the name, so the group doesn't
    // go through labelled.
    for (const auto& [toggle, type] : group.toggles) {
        toggle->object()
            .child({.size = {120, 150}})
            .add<Sprite>({.picture = painted("ludo/token", colourOf(type))});
    }
    return group;
}

/// The game's picture, which jumps or spins now and then.
Object& addEmblem(Object& parent, Vec2 at) {
    Object& disc = parent.child({.name = "Emblem", .at = at, .size = {490, 490}});
    disc.add<Shape>({.colour = kWhite.withAlpha(0.45f), .radius = kRound});
    Object& picture = disc.child({.size = {430, 430}});
    picture.add<Sprite>({.picture = kGame.icon()});
    // The height is 0 at both ends and peaks at 280 * 0.5 * 0.5 = 70 halfway, so the picture lands
    // where it stood.
    const auto jump = [&picture](float t) { picture.setLocalPosition(Vec2{0, 280 * t * (1 - t)}); };
    // One whole turn, so the picture ends upright and passes to Still without a jerk.
    const auto spin = [&picture](float t) { picture.setLocalAngle(-360 * ease::inOutSine(t)); };
    picture.add<Animator>()
        .state({.name = "Still"})
        .state({.name = "Jump", .seconds = 0.5, .pose = jump, .next = "Still"})
        .state({.name = "Rotate", .seconds = 0.9, .pose = spin, .next = "Still"})
        .rule({.to = "Jump", .trigger = "Jump"})
        .rule({.to = "Rotate", .trigger = "Rotate"});
    // It sets the triggers "Jump" and "Rotate" on the animator by name, so the rules above must
    // keep those names.
    picture.add<ScreenOrnament>();
    return disc;
}

Object& addModeDialog(Object& panel, MainMenuUIManager& menu, StartGameCountDown_Ludo& countdown) {
    Object& dialog = kit::dialog(panel, "Who plays?", {940, 860});
    dialog.order = 2;
    // Both handlers are needed: the first sets the flag that onFrame reads to pick the kind of
    // opponent, the second brings up the countdown. Without the flag the count would end and no
    // match would load.
    kit::button(dialog, "Play with friends",
                inOrder(menu.handler(&MainMenuUIManager::VsP),
                        countdown.handler(&StartGameCountDown_Ludo::VsPlayer)),
                {.at = {0, 130}, .colour = kRed});
    kit::button(dialog, "Play the computer",
                inOrder(menu.handler(&MainMenuUIManager::VsAI),
                        countdown.handler(&StartGameCountDown_Ludo::VsAI)),
                {.at = {0, -100}});
    kit::button(dialog, "Back", menu.handler(&MainMenuUIManager::closePreference),
                {.at = {0, -304}, .size = {340, 124}, .colour = kCream});
    // Stays hidden until Play calls OnVSComputer.
    dialog.setActive(false);
    return dialog;
}

QuestionDialog& addQuitDialog() {
    // One order above the menu's, so the question is drawn over it.
    Object& canvas = addCanvas("Question", {.order = kit::kMenuOrder + 1});
    Object& dialog = kit::dialog(canvas, "Quit", {900, 560});
    // The label starts empty because ShowDialog writes the question each time.
    auto& question = dialog.add<QuestionDialog>(kit::text(dialog, "", {.at = {0, 40}, .size = 54}));
    kit::button(dialog, "Yes", question.handler(&QuestionDialog::Yes),
                {.at = {-200, -140}, .size = {360, 150}, .colour = kRed});
    kit::button(dialog, "No", question.handler(&QuestionDialog::No),
                {.at = {200, -140}, .size = {360, 150}, .colour = kGreen});
    dialog.setActive(false);
    return question;
}

StartGameCountDown_Ludo& addCountdown(Scene& scene, Object& menuPanel) {
    kit::backdrop(kGround);
    // The menu and the count that follows it are read from the bottom, by whoever chose; the
    // match seats its players when it begins.
    kit::seat({.blue = false});
    // The countdown gets the menu's panel as well, so that showing one hides the other.
    Object& panel = kit::countdown().object();
    panel.setActive(false);
    return scene.add<StartGameCountDown_Ludo>(
        {.panel = panel,
         .img1 = addEmblem(panel, {0, 630}),
         .img2 = kit::text(panel, "Get ready!", {.at = {0, -480}, .size = 110}).object(),
         .panel2 = menuPanel});
}

} // namespace

void buildMenu(Scene& scene) {
    // The menu seats the sides through GameMaster::instance when a match starts, so the scene
    // needs one.
    scene.add<GameMaster>();
    auto& menu = scene.add<MainMenuUIManager>();

    Object& panel = kit::menuScreen("Menu", kGround, MainMenuUIManager::BackToGameSelection);
    addEmblem(panel, {0, 650});
    kit::text(panel, std::string(kGame.title), {.at = {0, 330}, .size = 124});
    kit::text(panel, "Roll a six to start. Race all four home.", {.at = {0, 220}, .size = 46});
    // The groups must be in place before MainMenuUIManager::onStart, which connects to all three.
    menu.tokensRadioGroup = addColourChoices(panel);
    // A group reports changes only, so the choice that starts on must equal the menu's own
    // default: "Two" matches playerCount = 2, and false below matches ranksEveryone.
    menu.playerCountRadioGroup = labelled(addChoices<PlayerCountRadioGroup, int>(
        panel, "Players", -282, 124, {{"Two", 2}, {"Three", 3}, {"Four", 4}}));
    menu.boardRadioGroup = labelled(addChoices<RadioGroup<bool>, bool>(
        panel, "Play until", -512, 124, {{"One side is home", false}, {"All are ranked", true}}));
    kit::button(panel, "Play", menu.handler(&MainMenuUIManager::OnVSComputer),
                {.at = {0, -716}, .size = {604, 176}, .colour = kRed, .textSize = 72});

    // The countdown is built first, as an argument, because the mode buttons hold handlers to it.
    menu.gamePlayPreference = addModeDialog(panel, menu, addCountdown(scene, panel));
    menu.quitDialog = addQuitDialog();
}

} // namespace vantorel::ludo
