#pragma once

#include <string_view>

namespace vantorel {

/// The two stored volumes. A value out of range is refused.
class PlayerPrefController {
public:
    static constexpr const char* MUSIC_VOLUME_KEY = "music volume";
    static constexpr const char* EFFECTS_KEY = "effect";
    static constexpr float MIN_VOLUME = 0;
    static constexpr float MAX_VOLUME = 0.8f;
    static constexpr float MIN_EFFECT = 0;
    static constexpr float MAX_EFFECT = 1;

    static float GetMasterVolume();
    static void SetMasterVolume(float volume);
    static float GetEffectvol();
    static void SetEffectVol(float effect);
};

/// The play scenes: where the music gives way to the game, and the effects volume applies.
class GameSceneList {
public:
    static bool contains(std::string_view scene);
    /// Whether the scene opens on a menu of its own, through which the music goes on.
    static bool holdsItsMenu(std::string_view scene);
};

} // namespace vantorel
