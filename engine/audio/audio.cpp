/*
 * Turns requests to play and stop into one set of orders to the speaker per frame. A source asks
 * the mixer for a voice and keeps its id; the voice waits in the mixer until update works out its
 * gain and passes it on. Until then the speaker knows nothing of it, which is what an empty heard
 * means.
 */
#include "engine/audio/audio.h"

#include "engine/core/clock.h"

namespace vantorel {
namespace {

constexpr float kSilentDecibels = -80;

} // namespace

void AudioSource::play() {
    stop();
    // A new play replaces the source's last voice. Voices from playOnce are not remembered in
    // voice_, so they are left to ring.
    if (clip && running()) voice_ = mixer().start(*this, *clip, 1, loop);
}

void AudioSource::stop() { mixer().stop(voice_); }

bool AudioSource::playing() const { return mixer().playing(voice_); }

void AudioSource::playOnce(const Sound& sound, float gain) {
    if (enabled() && object().active()) mixer().start(*this, sound, gain, false);
}

void AudioSource::onEnable() {
    mixer().sources_.push_back(this);
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    stop();
    std::erase(mixer().sources_, this);
}

Mixer::~Mixer() {
    while (!voices_.empty()) stop(voices_.begin()->first);
}

float Mixer::level(const std::string& name) const {
    const auto found = levels_.find(name);
    return found == levels_.end() ? 0 : found->second;
}

VoiceId Mixer::start(AudioSource& source, const Sound& sound, float gain, bool loop) {
    // Ids count up from 1, so the 0 of a source that has not played matches no voice, and stopping
    // it does nothing.
    voices_[++lastVoice_] = {source, &sound, gain, loop, clock().realTime() + sound.seconds()};
    return lastVoice_;
}

void Mixer::stop(VoiceId voice) {
    const auto stopped = voices_.extract(voice);
    // A voice stopped in the frame it started in was never given to the speaker, so there is
    // nothing to take back.
    if (stopped && stopped.mapped().heard) speaker_.stop(voice);
}

float Mixer::gainOf(const AudioSource& source) const {
    float decibels = 0;
    for (const std::string& name : source.levels) decibels += level(name);
    // The levels add up in decibels: -6 and -14 make -20, a factor of 0.1, so a volume of 0.5
    // comes out as 0.05. At -80 or below the gain is exactly 0.
    if (source.mute || decibels <= kSilentDecibels) return 0;
    return clamp01(source.volume * std::pow(10.0f, decibels / 20));
}

// Voices start here, at the end of the frame, so that they start at the volume the frame ends with.
void Mixer::update() {
    std::vector<VoiceId> finished;
    for (auto& [id, voice] : voices_) {
        // Only noted here, since stop erases from the map that this loop walks.
        if (voice.heard && !voice.loop && clock().realTime() >= voice.ends) finished.push_back(id);
        // A voice whose source is gone keeps the last gain that the speaker had.
        if (!voice.source) continue;
        const float gain = clamp01(gainOf(*voice.source) * voice.gain);
        if (!voice.heard) {
            speaker_.play(id, *voice.sound, gain, voice.loop);
        } else if (gain != *voice.heard) {
            speaker_.setGain(id, gain);
        }
        voice.heard = gain;
    }
    for (const VoiceId id : finished) stop(id);
    // What is still unheard here lost its source before its first update, and is dropped without a
    // sound.
    std::erase_if(voices_, [](const auto& entry) { return !entry.second.heard; });
    speaker_.update();
}

} // namespace vantorel
