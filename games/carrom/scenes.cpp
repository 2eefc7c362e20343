/*
 * Builds the menu and the two kinds of match, which share one builder and differ in who plays
 * black. The match builder works in order of need: board and seats first, then the strikers that
 * use the seats, the pockets that refer to both strikers, the match object, and last the coins
 * spawned from its templates. Strikers stay inactive while this goes on, so no turn begins before
 * everything is connected. The computer's player is added at the end, since it needs the queen,
 * black's coins and the pockets.
 */
#include "games/carrom/game.h"
#include "games/carrom/match.h"
#include "games/carrom/menus.h"
#include "games/carrom/pocket.h"
#include "games/carrom/seat.h"

namespace vantorel::CarromGameAI {
namespace {

// Has to agree with setOutCoins, which lays 3 coins of each colour in the inner ring and 6 of each
// in the outer one.
constexpr int kCoinsEach = 9;
/// From centre to centre in the opening formation. The gap lets a break run through it.
constexpr float kCoinPitch = 2 * kCoinRadius + 0.015f;
/// A coin drops once its centre is over the hole.
constexpr float kPocketTriggerRadius = kHoleRadius - kCoinRadius;

void buildMenu(Scene& scene) {
    // Added before the menu, because two of the menu's actions are handlers bound to it.
    auto& holder = scene.add<LevelOppon_CaromGame>();
    const Action play = [] {
        // Read now: the slider goes back to normal as the screen is left.
        LevelOppon_CaromGame::instance->SliderValue(vantorel::scene().get<Slider>().value());
        LevelOppon_CaromGame::ScenceLoad(kComputerScene);
    };
    kit::menuWithLevels(kGame,
                        {.howToPlay = "Sink your coins and cover the queen.",
                         .twoPlayers = LevelOppon_CaromGame::P_vs_P,
                         .computer = holder.handler(&LevelOppon_CaromGame::ComputerMode),
                         .back = holder.handler(&LevelOppon_CaromGame::BackTogameSelection)},
                        play, kit::Level::Easy);
}

/// The queen in the middle of a ring of six coins and a ring of twelve. Returns the queen.
Object& setOutCoins(const MatchPieces& match) {
    // The parent decides whose coin it is when coinsOnBoard counts a side's coins, so template and
    // parent have to be chosen together.
    const auto put = [&](bool white, Vec2 at) {
        (white ? match.WhiteParent : match.BlackParent)
            ->spawn(white ? match.WhitePice : match.BlackPice, {.at = at});
    };
    // Each spoke lays three coins. Spoke 0, at 30 degrees, has a black coin one pitch out, a white
    // one two pitches out in the same direction, and a black one about 1.73 pitches out, halfway
    // to a neighbouring spoke. Only the inner coin changes colour from spoke to spoke.
    // Neighbouring coins are one pitch apart throughout.
    for (int spoke = 0; spoke < 6; ++spoke) {
        const Vec2 step = direction(30 + 60.0f * static_cast<float>(spoke)) * kCoinPitch;
        put(spoke % 2 == 1, step);
        put(true, 2.0f * step);
        put(false, step + rotated(step, 60));
    }
    // The queen hangs from the board itself, so she is not among the coins of either colour.
    return match.Board->spawn(match.RedPice);
}

StrikerControl_CaromGame& addStriker(Scene& scene, Side side, const Seat& own, const Seat& other,
                                     Collider& aimingArea) {
    Object& striker = addStrikerPiece(scene, side);
    // The zone stays on the line while the striker moves along it. Its box covers all that the
    // full-sized striker can sweep: with a reach of 2 and a radius of 0.25 it would be 4.5 wide
    // and 0.5 high.
    scene.create({.name = "NoTouchZone", .at = striker.position()})
        .add<Collider>(
            {.form = Form::box(2.0f * (Vec2{kLineReach, 0} + kStrikerRadius)), .trigger = true})
        .object()
        .add<NoTouchZone_CaromGame>(striker.get<Collider>());
    // The places in breakshots must match the source numbers in striker.cpp: 1 for hits, 2 for the
    // break, 3 for sliding, with 0 left empty. The sliding source sits on a child of its own, as
    // its volume is set in every frame. The force point lies one world unit ahead of the striker
    // whatever the scale, for 1 / scale times scale is 1, so the force of a shot depends on the
    // draw alone.
    return striker.add<StrikerControl_CaromGame>(
        {.CaromBoardColider = aimingArea,
         .breakshots = {nullptr, striker.add<AudioSource>(), striker.add<AudioSource>(),
                        striker.child({.tag = kOwnVolumeTag})
                            .add<AudioSource>({.clip = kSlideSounds.front()})},
         .breaksound = {&kBreakSound},
         .hits = kHitSounds,
         .movesound = kSlideSounds,
         .BlackPlayer = side == kBlackSide,
         .strikerSlider = own.slider,
         .forcePoint = striker.child({.at = {0, 1 / kStrikerScale}}),
         .strikerBg = addPowerIndicator(scene, side),
         .Timetext = own.seconds,
         .mytimerSlide = own.timerBar,
         .othertimerSlide = other.timerBar,
         .sliderObject = own.slider.object(),
         .TotorialGameobject = own.hint});
}

Collider& addAimingArea(Scene& scene) {
    // The grip and the aiming area are there for the pointer only. Without this they would also
    // meet the pieces, and each other, as triggers.
    for (const int layer : {0, kPointerLayer}) physics().setLayersMeet(kPointerLayer, layer, false);
    auto& area = scene.create({.name = "Aiming area", .at = kCentre, .layer = kPointerLayer})
                     .add<Collider>({.form = Form::box(Vec2{2 * kViewSize}), .trigger = true});
    // Shared by both strikers. It is switched on when a striker is grabbed, so that the finger
    // still finds a collider after leaving the grip, and off again when the striker is reset
    // during its turn.
    area.setEnabled(false);
    return area;
}

std::vector<Ref<Object>> addPockets(Object& board, StrikerControl_CaromGame& white,
                                    StrikerControl_CaromGame& black) {
    std::vector<Ref<Object>> pockets;
    for (const Vec2 corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        Object& pocket =
            board.child({.name = fmt::format("{} pocket", corner.x < 0 ? kLeftPocket : "right"),
                         .at = corner * kPocketOffset});
        pocket.add<Collider>({.form = Form::circle(kPocketTriggerRadius), .trigger = true});
        // Each pocket has an audio source of its own, so drops in two pockets can sound together.
        pocket.add<pocket_CaromGame>({.Pocketssource = pocket.add<AudioSource>(),
                                      .AudioSound = kPocketSounds,
                                      .WhiteStriker = white,
                                      .BlackStriker = black});
        pockets.emplace_back(pocket);
    }
    return pockets;
}

void buildMatch(Scene& scene, bool againstComputer) {
    kit::seat({.blue = !againstComputer});
    Object& view = kit::backdrop(groundOf(kWhiteSide), kViewSize).object();
    view.setPosition(kCentre);
    Object& board = addBoard(scene);

    Object& hud = addCanvas();
    const Seat bottom = addSeat(hud, kWhiteSide);
    const Seat top = addSeat(hud, kBlackSide);
    kit::exitButton(hud, {-460, 880}, Game_Manager_CaromGamenormal::Exit_Buttons);
    // The pictures are crossed twice. White's picture is named for the top seat here, but
    // PlayerManager_CaromGame swaps the two as it is created, so the bottom seat, which plays
    // white, ends up with the white coin.
    scene.add<PlayerManager_CaromGame>({.whiteplayerIcon = coinPicture(coinTagOf(kWhiteSide)),
                                        .blackplayerIcon = coinPicture(coinTagOf(kBlackSide)),
                                        .whiteplayer = top.coin,
                                        .blackplayer = bottom.coin,
                                        .cam = view});

    Collider& aimingArea = addAimingArea(scene);
    auto& white = addStriker(scene, kWhiteSide, bottom, top, aimingArea);
    auto& black = addStriker(scene, kBlackSide, top, bottom, aimingArea);
    // Each striker wakes the other when its turn ends, so both must exist before they are joined.
    white.OponetStriker = black;
    black.OponetStriker = white;
    const std::vector<Ref<Object>> pockets = addPockets(board, white, black);

    auto& jingle = scene.add<AudioSource>({.clip = &sounds::kWin, .playOnEnable = true});
    // Enabling the source is what plays the jingle, so it is kept off until then.
    jingle.setEnabled(false);
    auto& match = scene.add<Game_Manager_CaromGamenormal>(
        {.botstiker = black,
         .whitescoreTxt = bottom.score,
         .blackscoreTxt = top.score,
         .WhitePice = coinTemplate(coinTagOf(kWhiteSide)),
         .BlackPice = coinTemplate(coinTagOf(kBlackSide)),
         .RedPice = coinTemplate(kQueenTag),
         .Board = board,
         .whitePiceRemiang = kCoinsEach,
         .BlackPiceReming = kCoinsEach,
         .blueWin = kit::winPanel(kWhiteSide, false).panel,
         .RedWin = kit::winPanel(kBlackSide, false).panel,
         .BlackParent = board.child({.name = "Black coins"}),
         .WhiteParent = board.child({.name = "White coins"}),
         .TaskCompletdAudio = jingle});
    // White begins. The pockets use the shooter without checking it, so it must be set before a
    // piece can fall.
    match.shooter = white;
    Object& queen = setOutCoins(match);

    kit::countdown();
    scene.add<GameStartTime_CaromGame>({.Striker = white.object(),
                                        .Moveslider = white.sliderObject,
                                        .Timer = bottom.seconds.object().parent()});
    if (!againstComputer) return;
    black.Bot = true;
    black.carombot = black.object().add<Carom_Bot>(
        {.balckParent = match.BlackParent, .RedPiece = queen, .Pockets = pockets});
    // Only touch is shut out: the computer still moves its striker by setting the slider's value
    // in code.
    top.slider.interactable = false;
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildMenu);
    // Both matches come from the same builder, which needs a flag that a scene's builder is not
    // given.
    scene.define(kTwoPlayerScene, [](Scene& match) { buildMatch(match, false); });
    scene.define(kComputerScene, [](Scene& match) { buildMatch(match, true); });
}

} // namespace vantorel::CarromGameAI
