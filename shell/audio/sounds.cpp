/*
 * Builds the shared sounds from parameters rather than recordings: some list their voices, others
 * spell out notes for `tune`, and the win layers two tunes. The header must stay included, since
 * its extern declarations give these constants external linkage.
 */
#include "shell/audio/sounds.h"

namespace vantorel::sounds {

const Sound kClick{{{.pitch = 620, .slideTo = 880, .seconds = 0.07f, .decay = 6}}, 0.3f};

const Sound kBeep{{{.wave = Wave::Triangle, .pitch = 659, .seconds = 0.22f, .decay = 3}}, 0.4f};

// The noise is filtered to the band from 1500 to 3500, which lies around the tone's slide from
// 1900 to 2050.
const Sound kWhistle{
    {{.pitch = 1900, .slideTo = 2050, .seconds = 0.42f, .attack = 0.02f, .decay = 1, .vibrato = 32},
     {.wave = Wave::Noise,
      .seconds = 0.4f,
      .gain = 0.25f,
      .decay = 2,
      .lowPass = 3500,
      .highPass = 1500}},
    0.17f};

const Sound kPoint{tune({.wave = Wave::Triangle, .seconds = 0.3f}, "E5 G5 C6", 0.075f), 0.45f};

const Sound kMiss{
    tune({.wave = Wave::Square, .seconds = 0.24f, .decay = 3, .lowPass = 900}, "Eb4 Bb3", 0.14f),
    0.35f};

const Sound kPop{{{.pitch = 330, .slideTo = 900, .seconds = 0.1f}}, 0.45f};

const Sound kKnock{{{.pitch = 260, .slideTo = 170, .seconds = 0.12f, .attack = 0.001f, .decay = 8},
                    {.wave = Wave::Noise,
                     .seconds = 0.04f,
                     .gain = 0.9f,
                     .attack = 0.001f,
                     .decay = 9,
                     .lowPass = 2600}},
                   0.5f};

const Sound kWhoosh{{{.wave = Wave::Noise,
                      .seconds = 0.28f,
                      .attack = 0.1f,
                      .decay = 3,
                      .lowPass = 2200,
                      .highPass = 400}},
                    0.3f};

// Five notes and a rest, 0.1 s apart, fill 0.6 s, which is where the second tune sets in with its
// nearly simultaneous chord.
const Sound kWin{
    together({tune({.wave = Wave::Triangle, .seconds = 0.3f}, "C5 E5 G5 C6 - G5", 0.1f),
              tune({.wave = Wave::Triangle, .at = 0.6f, .seconds = 0.85f, .gain = 0.6f, .decay = 4},
                   "C4 E5 G5 C6", 0.012f)}),
    0.5f};

const Sound kDraw{tune({.wave = Wave::Triangle, .seconds = 0.45f}, "G4 C5 G4", 0.17f), 0.4f};

} // namespace vantorel::sounds
