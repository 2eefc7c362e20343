#include "games/soccer/computer.h"
#include "games/soccer/pieces.h"
#include "games/soccer/sounds.h"

namespace vantorel::soccer {
namespace {

/// 38.4 pixels to a unit: far enough out that the corners beside the goals hold the badges, the
/// banners and the exit button, off the field.
constexpr float kCameraSize = 25;
/// Red's corners, at the bottom; blue's mirror them through the centre spot.
constexpr Vec2 kBannerAt{-368, -894};
constexpr Vec2 kBadgeAt{300, -880};
/// The one exit, in the top left corner, as in the board games.
constexpr Vec2 kExitAt{-474, 880};

void buildModeMenu(Scene& /*scene*/) {
    kit::modeMenu(kGame, {.howToPlay = "Pull a disc back and let go. First to two.",
                          .twoPlayers = Menu_Controller::Button_Playermode,
                          .computer = Menu_Controller::Button_Computermode,
                          .back = Menu_Controller::BacktoGameSelection});
}

void buildLevelScreen(Scene& scene) {
    auto& menu = scene.add<Difficulty_modes_Soccer>();
    menu._slider = kit::levelScreen({.play = menu.handler(&Difficulty_modes_Soccer::PlayButton),
                                     .back = Difficulty_modes_Soccer::BackButton})
                       .slider;
}

Camera& addRolledCamera() {
    Camera& camera = kit::backdrop(groundOf(Side::Red), kCameraSize);
    camera.object().setPosition(Vec3{kCentreSpot, -10});
    camera.object().setAngle(kUpright);
    return camera;
}

/// A point of red's corners, or its mirror image in blue's.
Vec2 seat(Side side, Vec2 red) { return side == Side::Red ? red : -red; }

/// Made small enough for the corner beside that side's goal.
Object& addTurnBanner(Object& hud, Side side) {
    Object& corner = hud.child({.at = seat(side, kBannerAt), .scale = Vec2{0.66f}});
    return kit::turnBanner(corner, side, {});
}

void buildMatch(Scene& scene) {
    kit::seat({.blue = Menu_Controller::AI_mode == kTwoPlayers});
    Object& hud = addCanvas();
    kit::exitButton(hud, kExitAt, Timer_Soccer::ExitButton);

    Object& referee = scene.create({.name = "GameController", .tag = GlobalGameManager::kTag});
    referee.add<AudioSource>();
    referee.add<GlobalGameManager>(
        {.cam = addRolledCamera(),
         .turnBanners = {addTurnBanner(hud, Side::Red), addTurnBanner(hud, Side::Blue)},
         .goalPlane = buildGoalBanner,
         .startWistle = &kKickOffWhistle,
         .finishWistle = &kFinalWhistle,
         .goalHappenedSfx = {&kRoar, &kCheer},
         .crowdChants = {&kClapping, &kSinging},
         .audioFor = referee.child().add<AudioSource>(),
         .AudioGoalHappend = referee.child().add<AudioSource>({.clip = &kGoalHorn}),
         .RedWin_Panel = kit::winPanel(Side::Red, false).panel,
         .BlueWin_Panel = kit::winPanel(Side::Blue, false).panel,
         .playerGoalsText = kit::scoreBadge(hud, Side::Red, seat(Side::Red, kBadgeAt)),
         .opponentGoalsText = kit::scoreBadge(hud, Side::Blue, seat(Side::Blue, kBadgeAt))});
    scene.create({.tag = PlayerAI::kTag}).add<PlayerAI>();
    scene.create({.tag = OpponentAI::kTag}).add<OpponentAI>();

    addField(scene);
    addAim(scene);
    addBall(scene);
    for (const Tag team : {kRedTag, kBlueTag, kComputerTag}) addTeam(scene, team);
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildModeMenu);
    scene.define(kLevelScene, buildLevelScreen);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::soccer
