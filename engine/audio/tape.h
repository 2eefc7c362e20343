#pragma once

#include <functional>

#include "engine/audio/audio.h"

namespace vantorel {

/// A speaker that mixes what would be heard into samples, by the run's own clock, as a sound
/// device would: each voice at its gain, a stopped voice faded out, and the sum through a
/// `Limiter`. It serves one run, and so needs no device and no real time.
class Tape : public Speaker {
public:
    /// How often a sound was played onto the tape, and its loudest gain while it played.
    struct Heard {
        int plays = 0;
        float loudestGain = 0;
    };

    /// Which sounds go onto the tape; every sound, if empty.
    std::function<bool(const Sound&)> records;

    void play(VoiceId voice, const Sound& sound, float gain, bool loop) override;
    void setGain(VoiceId voice, float gain) override;
    void stop(VoiceId voice) override;
    void update() override { catchUp(); }

    /// Mono samples at `kSampleRate` from the start of the run to the end of the last frame.
    const std::vector<float>& samples() const { return mix_; }
    /// The loudest moment of the sum before the limiter bent it: above 1 would have clipped.
    float loudestSum() const { return loudestSum_; }
    const std::map<const Sound*, Heard>& heard() const { return heard_; }

private:
    struct Voice {
        const Sound* sound = nullptr;
        const std::vector<float>* samples = nullptr;
        float gain = 1;
        bool loop = false;
        std::size_t at = 0;
        /// Samples left of the fade of a stopped voice.
        std::optional<int> fading;
    };

    /// Mixes the voices as they are up to the present moment.
    void catchUp();
    /// Adds the voice to `sum`; false once it has played out.
    static bool addTo(std::span<float> sum, Voice& voice);

    std::map<const Sound*, std::vector<float>> recordings_;
    std::map<VoiceId, Voice> voices_;
    std::map<const Sound*, Heard> heard_;
    std::vector<float> mix_;
    Limiter limiter_;
    float loudestSum_ = 0;
};

} // namespace vantorel
