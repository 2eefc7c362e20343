/*
 * Drives the hub through the rig with taps, drags and keys, and reads scroll position, volumes,
 * holders and shares back from the live scene. State that must outlast a run is checked with
 * `restart()`, which builds a new rig on the fixture's same disk. The last test needs no rig and
 * measures the synthesised music itself.
 */
#include <thread>

#include "shell/audio/music.h"
#include "shell/audio/options.h"
#include "shell/tests/fixture.h"
#include "shell/ui/overlays.h"

namespace vantorel {
namespace {

class Hub : public ShellTest {
protected:
    // The value falls towards 0 as the list moves on to its later entries.
    static float scroll() { return scene().get<ScrollBar>().value(); }
    static float musicVolume() { return MusicPlayer::instance->object().get<AudioSource>().volume; }
    // Taps where the slider would show `value`, so the result comes from a point on the screen and
    // is compared with a tolerance.
    void setSlider(std::string_view name, float value) {
        const Object& slider = *Ref<Object>(rig->reachable(name));
        rig->tap(toScreen(slider)(slider.get<Slider>().placeOf(value)));
    }
};

TEST_F(Hub, ScrollsByDragFlingAndWheelWithoutOpeningAnEntry) {
    rig->settle();
    for (int frame = 0; frame < 12; ++frame) {
        rig->touch(0, {0, frame * 30});
        rig->step();
    }
    // The finger is still moving by 30 a frame when it lifts, which is what gives the fling its
    // speed.
    rig->lift(0);
    rig->step();
    const float released = scroll();
    rig->wait(0.3);
    EXPECT_LT(scroll(), released - 0.1f) << "a fling carries on";
    input().scroll(-20);
    rig->step(2);
    EXPECT_EQ(scroll(), 0);

    const Vec2 entry = screenPoint(*rig->reachable("Plain"));
    rig->drag(entry, entry + Vec2{0, 60});
    EXPECT_TRUE(rig->atHub());
    EXPECT_EQ(clock().frameRate, 120);
    EXPECT_FALSE(Log::enabled);
}

TEST_F(Hub, TheNoticeAndTheScrollPositionLastAcrossARestart) {
    EXPECT_TRUE(rig->shows("Your privacy"));
    const Label& words = scene().find("Privacy notice")->childAt(1).get<Label>();
    for (const Label::Run& run : words.runs()) rig->tap(toScreen(words.object())(run.box.centre()));
    EXPECT_EQ(rig->device.links, (std::vector{settings().privacyLink, settings().termsLink}));
    // Opening the links does not accept the notice: it is back after this restart, and gone only
    // after the visit to a game below.
    restart();
    EXPECT_TRUE(rig->shows("Your privacy"));

    visit();
    const float left = scroll();
    // The plain game is the last of 21 entries, so entering it has scrolled past the middle.
    EXPECT_LT(left, 0.5f);
    // The load into the game writes both, without waiting for the end of the run.
    for (int tries = 0; tries < 100 && disk.read().size() < 2; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(disk.read().size(), 2u);
    restart();
    EXPECT_FALSE(rig->shows("Your privacy"));
    EXPECT_EQ(scroll(), left);
}

TEST_F(Hub, VolumesAreHeardAtOnceSavedAndAppliedInPlay) {
    EXPECT_EQ(musicVolume(), 0.6f);
    rig->tapButton("Options");
    rig->wait(0.3);
    setSlider("Music", 0.8f);
    setSlider("Effects", 0.25f);
    EXPECT_NEAR(musicVolume(), 0.8f, 1e-4);
    rig->tapButton("Save");
    PlayerPrefController::SetMasterVolume(0.81f);
    restart();
    EXPECT_NEAR(musicVolume(), 0.8f, 1e-4);

    rig->enter(kPlainGame, Mode::Two);
    const auto& effect = scene().add<AudioSource>();
    const auto& own = scene().create({.tag = kOwnVolumeTag}).add<AudioSource>();
    rig->step();
    EXPECT_NEAR(effect.volume, 0.25f, 1e-4);
    EXPECT_EQ(own.volume, 1);
}

TEST_F(Hub, TheMusicFadesInPlayAndIsWholeAgainAtTheHub) {
    rig->enter(kPlainGame, Mode::Two);
    rig->wait(0.5);
    // A drop of ln(2 / 1.5) = 0.288 is what a fade of 1 / (2 - t) a second takes off in 0.5 s,
    // which leaves about 0.312. By that curve the 0.6 runs out near 0.9 s, and the player is gone
    // by 1.1 s.
    EXPECT_NEAR(musicVolume(), 0.6f - std::log(2 / 1.5f), 0.02);
    rig->tapButton("Exit");
    EXPECT_EQ(musicVolume(), 0.6f);

    rig->enter(kPlainGame, Mode::Two);
    rig->wait(0.9);
    EXPECT_TRUE(MusicPlayer::instance);
    rig->wait(0.2);
    EXPECT_FALSE(MusicPlayer::instance);
    rig->tapButton("Exit");
    EXPECT_EQ(musicVolume(), 0.6f);
}

TEST_F(Hub, TenReturnsLeaveOneHolderOfEachKind) {
    for (int time = 0; time < 10; ++time) visit();
    EXPECT_EQ(rig->ads(), 10);
    EXPECT_EQ(scene().findAll<MusicPlayer>().size(), 1u);
    EXPECT_EQ(scene().findAll<EffectsVol>().size(), 1u);
    EXPECT_EQ(scene().findAll<Interstitial_Ad>().size(), 1u);
    EXPECT_EQ(std::ranges::count(scene().root().children(), "Banner", &Object::name), 1);
}

TEST_F(Hub, OneShareRunsAtATime) {
    rig->tapButton("Share");
    rig->tapButton("Share");
    ASSERT_EQ(rig->device.shares.size(), 1u);
    const Share message = rig->device.shares[0];
    EXPECT_EQ(message.text, "Enjoy the Game: https://example.org/vantorel");

    showShareSheet(message);
    rig->wait(2);
    rig->tapButton("Copy");
    EXPECT_EQ(rig->device.clipboard, message.text);
    rig->pressKey(Key::Back);
    rig->tapButton("Share");
    EXPECT_EQ(rig->device.shares.size(), 2u);
}

TEST(Music, IsNeverSilentAndLoopsWithoutAJump) {
    const std::vector<float> samples = hubMusic().synthesise();
    for (std::size_t second = 0; second + kSampleRate < samples.size(); second += kSampleRate) {
        EXPECT_GT(std::ranges::max(std::span(samples).subspan(second, kSampleRate)), 0.05f);
    }
    // The end runs into the beginning when the music loops, so a larger step here would be heard
    // as a click.
    EXPECT_NEAR(samples.back(), samples.front(), 0.02);
}

} // namespace
} // namespace vantorel
