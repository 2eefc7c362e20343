/*
 * Makes the game's sounds from a few numbers instead of recordings. Three builders shape a knock,
 * a slide and a drop, and each is called with several pitches or brightnesses so that repeated
 * events don't sound alike. The lists handed to players hold pointers to these constants, which
 * last as long as the program.
 */
#pragma once

#include "engine/audio/sound.h"

namespace vantorel::CarromGameAI {

/// Variations of one sound, to pick from at random.
using Clips = std::vector<const Sound*>;

/// Wood on wood.
inline Sound clack(float pitch, float peak) {
    // Two short tones and a burst of noise. The upper tone is 2.4 times the lower, so 1250 is
    // joined by 3000.
    return {{{.pitch = pitch, .seconds = 0.06f, .attack = 0.001f, .decay = 10},
             {.pitch = pitch * 2.4f, .seconds = 0.03f, .gain = 0.4f, .attack = 0.001f, .decay = 10},
             {.wave = Wave::Noise,
              .seconds = 0.02f,
              .gain = 0.5f,
              .attack = 0.001f,
              .decay = 9,
              .lowPass = 6000}},
            peak};
}

/// A piece sliding over powdered wood.
inline Sound slide(float brightness) {
    // Noise kept between 400 and the given brightness, which must therefore be above 400.
    return {{{.wave = Wave::Noise,
              .seconds = 1.2f,
              .attack = 0.02f,
              .decay = 3,
              .lowPass = brightness,
              .highPass = 400}},
            0.3f};
}

/// A piece tips into the net and rattles.
inline Sound drop(float pitch) {
    // The tone falls an octave, from 330 to 165 for instance, and the rattle sets in at 0.1 s,
    // before the fall ends.
    return {together({{{.pitch = pitch, .slideTo = pitch / 2, .seconds = 0.18f, .decay = 6}},
                      tune({.wave = Wave::Triangle,
                            .at = 0.1f,
                            .seconds = 0.05f,
                            .gain = 0.4f,
                            .attack = 0.001f,
                            .decay = 9},
                           "A5 E5 G5", 0.055f)}),
            0.5f};
}

inline const Sound kHit[]{clack(1250, 0.45f), clack(1420, 0.45f), clack(1600, 0.45f)};
inline const Sound kRim[]{clack(380, 0.2f), clack(440, 0.2f), clack(500, 0.2f)};
inline const Sound kSlide[]{slide(1800), slide(2400)};
inline const Sound kDrop[]{drop(330), drop(392)};

// A variation added to an array is heard only if it is listed here too.
inline const Clips kHitSounds{&kHit[0], &kHit[1], &kHit[2]};
inline const Clips kRimSounds{&kRim[0], &kRim[1], &kRim[2]};
inline const Clips kSlideSounds{&kSlide[0], &kSlide[1]};
inline const Clips kPocketSounds{&kDrop[0], &kDrop[1]};

inline const Sound kThudSound = clack(170, 0.3f);

/// The opening formation flies apart.
inline const Sound kBreakSound{
    tune({.wave = Wave::Triangle, .seconds = 0.05f, .attack = 0.001f, .decay = 10},
         "E6 G6 D6 A6 F6 - C6 G6 - - E6 - - D6", 0.018f),
    0.4f};

} // namespace vantorel::CarromGameAI
