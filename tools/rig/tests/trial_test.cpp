#include <gtest/gtest.h>

#include "shell/shell.h"
#include "tools/rig/trial.h"

namespace vantorel {
namespace {

/// What the play scene of the careless game leaves behind; nothing, at first.
std::function<void()> leaveBehind = [] {};

// It borrows the name of a game whose pictures are built in, and a play scene of its own keeps the
// hub's music going, so that the music can be left muted.
const Game kCarelessGame{.name = "chess",
                         .title = "Careless",
                         .firstScene = "Menu",
                         .colour = kSun,
                         .defineScenes = [](Scene& scene) {
                             scene.define("Menu", [](Scene&) {
                                 const Action play = [] { vantorel::scene().load("Careless"); };
                                 kit::menuWithLevels(
                                     {.name = "chess"},
                                     {.twoPlayers = play, .back = BackToHome::HomeNoAds}, play);
                             });
                             scene.define("Careless", [](Scene&) {
                                 kit::exitButton(addCanvas(), {}, [] {
                                     leaveBehind();
                                     ReturnToHub();
                                 });
                             });
                         }};

class Idle : public Player {
public:
    using Player::Player;
    void act() override {}
};

/// Brings the banner back wherever it is.
class BannerKeeper : public Component {
public:
    void onFrame() override { BannerAd::ShowBannerAd(); }
};

const Enlisted<Idle> kScript({.game = "chess"});

// Each thing that a game can leave behind at the hub is noticed, and a tidy visit passes.
TEST(Trial, NoticesWhatAGameLeavesBehindAtTheHub) {
    struct Case {
        const char* complaint;
        std::function<void()> leave;
    };
    const std::vector<Case> cases{
        {"", [] {}},
        {"the screen was left turned", [] { screen().orientation = Orientation::Landscape; }},
        {"objects leaked", [] { scene().create({.name = "Stray"}).keepAcrossLoads(); }},
        {"the music is not all that plays",
         [] {
             Object& stray = scene().create({.name = "Stray"});
             stray.keepAcrossLoads();
             stray.add<AudioSource>({.clip = &sounds::kBeep, .loop = true, .playOnEnable = true});
         }},
        {"an advertisement was left showing",
         [] {
             Object& stray = scene().create({.name = "Stray"});
             stray.keepAcrossLoads();
             stray.add<BannerKeeper>();
         }},
        {"the music was left quiet or gone",
         [] { MusicPlayer::instance->object().get<AudioSource>().mute = true; }},
        {"the effects volume was left changed",
         [] { EffectsVol::instance->audioEffectSource->volume = 0.25f; }},
    };
    for (const Case& test : cases) {
        leaveBehind = test.leave;
        Rig rig(kCarelessGame);
        const Report report = Trial(rig, kCarelessGame, Mode::Two, 1).playAndLeave(1);
        EXPECT_EQ(report.result, "left") << test.complaint;
        if (*test.complaint) {
            EXPECT_TRUE(report.complaints.contains(test.complaint)) << test.complaint;
        } else {
            EXPECT_TRUE(report.complaints.empty()) << *report.complaints.begin();
        }
    }
}

} // namespace
} // namespace vantorel
