// How the match keeps the course: the order of the maps, their wind, and the change of ends.
#include "games/minigolf/match.h"

namespace vantorel::Minigolf {
namespace {

constexpr double kResizeSeconds = 0.3;
constexpr float kCalmChance = 0.5f;
constexpr float kWindFadeSeconds = 1;
constexpr float kShelteredFadeSeconds = 0.5f;

// Where there is no EffectsVol instance the wind plays at full volume.
float effectsVolume() {
    return EffectsVol::instance ? EffectsVol::instance->audioEffectSource->volume : 1;
}

} // namespace

// The first map keeps its place and only the rest are shuffled, so the list must hold at least one
// map.
void GameManagerMiniGolf::ShuffleMaps() {
    std::span rest = std::span(golfMaps).subspan(1);
    random().shuffle(rest);
}

// Hides the maps and their paths before it shows the current pair, so it can be called from
// whatever map was up before.
void GameManagerMiniGolf::SetMap() {
    const auto show = [](const GolfMapInfo& info, bool shown) {
        info.map->setActive(shown);
        info.mapPath->object().setActive(shown);
    };
    for (const GolfMapInfo& info : golfMaps) show(info, false);
    show(currentMap(), true);
    currentPath = currentMap().mapPath;

    // True here means that the map's name contains "NoWind", and such a map stays calm whatever
    // the draw says.
    const bool sheltered = ShouldEnableWindEffector(*currentMap().map);
    const bool windy = random().unit() > kCalmChance && !sheltered;
    windEffector->setActive(windy);
    FadeVolume(windy ? 1 : 0, sheltered ? kShelteredFadeSeconds : kWindFadeSeconds);
}

bool GameManagerMiniGolf::ShouldEnableWindEffector(const Object& map) {
    return map.name.find("NoWind") != std::string::npos;
}

// The target is a share of the effects volume as it stands at the call: with effects at 0.4, a
// target of 1 ends at 0.4. Playing or stopping waits for the end of the fade.
void GameManagerMiniGolf::FadeVolume(float target, float duration) {
    if (!windEffectorAudio) return;
    tweenValue(object(), windEffectorAudio->volume, target * effectsVolume(), duration,
               [this](float volume) { windEffectorAudio->volume = volume; })
        .then([this, target] {
            logInfo("Volume fade completed. Target Volume: {}", target);
            // Tests the target before scaling, so a windy map still starts the clip when the
            // effects volume is zero.
            if (target == 0) return StopSound();
            PlaySound();
        });
}

// A linear fade that leaves playing and stopping to others. It needs windEffectorAudio to be set.
// From 0.4 towards 0.2 over two seconds, it stands at 0.3 after one.
Routine GameManagerMiniGolf::FadeVolumeEvenly(float target, float duration) {
    const float from = windEffectorAudio->volume;
    const float to = target * effectsVolume();
    for (const Stopwatch fade; fade.elapsed() < duration;) {
        windEffectorAudio->volume = lerp(from, to, static_cast<float>(fade.elapsed()) / duration);
        co_await nextFrame();
    }
    // The loop ends before the ratio is sure to reach 1, so the exact end is set here. With a
    // duration of zero this is the whole fade.
    windEffectorAudio->volume = to;
}

void GameManagerMiniGolf::PlaySound() {
    logInfo("Playing sound");
    // From one windy map to the next it blows on without a break.
    if (windEffectorAudio->clip && !windEffectorAudio->playing()) windEffectorAudio->play();
}

void GameManagerMiniGolf::StopSound() {
    logInfo("Stopping sound");
    windEffectorAudio->stop();
}

void GameManagerMiniGolf::ScaleDown() {
    // A ball that counts as stopped still creeps, and must not drop in after the verdict.
    whiteBall->get<GolfBall>().freeze();
    poolBallShadow->DeactivateShadow();
    scaleTo(holeObject->childAt(0), 0, kResizeSeconds);
    // The ball stays active until it has shrunk, and SpawnWhiteBall makes it active again.
    scaleTo(*whiteBall, 0, kResizeSeconds).then([this] { whiteBall->setActive(false); });
}

// A map lasts two rounds, one from either end. Going from round 1 to 2 keeps the map, and 2 to 3
// takes the next; with three maps, index 2 wraps to 0. The count must go up before
// ChangeThePosition reads whether it is odd.
void GameManagerMiniGolf::CheckMapIndex() {
    if (isMapRotating) return;
    if (++currentRound % 2 == 1) {
        currentMapIndex = (currentMapIndex + 1) % static_cast<int>(golfMaps.size());
        SetMap();
    }
    ChangeBackgroundColorMap();
    SpawnWhiteBall();
    ChangeThePosition();
}

void GameManagerMiniGolf::ChangeBackgroundColorMap() {
    currentMap().map->get<Drawable>().tint() = currentPlayer == Player::Blue ? red : blue;
}

void GameManagerMiniGolf::SpawnWhiteBall() {
    whiteBall->setActive(true);
    scaleTo(holeObject->childAt(0), kHoleScale, kResizeSeconds);
    // The shadow comes back once the ball has its full size.
    scaleTo(*whiteBall, kBallScale, kResizeSeconds).then([this] {
        poolBallShadow->EnableShadow();
    });
}

// Local positions can be copied across because the ball, the hole and both spawn points are
// children of the same green.
void GameManagerMiniGolf::ChangeThePosition() {
    const bool redsShot = currentRound % 2 == 1;
    whiteBall->setLocalPosition((redsShot ? redSpawnPoint : holeSpawnPoint)->localPosition());
    holeObject->setLocalPosition((redsShot ? holeSpawnPoint : redSpawnPoint)->localPosition());
}

} // namespace vantorel::Minigolf
