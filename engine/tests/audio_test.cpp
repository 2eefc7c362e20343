#include "engine/audio/levels.h"
#include "engine/audio/tape.h"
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


TEST(Mixing, TheTapeHoldsWhatWouldBeHeard) {
    const Sound beep{{{.seconds = 0.1f, .decay = 0}}, 0.8f};
    const Sound hum{{{.pitch = 110, .seconds = 0.5f, .decay = 0}}, 0.8f, 0.5f};
    const Sound ignored{{{.seconds = 0.1f}}};
    Tape tape;
    tape.records = [&](const Sound& sound) { return &sound != &ignored; };
    Engine engine({.speaker = &tape});
    auto& source = scene().add<AudioSource>({.clip = &hum, .loop = true, .playOnEnable = true});
    engine.frame();
    const std::size_t humStarts = tape.samples().size();
    source.playOnce(beep, 0.5f);
    source.playOnce(ignored);
    engine.frame();
    const std::size_t beepStarts = tape.samples().size();
    for (int frame = 0; frame < 60; ++frame) engine.frame();

    // Two voices at 0.8 sum beyond full scale; the limiter keeps the tape within it.
    const std::vector<float> beepAlone = beep.synthesise();
    const std::vector<float> humAlone = hum.synthesise();
    const std::size_t i = beepStarts + beepAlone.size() / 2;
    EXPECT_NEAR(tape.samples()[i], limited(0.5f * beepAlone[i - beepStarts] + humAlone[i - humStarts]),
                1e-5);
    EXPECT_GT(tape.loudestSum(), 1);
    EXPECT_LT(std::ranges::max(tape.samples()), 1);
    // A loop carries on from its start.
    const std::size_t later = humStarts + humAlone.size() + 100;
    EXPECT_NEAR(tape.samples()[later], limited(humAlone[100]), 1e-5);
    EXPECT_EQ(tape.heard().size(), 2);
    EXPECT_EQ(tape.heard().at(&beep).loudestGain, 0.5f);

    // A stopped voice fades out over 40 ms, then the tape is silent.
    source.stop();
    const std::size_t stopped = tape.samples().size();
    for (int frame = 0; frame < 6; ++frame) engine.frame();
    EXPECT_NE(tape.samples()[stopped + kFadeOutSamples / 2], 0);
    EXPECT_EQ(tape.samples()[stopped + kFadeOutSamples], 0);
    EXPECT_EQ(tape.samples().back(), 0);
}

TEST(Mixing, LevelsAreJudgedOverTheMomentsThatSound) {
    const auto sine = [](float hertz, float amplitude, double seconds, double silence) {
        std::vector<float> samples(static_cast<std::size_t>((seconds + silence) * kSampleRate));
        for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * kSampleRate); ++i)
            samples[i] = amplitude * std::sin(2 * kPi * hertz * static_cast<float>(i) / kSampleRate);
        return samples;
    };
    const Levels full = levelsOf(sine(1000, 1, 3, 0));
    EXPECT_NEAR(full.peak, 0, 0.01);
    EXPECT_NEAR(full.rms, -3.01, 0.05);
    EXPECT_NEAR(full.loudness, -3, 0.1);
    // Long pauses do not make a sound seem quieter; how long it sounds does show.
    const Levels sparse = levelsOf(sine(1000, 1, 3, 30));
    EXPECT_NEAR(sparse.loudness, full.loudness, 0.3);
    EXPECT_NEAR(sparse.soundingSeconds, 3, 0.5);
    // Bass counts for less than presence at the same level.
    EXPECT_LT(levelsOf(sine(60, 0.5f, 2, 0)).loudness + 1, levelsOf(sine(3000, 0.5f, 2, 0)).loudness);
    // A click shorter than a block is still heard, and silence is silence.
    EXPECT_GT(levelsOf(sine(1000, 0.5f, 0.05, 0)).loudness, -30);
    const Levels silent = levelsOf(std::vector<float>(kSampleRate));
    EXPECT_EQ(silent.loudness, kSilence);
    EXPECT_EQ(silent.peak, kSilence);
}

} // namespace
} // namespace vantorel
