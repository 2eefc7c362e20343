#pragma once

#include <SDL_mixer.h>

#include <array>
#include <future>

#include "engine/audio/audio.h"
#include "platform/sdl.h"

namespace vantorel {

/// The desktop's sound output. With no sound device it stays silent.
class Loudspeaker : public Speaker {
public:
    Loudspeaker();
    ~Loudspeaker() override;

    void play(VoiceId voice, const Sound& sound, float gain, bool loop) override;
    void setGain(VoiceId voice, float gain) override;
    void stop(VoiceId voice) override;
    void update() override;

private:
    static constexpr int kChannels = 32;

    struct Recording {
        std::future<std::vector<float>> pending;
        std::vector<float> samples;
        Mix_Chunk chunk{};
        VoiceId lastVoice = 0;
    };
    struct Request {
        const Sound* sound = nullptr;
        float gain = 1;
        bool loop = false;
    };

    /// False while the sound is still being synthesised.
    bool begin(VoiceId voice, const Request& request);
    /// -1 for a voice that is on none.
    int channelOf(VoiceId voice) const;
    void forgetOldRecordings();

    bool open_ = false;
    /// Only the sound device's thread uses it, once the device is open.
    Limiter limiter_;
    std::map<const Sound*, Recording> recordings_;
    std::map<VoiceId, Request> waiting_;
    std::array<VoiceId, kChannels> voices_{};
};

} // namespace vantorel
