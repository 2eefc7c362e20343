/*
 * Keeps the music and effects volumes in the store and tells which scenes count as play. A getter
 * falls back to its default while nothing is stored; a setter logs an error and leaves the store
 * as it was when the value is out of range. Scene names must match the lists exactly, including
 * case.
 */
#include "shell/audio/volumes.h"

#include "engine/engine.h"

namespace vantorel {
namespace {

constexpr float kDefaultMusicVolume = 0.6f;
constexpr float kDefaultEffectsVolume = 1;

// clang-format off
constexpr std::array<std::string_view, 37> kPlayScenes{
    "Game_7up", "Game_4row", "Game_RPC", "VsAI01_Handslap", "VsAI02_Handslap", "VsAI03_Handslap",
    "VsPlayers_Handslap", "VsAI01_Hockey", "VsAI02_Hockey", "VsAI03_Hockey", "VsPlayers_Hockey",
    "Game_Checkers", "GamePlay_ludo", "Game-c#", "Game_KnifeHit", "Game_Chess",
    "LocalPlayer_SheepFight", "Game_SheepFight", "GameScene_TTT", "CarromLocalPlayer", "CarromAI",
    "Test_TrickyCups", "CarBumper", "PoolGame", "FindMatch", "DotAndSqure", "MemoryGame", "BeFrog",
    "BeFly", "MainGame_TableTenies", "Conquora", "TankGameAI", "TankGamePVP", "Donut", "GolfGame",
    "GameBeachBall", "SingleBoard"};
// clang-format on
constexpr std::array<std::string_view, 4> kPlayScenesWithMenu{"Yazzy", "SeaBattle", "BrokenTiles",
                                                              "FrozenBeaks"};

} // namespace

float PlayerPrefController::GetMasterVolume() {
    return store().real(MUSIC_VOLUME_KEY).value_or(kDefaultMusicVolume);
}

void PlayerPrefController::SetMasterVolume(float volume) {
    // The test is negated so that NaN, which fails both comparisons, is refused too. 0.8 is
    // stored; 0.9 is not.
    if (!(volume >= MIN_VOLUME && volume <= MAX_VOLUME))
        return logError("Master volume is out of range");
    logInfo("BG Volume set to {}", volume);
    store().setReal(MUSIC_VOLUME_KEY, volume);
}

float PlayerPrefController::GetEffectvol() {
    return store().real(EFFECTS_KEY).value_or(kDefaultEffectsVolume);
}

void PlayerPrefController::SetEffectVol(float effect) {
    if (!(effect >= MIN_EFFECT && effect <= MAX_EFFECT))
        return logError("effect setting is not in range");
    logInfo("EFFECT Volume set to {}", effect);
    store().setReal(EFFECTS_KEY, effect);
}

bool GameSceneList::contains(std::string_view scene) {
    // Scenes with a menu stand in the second list alone, so without this call they would not count
    // as play scenes and their music would not fade.
    return std::ranges::find(kPlayScenes, scene) != kPlayScenes.end() || holdsItsMenu(scene);
}

bool GameSceneList::holdsItsMenu(std::string_view scene) {
    return std::ranges::find(kPlayScenesWithMenu, scene) != kPlayScenesWithMenu.end();
}

} // namespace vantorel
