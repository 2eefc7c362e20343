#pragma once

#include <string_view>
#include <vector>

namespace vantorel {

inline constexpr int kSampleRate = 44100;
/// A voice that is cut off fades out over this many samples, 40 ms, so that it does not click.
inline constexpr int kFadeOutSamples = kSampleRate / 25;

/// Keeps the sum of all voices within full scale, so that sounds that meet never clip. Below its
/// ceiling a sample passes untouched; a louder one turns the whole sum down at once, just enough,
/// and the level comes back over a quarter of a second, which the ear hears as a sound that is
/// loud, not as a crackle.
class Limiter {
public:
    /// The loudest sample that comes out.
    static constexpr float kCeiling = 0.9f;

    float operator()(float sample);

private:
    float gain_ = 1;
    int held_ = 0;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One oscillator with its envelope. It always starts and ends in silence, so it cannot click.
struct Tone {
    Wave wave = Wave::Sine;
    /// In hertz. Noise has no pitch; shape it with the filters.
    float pitch = 440;
    /// The pitch that it glides to by its end; 0 holds the pitch.
    float slideTo = 0;
    /// When it starts, and how long it lasts, in seconds.
    float at = 0;
    float seconds = 0.15f;
    /// Its strength beside the sound's other tones.
    float gain = 1;
    /// Seconds from silence to full strength.
    float attack = 0.004f;
    /// How steeply it dies away: 0 holds to the end, 5 is plucked, 10 is a knock.
    float decay = 5;
    /// Cut-off frequencies in hertz; 0 for none.
    float lowPass = 0;
    float highPass = 0;
    /// A wobble of the pitch: its rate in hertz, and its depth as a share of the pitch.
    float vibrato = 0;
    float vibratoDepth = 0.02f;
};

/// A recipe for a sound. Define each as a constant: sources refer to it by address.
struct Sound {
    std::vector<Tone> tones;
    /// The level of its loudest moment, from 0 to 1.
    float peak = 0.5f;
    /// For a loop: its length. Tones that ring past the end carry on at the start.
    float loopSeconds = 0;

    float seconds() const;
    /// Mono samples at `kSampleRate`.
    std::vector<float> synthesise() const;
};

/// The pitch of a note such as "A4" (440), "C#5" or "Bb3".
float note(std::string_view name);

/// `voice` playing notes such as "C5 E5 - G5" one after another, `step` seconds apart from its
/// `at`. A "-" is a rest.
std::vector<Tone> tune(const Tone& voice, std::string_view notes, float step);

/// Several lists of tones, sounding together.
std::vector<Tone> together(const std::vector<std::vector<Tone>>& voices);

} // namespace vantorel
