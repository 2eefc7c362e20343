/*
 * Builds the game's scenes: a mode menu, a level screen, a match for two and three against the
 * computer. Every match comes from `addMatch`, which lays out the table, puck, score and two
 * mallets without controllers. The builder of each mode then adds the components that move them,
 * so `addMatch` has to run first.
 */
#include "games/airhockey/computer.h"
#include "games/airhockey/match.h"
#include "games/airhockey/menus.h"
#include "games/airhockey/sounds.h"

namespace vantorel::airhockey {
namespace {

// Multiplied by `endOf(side)`, so the two mallets start at mirrored places.
constexpr float kStartY = 5.5f;
/// Inset, so that the computer can just reach a puck on the rim but not crush it there.
constexpr AIBoundarie kComputersReach{.xMin = -2.55f, .xMax = 2.55f, .yMin = 0.5f, .yMax = 6.55f};

void buildModeMenu(Scene& /*scene*/) {
    kit::modeMenu(kGame, {.howToPlay = "Drag your mallet. First to three.",
                          .twoPlayers = SceneManage_Air::PvP,
                          .computer = SceneManage_Air::VsAI,
                          .back = SceneManage_Air::BackToGameSelection});
}

void buildLevelScreen(Scene& scene) {
    auto& menu = scene.add<AiDifficulty_Air>();
    // The menu is made first because the screen needs its handler; the slider that comes back must
    // be stored before `onStart` sets the default level on it.
    menu.slider = kit::levelScreen({.play = menu.handler(&AiDifficulty_Air::StartButton),
                                    .back = AiDifficulty_Air::BackButton})
                      .slider;
}

// Makes a mallet that is switched off and that nothing moves yet. `GameManager_Air` switches both
// on when the countdown ends.
Object& addMallet(Scene& scene, Side side) {
    Object& mallet = scene.create({.name = "Mallet",
                                   .tag = malletTagOf(side),
                                   .at = {0, kStartY * endOf(side)},
                                   .size = Vec2{2.2f * kMalletRadius},
                                   .order = 1,
                                   .active = false});
    mallet.add<Sprite>({.picture = painted("airhockey/mallet", colourOf(side))});
    // Kinematic, so that the puck's hits do not push it; it goes only where `moveTo` sends it.
    mallet.add<Body>({.motion = Motion::Kinematic});
    mallet.add<Collider>({.form = Form::circle(kMalletRadius)});
    mallet.add<AudioSource>({.clip = &kMalletSound});
    return mallet;
}

/// The markers that keep a person's mallet wholly within its half.
Object& addMarkers(Side side) {
    const Rect half =
        side == Side::Red ? Rect{kIce.min, kIce.at({1, 0.5f})} : Rect{kIce.at({0, 0.5f}), kIce.max};
    // Growing by a negative amount shrinks the half on all sides, since the markers bound the
    // mallet's centre and not its rim.
    return addBoundaryHolder(half.grown(-kMalletReach));
}

/// All of a match but the hands on the mallets.
GameManager_Air& addMatch(Scene& scene) {
    kit::backdrop(kNight);
    addTable(scene);
    scene.spawn(buildPuck);
    // Gets the same builder as the first puck, so a replacement has the same parts and settings.
    Object& net = scene.add<PuckDestroyer>(buildPuck).object();
    // A trigger reports the puck without bouncing it, which is what
    // `PuckDestroyer::onTriggerEnter` relies on.
    net.add<Collider>({.form = Form::loop(roundedRect(kIce.grown(4.8f), 0), 4), .trigger = true});

    Object& hud = addCanvas();
    // Leaves at once, by the same call that the result's pause ends in.
    kit::exitButton(hud, {-474, 0}, GameManager_Air::GameRestart);
    kit::countdown();
    scene.add<StartGameCountDown_Air>();
    auto& match =
        scene.add<GameManager_Air>({.playerOrange = addMallet(scene, Side::Red),
                                    .playerPink = addMallet(scene, Side::Blue),
                                    .playerScoreText = kit::scoreBadge(hud, Side::Red, {472, -82}),
                                    .AIScoreText = kit::scoreBadge(hud, Side::Blue, {472, 82}),
                                    .redWinsPanel = kit::winPanel(Side::Red, false).panel,
                                    .blueWinsPanel = kit::winPanel(Side::Blue, false).panel,
                                    .gameComplete = &sounds::kWin});
    // `GameFinished` plays the winning sound through an `AudioSource` on the manager's own object.
    match.object().add<AudioSource>();
    return match;
}

void buildTwoPlayerMatch(Scene& scene) {
    kit::seat({});
    GameManager_Air& match = addMatch(scene);
    // The numbers run against the order of the fields: `Player4` is red and `Player3` is blue, and
    // each must get the markers of its own side.
    match.playerOrange->add<Player4>(addMarkers(Side::Red));
    match.playerPink->add<Player3>(addMarkers(Side::Blue));
}

// The levels differ only in `Controller`, whose constructor sets the speeds and habits; the reach
// and the table are shared.
template <class Controller>
void buildComputerMatch(Scene& scene) {
    kit::seat({.blue = false});
    GameManager_Air& match = addMatch(scene);
    match.playerOrange->add<PlayerControllerWithAI>(addMarkers(Side::Red));
    auto& computer = match.playerPink->add<Controller>();
    // Needed before the first frame of play: the default bounds are all zero and would clamp every
    // target to the origin.
    computer.boundarie = kComputersReach;
    // Found only because `addMatch` has already added it. Without it the computer would search for
    // the puck in every frame.
    computer.puckDestroyer = scene.get<PuckDestroyer>();
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildModeMenu);
    scene.define(kLevelScene, buildLevelScreen);
    scene.define(kTwoPlayerScene, buildTwoPlayerMatch);
    // The index is the slider's value on the level screen, so the controllers must stay in the
    // order of `kComputerScenes`.
    scene.define(kComputerScenes[0], buildComputerMatch<AIController01>);
    scene.define(kComputerScenes[1], buildComputerMatch<AIController02>);
    scene.define(kComputerScenes[2], buildComputerMatch<AIController03>);
}

} // namespace vantorel::airhockey
