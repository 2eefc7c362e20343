#include "engine/tests/fixture.h"

namespace vantorel {
namespace {

TEST(Synthesis, EveryWaveStartsAndEndsInSilenceAndPeaksAsAsked) {
    for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw, Wave::Noise}) {
        const Sound chord{
            tune({.wave = wave, .gain = 3, .attack = 0, .decay = 0}, "A4 - E5", 0.01f), 0.6f};
        const std::vector<float> samples = chord.synthesise();
        EXPECT_NEAR(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.6f, 1e-5);
        EXPECT_NEAR(samples.front(), 0, 0.01);
        EXPECT_NEAR(samples.back(), 0, 0.01);
    }
    EXPECT_NEAR(note("Bb3"), 233.08f, 0.01);
}

TEST(Mixing, TheSpeakerHearsOfVoicesAtTheirFinalGain) {
    struct Ear : Speaker {
        Events heard;
        void play(VoiceId voice, const Sound&, float gain, bool) override {
            heard.push_back(fmt::format("play {} {:.2}", voice, gain));
        }
        void setGain(VoiceId voice, float gain) override {
            heard.push_back(fmt::format("gain {} {:.2}", voice, gain));
        }
        void stop(VoiceId voice) override { heard.push_back(fmt::format("stop {}", voice)); }
    } ear;
    const Sound hum{{{.seconds = 0.1f}}};
    Engine engine({.speaker = &ear});
    auto& source = scene().add<AudioSource>(
        {.clip = &hum, .loop = true, .playOnEnable = true, .levels = {"sfx"}});
    source.volume = 0.5f;
    engine.frame();
    mixer().setLevel("sfx", -20);
    source.playOnce(hum);
    destroy(source.object());
    engine.frame();
    EXPECT_EQ(ear.heard, (Events{"play 1 0.5", "gain 1 0.05", "play 2 0.05", "stop 1"}));
    for (int frame = 0; frame < 7; ++frame) engine.frame();
    EXPECT_EQ(ear.heard.back(), "stop 2");
}

} // namespace
} // namespace vantorel
