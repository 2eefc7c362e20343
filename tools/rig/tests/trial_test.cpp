#include <gtest/gtest.h>

#include "shell/shell.h"
#include "tools/rig/trial.h"

namespace vantorel {
namespace {

/// What the play scene of the careless game leaves behind; nothing, at first.
std::function<void()> leaveBehind = [] {};
/// The side whose win the play scene announces a second in, if any, going back to the hub soon
/// after.
std::optional<Side> winner;

class Announcer : public Component {
public:
    void onStart() override {
        after(1, [] { kit::winPanel(*winner, false).panel.setActive(true); });
        after(3, [] { ReturnToHub(); });
    }
};

// It borrows the name of a game whose pictures are built in, and a play scene of its own keeps the
// hub's music going, so that the music can be left muted.
const Game kCarelessGame{
    .name = "chess",
    .title = "Careless",
    .firstScene = "Menu",
    .colour = kSun,
    .defineScenes = [](Scene& scene) {
        scene.define("Menu", [](Scene&) {
            const Action play = [] { vantorel::scene().load("Careless"); };
            kit::menuWithLevels(
                {.name = "chess"},
                {.twoPlayers = play, .computer = [] {}, .back = BackToHome::HomeNoAds}, play);
        });
        scene.define("Careless", [](Scene& careless) {
            kit::exitButton(addCanvas(), {}, [] {
                leaveBehind();
                ReturnToHub();
            });
            if (winner) careless.add<Announcer>();
        });
    }};

/// Does nothing, but notes whether it was asked to act.
class Bystander : public Player {
public:
    using Player::Player;
    void act() override { acted = true; }
    static inline bool acted = false;
};

/// Brings the banner back wherever it is.
class BannerKeeper : public Component {
public:
    void onFrame() override { BannerAd::ShowBannerAd(); }
};

const Enlisted<Bystander> kScript({.game = "chess"});

// A player who does nothing enters through the menus and never acts; the computer must win, unless
// the game's rules let such a player escape.
TEST(Trial, AnIdlePlayerMustBeBeatenUnlessTheRulesSpareIt) {
    struct Case {
        Side winner;
        std::string_view escapes;
        bool complains;
    };
    for (const Case test : {Case{Side::Blue, "", false}, Case{Side::Red, "", true},
                            Case{Side::Red, "the computer may blunder", false}}) {
        winner = test.winner;
        scripts().at("chess").idleEscapes = test.escapes;
        Bystander::acted = false;
        Rig rig(kCarelessGame);
        Trial trial(rig, kCarelessGame, Mode::Easy, 1);
        trial.standIdle();
        const Report report = trial.play();
        EXPECT_FALSE(Bystander::acted);
        EXPECT_EQ(report.result, test.winner == Side::Blue ? "blue" : "red");
        std::set<std::string> expected;
        if (test.complains)
            expected.insert("a player who did nothing was not beaten: the result was red");
        EXPECT_EQ(report.complaints, expected) << test.escapes;
    }
    winner.reset();
    scripts().at("chess").idleEscapes = "";
}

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
