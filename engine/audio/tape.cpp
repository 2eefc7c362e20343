/*
 * Mixes voices into one growing buffer, in step with the run's clock. Each order first has the
 * time gone by mixed with the voices as they were, and only then changes them, so a change takes
 * effect at its own moment and not earlier. A voice leaves the map when its samples or its fade
 * run out.
 */
#include "engine/audio/tape.h"

#include "engine/core/clock.h"

namespace vantorel {

void Tape::play(VoiceId voice, const Sound& sound, float gain, bool loop) {
    // A sound that is filtered out never enters voices_, which is why setGain and stop pass over
    // ids they do not find.
    if (records && !records(sound)) return;
    catchUp();
    auto [recording, isNew] = recordings_.try_emplace(&sound);
    // Each sound is rendered once, by address. Voices point into this map, whose elements stay in
    // place as others are added.
    if (isNew) recording->second = sound.synthesise();
    voices_[voice] = {&sound, &recording->second, gain, loop};
    Heard& heard = heard_[&sound];
    ++heard.plays;
    heard.loudestGain = std::max(heard.loudestGain, gain);
}

void Tape::setGain(VoiceId voice, float gain) {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    catchUp();
    found->second.gain = gain;
    Heard& heard = heard_[found->second.sound];
    heard.loudestGain = std::max(heard.loudestGain, gain);
}

void Tape::stop(VoiceId voice) {
    const auto found = voices_.find(voice);
    // A second stop must not start the fade again.
    if (found == voices_.end() || found->second.fading) return;
    catchUp();
    found->second.fading = kFadeOutSamples;
}

void Tape::catchUp() {
    // Rounded from the total time and not frame by frame, so errors do not add up.
    const auto now = static_cast<std::size_t>(std::llround(clock().realTime() * kSampleRate));
    if (now <= mix_.size()) return;
    const std::size_t from = mix_.size();
    mix_.resize(now);
    const std::span<float> span(mix_.begin() + static_cast<std::ptrdiff_t>(from), mix_.end());
    for (auto voice = voices_.begin(); voice != voices_.end();)
        voice = addTo(span, voice->second) ? std::next(voice) : voices_.erase(voice);
    for (float& sample : span) {
        // Taken before the limiter changes the sample.
        loudestSum_ = std::max(loudestSum_, std::abs(sample));
        sample = limiter_(sample);
    }
}

bool Tape::addTo(std::span<float> sum, Voice& voice) {
    const std::vector<float>& samples = *voice.samples;
    for (float& sample : sum) {
        if (voice.at == samples.size()) {
            if (!voice.loop) return false;
            voice.at = 0;
        }
        float gain = voice.gain;
        if (voice.fading) {
            if (*voice.fading == 0) return false;
            // Falls in a straight line from the full gain, 1764 of 1764, to 1 of 1764.
            gain *= static_cast<float>((*voice.fading)--) / kFadeOutSamples;
        }
        sample += samples[voice.at++] * gain;
    }
    return true;
}

} // namespace vantorel
