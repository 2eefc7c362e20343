#pragma once

#include <map>

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace vantorel {

/// One playing of a sound.
using VoiceId = std::uint64_t;

/// What makes sound heard. This base is silent.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void play(VoiceId /*voice*/, const Sound& /*sound*/, float /*gain*/, bool /*loop*/) {}
    virtual void setGain(VoiceId /*voice*/, float /*gain*/) {}
    /// Also told of a voice that has played to its end.
    virtual void stop(VoiceId /*voice*/) {}
    /// Once a frame, after the rest.
    virtual void update() {}
};

struct AudioSourceOptions {
    /// What `play` plays.
    const Sound* clip = nullptr;
    /// From 0 to 1. A change is heard in what is already playing.
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// The mixer levels that it passes through.
    std::vector<std::string> levels;
};

/// Plays sounds while it is running.
class AudioSource : public With<AudioSourceOptions> {
public:
    /// Plays `clip` from its start, until `stop` or until the source stops running.
    void play();
    void stop();
    bool playing() const;
    /// Plays a sound over whatever else is playing. It rings out even if the source goes.
    void playOnce(const Sound& sound, float gain = 1);

    void onEnable() override;
    void onDisable() override;

private:
    VoiceId voice_ = 0;
};

/// Keeps the playing voices, by the game's own clock, and tells the speaker of them once a frame.
class Mixer {
public:
    explicit Mixer(Speaker& speaker) : speaker_(speaker) {}
    ~Mixer();

    /// In decibels: 0, the default, leaves a sound as it is, and -80 is silence.
    void setLevel(const std::string& name, float decibels) { levels_[name] = decibels; }
    float level(const std::string& name) const;

    /// The sources that are running.
    const std::vector<AudioSource*>& sources() const { return sources_; }

    VoiceId start(AudioSource& source, const Sound& sound, float gain, bool loop);
    void stop(VoiceId voice);
    bool playing(VoiceId voice) const { return voices_.contains(voice); }
    void update();

private:
    friend class AudioSource;

    struct Voice {
        Ref<AudioSource> source;
        const Sound* sound = nullptr;
        float gain = 1;
        bool loop = false;
        double ends = 0;
        /// The gain that the speaker has, once it has been told of the voice.
        std::optional<float> heard;
    };
    float gainOf(const AudioSource& source) const;

    Speaker& speaker_;
    std::vector<AudioSource*> sources_;
    std::map<VoiceId, Voice> voices_;
    std::map<std::string, float> levels_;
    VoiceId lastVoice_ = 0;
};

Mixer& mixer();

} // namespace vantorel
