/*
 * Registers the game's scenes and builds the two boards. Both boards start from addMatch, which
 * reads the seating from GameMaster, lays out the board, creates the managers and gives each
 * colour a tray. Each builder then adds its own way of leaving and of showing who won. Match
 * carries references to the managers, and writing into their per-colour tables is what ties the
 * dice, badges, sounds and labels to the play. The managers therefore have to exist before the
 * trays are made.
 */
#include "games/common/dice.h"
#include "games/ludo/board.h"
#include "games/ludo/game.h"
#include "games/ludo/menus.h"
#include "games/ludo/pieces.h"
#include "games/ludo/sounds.h"
#include "games/ludo/turns.h"

namespace vantorel::ludo {
namespace {

// In pixels, with x and y counting away from the middle of the screen.
constexpr Vec2 kTrayPlace{272, 690};
constexpr Vec2 kTraySize{512, 216};
// The signs of this and the next two are for a tray whose outer edges lie to the right and above;
// addTray turns them round for the others.
constexpr float kDieX = 148;
constexpr float kNameX = -96;
constexpr Vec2 kBannerPlace{-104, -114};
constexpr Vec2 kExitPlace{0, 880};

constexpr Vec2 kNameSize{270, 110};
constexpr int kLongestName = 10;

/// Four small tokens, which take their colour as that side's tokens finish.
class Tally : public Component {
public:
    Tally(TokenManager& tokens, TokenType type) : tokens_(tokens), type_(type) {}

