/*
 * Builds the game's sound clips out of synthesised tones. Every clip is a list of tones followed
 * by one number; short ones list their tones directly, while longer ones get them from tune, which
 * works from a template tone and a string of notes, and from together, which joins several lists.
 * playUnlessBusy keeps a clip's address in the audio source, so the clips are constants at
 * namespace scope and not temporaries.
 */
#include "games/soccer/sounds.h"

namespace vantorel::soccer {
namespace {

/// One blast of a pea whistle.
Tone blast(float at, float seconds) {
    return {.pitch = 2350,
            .at = at,
            .seconds = seconds,
            .attack = 0.015f,
            .decay = 0.6f,
            .vibrato = 34,
            .vibratoDepth = 0.035f};
}

/// Many voices far away, swelling and dying down.
Tone crowd(float seconds, float swell, float brightness, float gain = 1) {
    // Two filters leave a band of noise from 280 up to the given brightness: 2100 for the cheer,
    // but only 900 under the clapping.
    return {.wave = Wave::Noise,
            .seconds = seconds,
            .gain = gain,
            .attack = swell,
            .decay = 2.5f,
            .lowPass = brightness,
            .highPass = 280};
}

constexpr Tone kClap{.wave = Wave::Noise,
                     .at = 0.2f,
                     .seconds = 0.12f,
                     .attack = 0.006f,
                     .decay = 7,
                     .lowPass = 2800,
                     .highPass = 700};
// Starts at 0.2 like kClap, so that drum and hands strike together.
constexpr Tone kDrum{.at = 0.2f, .seconds = 0.22f, .gain = 0.5f, .decay = 7};
constexpr Tone kVoices{.wave = Wave::Saw,
                       .at = 0.2f,
                       .seconds = 0.5f,
                       .gain = 0.5f,
                       .attack = 0.09f,
                       .decay = 1.5f,
                       .lowPass = 650,
                       .vibrato = 5.5f,
                       .vibratoDepth = 0.012f};
constexpr const char* kTerraceBeat = "A2 - A2 - A2 A2 A2 - A2 A2 A2 A2 - A2 A2";

} // namespace

const Sound kKickSound{
    {{.pitch = 230, .slideTo = 95, .seconds = 0.12f, .attack = 0.001f, .decay = 7},
     {.wave = Wave::Noise,
      .seconds = 0.04f,
      .gain = 0.7f,
      .attack = 0.001f,
      .decay = 9,
      .lowPass = 2200}},
    0.6f};

// The overtones lie at about 2.76 and 5.4 times the lowest pitch, not at whole multiples, which
// makes the ring metallic. The higher ones are quieter and end sooner.
const Sound kPostSound{
    {{.pitch = 620, .seconds = 0.45f, .attack = 0.001f, .decay = 6},
     {.pitch = 1710, .seconds = 0.3f, .gain = 0.5f, .attack = 0.001f, .decay = 7},
     {.pitch = 3350, .seconds = 0.12f, .gain = 0.2f, .attack = 0.001f}},
    0.45f};

const Sound kKickOffWhistle{{blast(0, 0.45f)}, 0.15f};
// Two short blasts with 0.1 s of silence after each, then a long one from 0.6 to 1.4 s.
const Sound kFinalWhistle{{blast(0, 0.2f), blast(0.3f, 0.2f), blast(0.6f, 0.8f)}, 0.15f};

const Sound kGoalHorn{
    tune({.wave = Wave::Saw, .seconds = 0.45f, .attack = 0.02f, .decay = 2.5f, .lowPass = 1800},
         "G3 C4 E4 G4 - E4 G4", 0.13f),
    0.35f};

const Sound kRoar{{crowd(2.6f, 0.25f, 1300)}, 0.4f};
const Sound kCheer{{crowd(2.4f, 0.15f, 2100),
                    {.pitch = 1500,
                     .slideTo = 2400,
                     .at = 0.5f,
                     .seconds = 0.35f,
                     .gain = 0.1f,
                     .attack = 0.05f,
                     .decay = 2}},
                   0.4f};

// Clap and drum share the beat string and the 0.18; changing either for one alone would pull them
// apart.
const Sound kClapping{together({{crowd(3.2f, 0.8f, 900, 0.5f)},
                                tune(kClap, kTerraceBeat, 0.18f),
                                tune(kDrum, kTerraceBeat, 0.18f)}),
                      0.2f};
const Sound kSinging{
    together({{crowd(3.4f, 0.8f, 900)}, tune(kVoices, "E3 G3 A3 - A3 G3 E3 D3 E3", 0.32f)}), 0.18f};

} // namespace vantorel::soccer
