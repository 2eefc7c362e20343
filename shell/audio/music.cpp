/*
 * Builds the hub's music as a loop from a score written as text. tonesOf turns one bar into four
 * layers, melody, echo, chord and bass, placed at the time of that bar; hubMusic joins the bars
 * into one Sound on its first call and keeps it for later ones.
 */
#include "shell/audio/music.h"

#include <array>

namespace vantorel {
namespace {

// In seconds: 60 / 92 is about 0.652 for a beat, so a bar of four lasts about 2.609.
constexpr float kBeat = 60.0f / 92;
constexpr float kBar = 4 * kBeat;

struct Bar {
    /// Eighth notes.
    std::string_view melody;
    // Notes started 0.03 seconds apart, so nearly together.
    std::string_view chord;
    /// Quarter notes.
    std::string_view bass;
};

// clang-format off
constexpr std::array<Bar, 16> kScore{{
    {"A4 -  C5 -  F5 -  E5 C5",   "F3 A3 C4",  "F2 - C3 F2"},
    {"D5 -  -  A4 -  -  F4 G4",   "F3 A3 D4",  "D2 - A2 D2"},
    {"A4 -  Bb4 - D5 -  C5 Bb4",  "F3 Bb3 D4", "Bb2 - F2 Bb2"},
    {"G4 -  -  -  -  -  E4 G4",   "G3 C4 E4",  "C3 - G2 C3"},
    {"A4 -  C5 -  F5 -  G5 A5",   "F3 A3 C4",  "F2 - C3 F2"},
    {"E5 -  -  C5 -  -  A4 C5",   "E3 A3 C4",  "A2 - E2 A2"},
    {"D5 -  Bb4 - G4 -  A4 Bb4",  "G3 Bb3 D4", "G2 - D3 G2"},
    {"C5 -  -  -  -  -  -  -",    "G3 C4 E4",  "C3 - G2 E2"},
    {"D5 -  -  F5 -  D5 Bb4 -",   "F3 Bb3 D4", "Bb2 - F2 Bb2"},
    {"E5 -  -  G5 -  E5 C5 -",    "G3 C4 E4",  "C3 - G2 C3"},
    {"C5 -  E5 -  A5 -  G5 E5",   "E3 A3 C4",  "A2 - E2 A2"},
    {"F5 -  -  D5 -  -  A4 -",    "F3 A3 D4",  "D3 - A2 D2"},
    {"Bb4 - D5 -  G5 -  F5 D5",   "G3 Bb3 D4", "G2 - D3 G2"},
    {"E5 -  C5 -  G4 -  A4 Bb4",  "G3 Bb3 E4", "C3 - G2 C3"},
    {"A4 -  -  G4 F4 -  -  -",    "F3 A3 C4",  "F2 - C3 A2"},
    {"-  -  -  -  C4 -  E4 G4",   "G3 C4 E4",  "C3 - G2 C2"},
}};
// clang-format on

std::vector<Tone> tonesOf(const Bar& bar, float at) {
    // About 0.489 seconds. Eighth notes are about 0.326 apart, so the echo falls halfway between
    // two of them.
    constexpr float kEcho = 0.75f * kBeat;
    return together({
        tune({.wave = Wave::Triangle, .at = at, .seconds = 1.1f, .attack = 0.008f, .lowPass = 2600},
             bar.melody, kBeat / 2),
        tune({.at = at + kEcho, .seconds = 0.9f, .gain = 0.16f, .attack = 0.02f}, bar.melody,
             kBeat / 2),
        tune({.wave = Wave::Triangle,
              .at = at,
              .seconds = kBar + 0.1f,
              .gain = 0.17f,
              .attack = 0.35f,
              .decay = 1.4f,
              .lowPass = 1100},
             bar.chord, 0.03f),
        tune({.wave = Wave::Triangle,
              .at = at,
              .seconds = 0.85f,
              .gain = 0.7f,
              .attack = 0.012f,
              .decay = 3,
              .lowPass = 600},
             bar.bass, kBeat),
    });
}

} // namespace

const Sound& hubMusic() {
    static const Sound music = [] {
        std::vector<std::vector<Tone>> bars;
        // The size is read before the bar is added, so the bars start at 0, 2.609, 5.217 and so
        // on.
        for (const Bar& bar : kScore)
            bars.push_back(tonesOf(bar, kBar * static_cast<float>(bars.size())));
        // The loop is sixteen whole bars, about 41.7 seconds, and is not measured from the last
        // tone: the echo of the last note begins after it.
        return Sound{.tones = together(bars), .peak = 0.55f, .loopSeconds = kBar * kScore.size()};
    }();
    return music;
}

} // namespace vantorel
