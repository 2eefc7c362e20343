/*
 * Synthesises sounds and plays them through SDL_mixer. A call to play only files a request and
 * sets the synthesis up; nothing is heard until update finds the samples ready and gives the
 * request a channel. The recordings are kept by the address of their Sound for later plays, and
 * voices_ records which voice was put on which channel, so that gain changes and stops can find
 * it.
 */
#include "platform/loudspeaker.h"

#include <span>

namespace vantorel {
namespace {

constexpr int kBufferSamples = 512;
constexpr int kFadeMilliseconds = 1000 * kFadeOutSamples / kSampleRate;
/// Longer sounds are synthesised on a thread of their own, so that no frame waits for them.
constexpr float kLongSeconds = 3;
constexpr std::size_t kMostRecordings = 40;
// Runs on the mixed output in place. The count is in bytes: 512 mono floats arrive as 2048.
void limit(void* limiter, Uint8* bytes, int count) {
    for (float& sample : std::span(reinterpret_cast<float*>(bytes), count / sizeof(float)))
        sample = (*static_cast<Limiter*>(limiter))(sample);
}

// A gain of 0.5 gives 64, half of the mixer's 128.
int volumeOf(float gain) { return roundToEven(gain * MIX_MAX_VOLUME); }

} // namespace

Loudspeaker::Loudspeaker() {
    // The final 0 allows no change of format, so the mixer converts for the device itself, and
    // both limit and the chunks can count on mono floats.
    open_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0;
    if (!open_) return;
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(limit, &limiter_);
}

Loudspeaker::~Loudspeaker() {
    // Ends playback and the limit callback while recordings_ and limiter_, which they point into,
    // still exist.
    if (open_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Loudspeaker::play(VoiceId voice, const Sound& sound, float gain, bool loop) {
    if (!open_) return;
    const auto [entry, isNew] = recordings_.try_emplace(&sound);
    entry->second.lastVoice = voice;
    if (isNew) {
        const auto launch =
            sound.seconds() > kLongSeconds ? std::launch::async : std::launch::deferred;
        entry->second.pending = std::async(launch, &Sound::synthesise, &sound);
    }
    waiting_[voice] = {&sound, gain, loop};
}

void Loudspeaker::setGain(VoiceId voice, float gain) {
    // Looked up first, because indexing alone would add a request with no sound.
    if (waiting_.contains(voice)) waiting_[voice].gain = gain;
    if (channelOf(voice) >= 0) Mix_Volume(channelOf(voice), volumeOf(gain));
}

void Loudspeaker::stop(VoiceId voice) {
    // A sound still being synthesised for this voice then never starts.
    waiting_.erase(voice);
    if (channelOf(voice) >= 0) Mix_FadeOutChannel(channelOf(voice), kFadeMilliseconds);
}

void Loudspeaker::update() {
    std::erase_if(waiting_, [this](const auto& entry) { return begin(entry.first, entry.second); });
    if (waiting_.empty() && recordings_.size() > kMostRecordings) forgetOldRecordings();
}

bool Loudspeaker::begin(VoiceId voice, const Request& request) {
    Recording& recording = recordings_[request.sound];
    if (recording.pending.valid()) {
        // A short sound's future reports deferred, not timeout, so it passes here and is
        // synthesised by get on this thread.
        if (recording.pending.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            return false;
        recording.samples = recording.pending.get();
        // The chunk points into samples without copying, and the mixer keeps the chunk's address
        // while it plays. Neither may move or be freed until then; map entries stay in place when
        // others come and go.
        recording.chunk = {0, reinterpret_cast<Uint8*>(recording.samples.data()),
                           static_cast<Uint32>(recording.samples.size() * sizeof(float)),
                           MIX_MAX_VOLUME};
    }
    // With every channel busy, one more sound would not be missed.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return true;
    // The entry outlives the sound, until another takes the channel. A late setGain then only
    // touches an idle channel, whose volume is set afresh below.
    voices_[channel] = voice;
    Mix_Volume(channel, volumeOf(request.gain));
    Mix_PlayChannel(channel, &recording.chunk, request.loop ? -1 : 0);
    return true;
}

int Loudspeaker::channelOf(VoiceId voice) const {
    const auto found = std::ranges::find(voices_, voice);
    return found == voices_.end() ? -1 : static_cast<int>(found - voices_.begin());
}

void Loudspeaker::forgetOldRecordings() {
    const auto playing = [](const Recording& recording) {
        for (int channel = 0; channel < kChannels; ++channel) {
            // A channel still names its last chunk after finishing, so both tests are needed.
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == &recording.chunk) return true;
        }
        return false;
    };
    // The music stays: it is wanted again after every game, and slow to make.
    const auto oldest = std::ranges::min_element(recordings_, {}, [](const auto& entry) {
        // False sorts before true, so a short sound last played by voice 90 goes before a long one
        // last played by voice 5.
        return std::pair(entry.first->seconds() > kLongSeconds, entry.second.lastVoice);
    });
    // If the oldest is still playing nothing is dropped, and a later update tries again.
    if (!playing(oldest->second)) recordings_.erase(oldest);
}

} // namespace vantorel
