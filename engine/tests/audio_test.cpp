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
    const Sound hum{{{.pitch = 110, .seconds = 0.5f, .decay = 0}}, 0.4f, 0.5f};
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

    // Voices add up at their gains, and a loop carries on from its start.
    const std::vector<float> beepAlone = beep.synthesise();
    const std::vector<float> humAlone = hum.synthesise();
    const std::size_t i = beepStarts + beepAlone.size() / 2;
    EXPECT_NEAR(tape.samples()[i], 0.5f * beepAlone[i - beepStarts] + humAlone[i - humStarts],
                1e-5);
    const std::size_t later = humStarts + humAlone.size() + 100;
    EXPECT_NEAR(tape.samples()[later], humAlone[100], 1e-5);
    EXPECT_EQ(tape.heard().size(), 2);
    EXPECT_EQ(tape.heard().at(&beep).loudestGain, 0.5f);

    // Three voices sum beyond full scale; the tape stays within it.
    source.playOnce(beep);
    source.playOnce(beep);
    for (int frame = 0; frame < 10; ++frame) engine.frame();
    EXPECT_GT(tape.loudestSum(), 1.5f);
    EXPECT_LE(std::ranges::max(tape.samples()), Limiter::kCeiling);

    // A stopped voice fades out over 40 ms, then the tape is silent.
    source.stop();
    const std::size_t stopped = tape.samples().size();
    for (int frame = 0; frame < 6; ++frame) engine.frame();
    EXPECT_NE(tape.samples()[stopped + kFadeOutSamples / 2], 0);
    EXPECT_EQ(tape.samples()[stopped + kFadeOutSamples], 0);
    EXPECT_EQ(tape.samples().back(), 0);
}

// A sine that is quiet, then twice full scale, then quiet again.
TEST(Mixing, TheLimiterTurnsAnOverDownAndComesBack) {
    Limiter limiter;
    const auto sine = [](int i) {
        return std::sin(2 * kPi * 440 * static_cast<float>(i) / kSampleRate);
    };
    const int tenth = kSampleRate / 10;
    for (int i = 0; i < tenth; ++i) ASSERT_EQ(limiter(0.5f * sine(i)), 0.5f * sine(i));
    float loudest = 0;
    int atTheCeiling = 0;
    for (int i = tenth; i < 3 * tenth; ++i) {
        const float out = std::abs(limiter(2 * sine(i)));
        loudest = std::max(loudest, out);
        if (out > 0.999f * Limiter::kCeiling) ++atTheCeiling;
    }
    EXPECT_NEAR(loudest, Limiter::kCeiling, 1e-5);
    // The over is a sine turned down, not one cut flat, which would stay at the ceiling for most of
    // the time.
    EXPECT_LT(atTheCeiling, 2 * tenth / 10);
    for (int i = 3 * tenth; i < 6 * tenth; ++i) limiter(0.5f * sine(i));
    EXPECT_NEAR(limiter(0.5f), 0.5f, 0.005f);
}

TEST(Mixing, LevelsAreJudgedOverTheMomentsThatSound) {
    const auto sine = [](float hertz, float amplitude, double seconds, double silence) {
        std::vector<float> samples(static_cast<std::size_t>((seconds + silence) * kSampleRate));
        for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * kSampleRate); ++i)
            samples[i] =
                amplitude * std::sin(2 * kPi * hertz * static_cast<float>(i) / kSampleRate);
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
    EXPECT_LT(levelsOf(sine(60, 0.5f, 2, 0)).loudness + 1,
              levelsOf(sine(3000, 0.5f, 2, 0)).loudness);
    // A click shorter than a block is still heard, and silence is silence.
    EXPECT_GT(levelsOf(sine(1000, 0.5f, 0.05, 0)).loudness, -30);
    const Levels silent = levelsOf(std::vector<float>(kSampleRate));
    EXPECT_EQ(silent.loudness, kSilence);
    EXPECT_EQ(silent.peak, kSilence);
}

} // namespace
} // namespace vantorel
