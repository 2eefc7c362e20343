/*
 * Renders sound recipes into samples, and turns written notes into tones. Each tone is one
 * oscillator run through optional filters and an envelope, and is added into a buffer shared by
 * the whole sound, which is scaled to its peak at the end. The limiter is separate from this: it
 * works on a running sum, one sample at a time, and keeps its gain between calls.
 */
#include "engine/audio/sound.h"

#include <stdexcept>

#include "engine/core/random.h"

namespace vantorel {
namespace {

constexpr float kRate = kSampleRate;
constexpr float kReleaseSeconds = 0.02f;
/// The limiter holds its gain this long after an over, so that the peaks of one loud tone all meet
/// the same gain, and then goes this much of the way back to full gain in each sample: 99 % in
/// 0.2 s.
constexpr int kHoldSamples = kSampleRate / 20;
const float kRecovery = 1 - std::pow(0.01f, 1.0f / (0.2f * kRate));

/// `phase` runs from 0 to 1. Square and saw have their edges softened, which spares the ear.
float oscillate(Wave wave, float phase, Random& noise) {
    switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * phase);
    // The shift by 0.75 starts the triangle at 0 and rising, as the sine does: phase 0.25 gives 1
    // and 0.75 gives -1.
    case Wave::Triangle: return 4 * std::abs(glm::fract(phase + 0.75f) - 0.5f) - 1;
    case Wave::Square: return std::clamp(4 * std::sin(2 * kPi * phase), -1.0f, 1.0f);
    // Climbs from -1 to 1 over 92 % of the cycle and falls back over the rest, so there is no jump
    // where the phase wraps.
    case Wave::Saw: return phase < 0.92f ? phase / 0.46f - 1 : (0.96f - phase) / 0.04f;
    case Wave::Noise: return noise.real(-1, 1);
    }
    return 0;
}

/// Two one-pole low-pass stages in a row.
class Smoother {
public:
    explicit Smoother(float cutOff) : pull_(1 - std::exp(-2 * kPi * cutOff / kRate)) {}

    float operator()(float sample) {
        first_ += pull_ * (sample - first_);
        return second_ += pull_ * (first_ - second_);
    }

private:
    float pull_;
    float first_ = 0;
    float second_ = 0;
};

void addTone(std::vector<float>& samples, const Tone& tone, Random& noise) {
    const float count = std::floor(tone.seconds * kRate);
    // A factor per sample, so the pitch moves by equal intervals in equal times. From 440 to 880
    // in one second, each of the 44100 steps multiplies it by the 44100th root of 2.
    const float glide = tone.slideTo > 0 ? std::pow(tone.slideTo / tone.pitch, 1 / count) : 1;
    // The decay is spread over the tone's own length: a decay of 5 ends at e^-5, about 0.7 % of
    // the gain, whether the tone is short or long.
    const float fade = std::exp(-tone.decay / count);
    // A short tone gets a shorter release, so that it is not all fade: 0.03 s releases over 0.01
    // s.
    const float release = std::min(kReleaseSeconds, tone.seconds / 3);
    Smoother lows(tone.lowPass);
    Smoother rumble(tone.highPass);
    float pitch = tone.pitch;
    float gain = tone.gain;
    float phase = 0;
    const auto first = static_cast<std::size_t>(tone.at * kRate);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        const float time = static_cast<float>(i) / kRate;
        float sample = oscillate(tone.wave, phase, noise);
        if (tone.lowPass > 0) sample = lows(sample);
        // Taking away what the low-pass stages keep leaves the highs.
        if (tone.highPass > 0) sample -= rumble(sample);
        const float edges =
            std::min({time / std::max(tone.attack, 1e-3f), (tone.seconds - time) / release, 1.0f});
        // The index wraps, which carries a loop's ringing tones round to its start, added to what
        // is already there.
        samples[(first + i) % samples.size()] += sample * gain * edges;

        const float wobble =
            tone.vibrato > 0 ? tone.vibratoDepth * std::sin(2 * kPi * tone.vibrato * time) : 0;
        // The phase is summed step by step and not computed from the time, so a change of pitch
        // bends the wave without a jump.
        phase = glm::fract(phase + pitch * (1 + wobble) / kRate);
        pitch *= glide;
        gain *= fade;
    }
}

} // namespace

float Limiter::operator()(float sample) {
    if (held_ > 0) {
        --held_;
    } else {
        gain_ += (1 - gain_) * kRecovery;
    }
    // Tested after the recovery step, so a gain that has just risen is checked too. A sample of
    // 1.8 at full gain sets the gain to 0.5, and it stays there for at least 2205 samples.
    if (std::abs(sample) * gain_ > kCeiling) {
        gain_ = kCeiling / std::abs(sample);
        held_ = kHoldSamples;
    }
    return std::clamp(sample * gain_, -kCeiling, kCeiling);
}

float Sound::seconds() const {
    float end = 0;
    for (const Tone& tone : tones) end = std::max(end, tone.at + tone.seconds);
    return loopSeconds > 0 ? loopSeconds : end;
}

std::vector<float> Sound::synthesise() const {
    std::vector<float> samples(static_cast<std::size_t>(seconds() * kRate) + 1);
    // Seeded by the number of tones, so that nothing outside the recipe shapes the noise.
    Random noise(tones.size());
    for (const Tone& tone : tones) addTone(samples, tone, noise);
    // Not 0, because silence would then be divided by zero below.
    float loudest = 1e-6f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Tone gains count only relative to each other: a sum that reaches 2 with a peak of 0.5 is
    // multiplied by 0.25.
    for (float& sample : samples) sample *= clamp01(peak) / loudest;
    return samples;
}

float note(std::string_view name) {
    // A letter's place in the string is its number of semitones above C: E is at 4, F at 5, A at
    // 9.
    constexpr std::string_view kScale = "C D EF G A B";
    const std::size_t step = name.size() >= 2 ? kScale.find(name[0]) : std::string_view::npos;
    if (step == std::string_view::npos)
        throw std::invalid_argument("not a note: " + std::string(name));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // The last character is the octave, a single digit. C#5 is 0 + 1 - 9 + 12 = 4 semitones above
    // A4, about 554 Hz.
    const int fromA4 = static_cast<int>(step) + accidental - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

std::vector<Tone> tune(const Tone& voice, std::string_view notes, float step) {
    std::vector<Tone> tones;
    Tone next = voice;
    // The time advances in the loop header, so a rest, which leaves by continue, takes its step
    // too: "C5 - G5" at a step of 0.25 sounds at 0 and 0.5.
    for (std::size_t from = notes.find_first_not_of(' '); from < notes.size(); next.at += step) {
        const std::size_t to = notes.find(' ', from);
        const std::string_view name = notes.substr(from, to - from);
        from = notes.find_first_not_of(' ', to);
        if (name == "-") continue;
        next.pitch = note(name);
        tones.push_back(next);
    }
    return tones;
}

std::vector<Tone> together(const std::vector<std::vector<Tone>>& voices) {
    std::vector<Tone> tones;
    for (const auto& voice : voices) tones.insert(tones.end(), voice.begin(), voice.end());
    return tones;
}

} // namespace vantorel