    void onFrame() override {
        // Catches up when several tokens have finished since the last frame. `shown_` is also the
        // index of the next child to colour, so the count must not pass the four that addTally
        // makes.
        for (; shown_ < tokens_->finish[type_]; ++shown_) {
            Object& token = object().childAt(shown_);
            token.get<Sprite>().picture = painted("ludo/token", colourOf(type_));
            token.opacity = 1;
            punchScale(token, Vec2{0.5f}, 0.6);
        }
    }

private:
    Ref<TokenManager> tokens_;
    TokenType type_;
    int shown_ = 0;
};

/// What the two boards share.
struct Match {
    BoardLayout layout;
    // As these are references, even a const Match lets its managers be filled in.
    BoardHighlighter& highlighter;
    DiceManager& dice;
    TokenManager& tokens;
    // Filled by addTray, and made editable afterwards on the ranking board.
    PerColour<Ref<Label>> names;
};

/// The end of the screen at which a colour's corner lies.
Side endAt(const BoardLayout& layout, TokenType type) {
    return layout.cornerOf(type).y > 0 ? Side::Blue : Side::Red;
}

bool personPlays(TokenType type) {
    // A colour that is not seated has no player, which compares unequal to Human, so it gives
    // false just as a computer does.
    return GameMaster::instance->playerOf(type) == TokenPlayer::Human;
}

/// A person sits at an end of the screen if one plays a colour whose corner lies there.
kit::Seats seatsOf(const BoardLayout& layout) {
    kit::Seats seats{.red = false, .blue = false};
    for (const TokenType type : GameMaster::instance->SelectedTokens) {
        if (!personPlays(type)) continue;
        (endAt(layout, type) == Side::Red ? seats.red : seats.blue) = true;
    }
    return seats;
}

/// Something in the world whose children count in pixels, facing whoever reads it at its end.
Object& addSeatFurniture(Scene& scene, const Match& match, TokenType type, Vec2 at) {
    // `at` is in world units, unlike the places of the children, which the scale turns into
    // pixels.
    return scene.create({.name = nameOf(type) + " seat",
                         .at = at,
                         .angle = kit::readingAngle(endAt(match.layout, type), personPlays(type)),
                         .scale = Vec2{kPixel},
                         .order = kTrayOrder});
}

void addTally(Object& tray, Vec2 at, TokenManager& tokens, TokenType type) {
    Object& tally = tray.child({.name = "Tally", .at = at});
    // Steps of 62, the width of a token, set the four side by side about the middle.
    for (const float x : {-93.0f, -31.0f, 31.0f, 93.0f}) {
        tally.child({.at = {x, 0}, .size = {62, 77.5f}, .opacity = 0.25f})
            .add<Sprite>({.picture = painted("ludo/token", kCream)});
    }
    // Comes after the four children, which Tally finds by their index.
    tally.add<Tally>(tokens, type);
}

/// A side's name, die, tally and turn banner, beside its yard.
void addTray(Scene& scene, Match& match, TokenType type) {
    const Vec2 corner = match.layout.cornerOf(type);
    Object& tray = addSeatFurniture(scene, match, type, corner * kTrayPlace * kPixel);
    // The die is at the edge of the screen and the banner towards the board, either way up.
    const Vec2 outwards = corner * std::round(tray.right().x);
    // For a corner of (1, 1) and a tray turned upside down, right().x is -1 and `outwards` is (-1,
    // -1). The die then goes to -148 in the tray, which the half turn brings to the right on the
    // screen. Rounding removes the small error that the rotation leaves.
    const Vec2 diePlace{outwards.x * kDieX, 0};
    const float nameX = outwards.x * kNameX;

    tray.setSize(kTraySize);
    tray.add<Shape>(
        {.colour = colourOf(type).lighter(0.6f), .radius = 48, .outline = kit::kOutline});
    Object& well = tray.child({.at = diePlace, .size = {180, 180}});
    well.add<Shape>({.colour = colourOf(type).lighter(0.25f), .radius = 36});
    // A faint star marks the place while the die itself is inactive.
    well.child({.size = {130, 130}, .opacity = 0.3f}).add<Sprite>({.picture = kUnrolledDie});
    Object& light = well.child({.size = Vec2{kTraySize.y}});
    light.add<Shape>({.colour = colourOf(type), .radius = 48, .outline = kit::kOutline});

    const bool computer = !personPlays(type);
    // The banner lies over the tray's top edge when `outwards.y` is negative, at +114, and over
    // the bottom edge otherwise. The name, and the tally 76 below it, move 26 pixels away from it.
    const float nameY = outwards.y < 0 ? 28 : 54;
    // The name has an object of its own around its label, because makeEditable turns the label's
    // parent into the text field.
    Object& name =
        tray.child({.name = nameOf(type) + " name", .at = {nameX, nameY}, .size = kNameSize});
    match.names[type] =
        kit::text(name, computer ? "Computer" : nameOf(type), {.size = 46, .width = 200});
    addTally(tray, {nameX, nameY - 76}, match.tokens, type);

    Object& banner = tray.child({.at = kBannerPlace * outwards, .scale = Vec2{0.66f}});
    match.highlighter.turnBadges[type] =
        kit::turnBanner(banner, colourOf(type), {}, 0, nameOf(type) + "'s turn");

    Dice_Ludo& die = addDie(tray, diePlace);
    match.dice.placeHolders[type] = tray;
    match.dice.dices[type] = die.object();
    match.dice.buttons[type] = light;
    // This is the die's own source, so the side's sounds and the roll share it.
    match.tokens.sideSounds[type] = die.object().get<AudioSource>();
    match.tokens.arrows[type] = die.arrow->get<Sprite>();
}

// Needs a GameMaster with at least one colour seated: the lookup of the first one throws on an
// empty list.
Match addMatch(Scene& scene) {
    kit::backdrop(kNight, kCameraSize);
    scene.add<SoundManager>();
    const BoardLayout layout{.first = GameMaster::instance->SelectedTokens.at(0)};
    kit::seat(seatsOf(layout));
    const Board board = addBoard(scene, layout);

    Object& gamePlay = scene.create({.name = kGamePlay, .tag = kGamePlay});
    gamePlay.add<WaypointManager>(board.waypoints);
    gamePlay.add<HomeBaseManager>(board.homebases);
    // Braces are evaluated in order, so DiceManager is added before TokenManager.
    Match match{.layout = layout,
                .highlighter = board.highlighter,
                .dice = gamePlay.add<DiceManager>(),
                .tokens = gamePlay.add<TokenManager>(
                    {.audioSource = gamePlay.add<AudioSource>(), .winClip = &sounds::kWin})};
    gamePlay.add<TurnManager>();
    gamePlay.add<OpponentController>();
    gamePlay.add<GamePlayInitializer>();

    // Unseated colours get a template and a tray too, so the tables filled here have an entry for
    // each colour.
    for (const TokenType type : kColours) {
        match.tokens.templates[type] = tokenTemplate(type);
        addTray(scene, match, type);
    }
    return match;
}

void buildPlainBoard(Scene& scene) {
    const Match match = addMatch(scene);
    // Leaves without asking, unlike the ranking board.
    kit::exitButton(addCanvas(), kExitPlace, ExitGameWindow::BackButton);
    for (const TokenType type : kColours) {
        match.tokens.winPanels[type] =
            kit::resultPanel({.text = winTextOf(type), .colour = colourOf(type)}).panel;
    }
}

TextField& makeEditable(Label& name) {
    // The label moves 20 to the left to make room for the pencil, which takes up 85 to 127 of a
    // field that ends at 135.
    Object& field = *name.object().parent();
    name.object().setLocalPosition(Vec2{-20, 0});
    field.child({.at = {106, 0}, .size = {42, 42}}).add<Sprite>({.picture = "ludo/pencil"});
    return field.add<TextField>({.label = name, .placeholder = "Name", .limit = kLongestName});
}

GameWinSingleBoard& addRankingTable(int sides) {
    constexpr float kRowPitch = 180;
    constexpr std::array kMedals{kSun, rgb(0xD5DDEC), rgb(0xE8A56B), kWhite};

    const kit::ResultPanel result = kit::resultPanel({.showsBoard = true});
    result.panel.add<Shape>({.colour = kInk.withAlpha(0.55f)});
    auto& table = result.panel.add<GameWinSingleBoard>(
        {.headline = result.text, .headlineCard = result.card});
    // The card grows with the number of sides: 430 high for two, 790 for four.
    Object& card =
        kit::card(result.panel,
                  {.name = "Ranking", .size = {860, kRowPitch * static_cast<float>(sides) + 70}});
    card.add<Layout>({.flow = Flow::Column, .pitch = {0, kRowPitch}});
    // Rows are made for all four places, whatever `sides` is, and start hidden. GameWinSingleBoard
    // shows as many as it has players when its object, the panel, is activated.
    for (std::size_t place = 0; place < table.position.size(); ++place) {
        Object& row = card.child({.active = false});
        Object& medal = row.child({.at = {-310, 0}, .size = {124, 124}});
        medal.add<Shape>({.colour = kMedals[place], .radius = kRound, .outline = kit::kOutline});
        kit::text(medal, std::to_string(place + 1), {.size = 72});
        table.position[place] = row;
        table.playerTokens[place] = row.child({.at = {-156, 0}, .size = {120, 150}}).add<Sprite>();
        table.playerNames[place] =
            kit::text(row, "", {.at = {-60, 0}, .size = 80, .align = Align::Left, .width = 440});
    }
    return table;
}

void addExitThatAsks(Scene& scene) {
    auto& exit = scene.add<ExitGameFourPlayers>();
    Object& hud = addCanvas();
    // BackButton and NoButton act on this scene's component and so go through handler; YesButton
    // needs no instance.
    kit::exitButton(hud, kExitPlace, exit.handler(&ExitGameFourPlayers::BackButton));
    Object& dialog = kit::dialog(hud, "Leave the match?", {800, 640});
    kit::button(dialog, "Keep playing", exit.handler(&ExitGameFourPlayers::NoButton),
                {.at = {0, 20}, .size = {620, 150}, .colour = kGreen});
    kit::button(dialog, "Exit", ExitGameFourPlayers::YesButton,
                {.at = {0, -176}, .size = {620, 150}});
    dialog.setActive(false);
    // Hands the dialog over, hidden, to the component whose buttons are on it.
    exit.exitPanel = dialog;
}

void buildRankingBoard(Scene& scene) {
    const Match match = addMatch(scene);
    addExitThatAsks(scene);
    match.tokens.gwsb =
        addRankingTable(static_cast<int>(GameMaster::instance->SelectedTokens.size()));
    match.tokens.sbnc = scene.add<SingleBoardNameChange>();
    // Runs over all the colours because SingleBoardNameChange::onStart writes a default name into
    // each field, seated or not.
    for (const TokenType type : kColours) {
        match.tokens.sbnc->inputField[type] = makeEditable(*match.names[type]);
        // Empty for now, and turned to be read from the same end as that colour's tray.
        match.tokens.placeLabels[type] =
            kit::text(addSeatFurniture(scene, match, type, match.layout.yardOf(type)), "",
                      {.size = 66, .colour = kCream, .outline = 9});
    }
}

} // namespace

// Both board builders read GameMaster::instance, so the seating has to be settled before either
// scene is loaded.
void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildMenu);
    scene.define(kPlayScene, buildPlainBoard);
    scene.define(kRankingScene, buildRankingBoard);
}

} // namespace vantorel::ludo
