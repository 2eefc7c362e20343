/*
 * Takes one game from the hub through its menus and back, and gathers in report_ how it went. The
 * constructor counts the hub's objects, so it has to run before the visit it judges. run has the
 * player act and the rig step by turns, while watchFrame, called after a frame, keeps the time,
 * the digest and the results seen; those results in turn tell run when to stop. leave and checkHub
 * serve both run and monkey: one finds the way out, the other compares the hub with what it was.
 * An exception during a visit becomes a complaint.
 */
#include "tools/rig/trial.h"

#include <bit>

#include "platform/assets.h"
#include "services/ads.h"
#include "shell/audio/effects_volume.h"
#include "shell/audio/music_player.h"
#include "shell/audio/volumes.h"

namespace vantorel {
namespace {

constexpr int kHubFrameRate = 120;
/// The screen is read, and its pictures checked, once in so many frames.
constexpr int kReadEvery = 12;
// Must be a multiple of kReadEvery, since the pictures are checked inside readScreen: 60 makes it
// every fifth reading.
constexpr int kCheckPicturesEvery = 60;
/// How long a game has to let the player out.
constexpr double kLeavingSeconds = 60;
constexpr int kMonkeyFingers = 4;
/// Nothing hurries a match that a person leaves alone: their turns run out on the clock, and an
/// easy computer takes its time. So it may last this many times as long.
constexpr double kIdleSlowness = 4;

void mixBits(std::uint64_t& hash, std::uint64_t bits) {
    constexpr std::uint64_t kPrime = 0x100000001B3;
    hash = (std::rotl(hash, 5) ^ bits) * kPrime;
}

void mixInto(std::uint64_t& hash, float value) {
    mixBits(hash, std::bit_cast<std::uint32_t>(value));
}

void mixInto(std::uint64_t& hash, double value) {
    mixBits(hash, std::bit_cast<std::uint64_t>(value));
}

void mixInto(std::uint64_t& hash, std::string_view text) {
    for (const char letter : text) mixBits(hash, static_cast<unsigned char>(letter));
    // The length closes the text, so that "ab" then "c" does not mix the same values as "a" then
    // "bc".
    mixBits(hash, text.size());
}

/// Everything of an object that a player could see change: where it is, how it is turned and
/// sized, whether it is there at all, and its pictures and words.
void mixObjectInto(std::uint64_t& hash, const Object& object) {
    mixBits(hash, object.activeSelf() ? 1 : 0);
    if (!object.activeSelf()) return;
    const Vec3 position = object.localPosition3();
    const Quat rotation = object.localRotation();
    for (const float value : {position.x, position.y, position.z, rotation.w, rotation.x,
                              rotation.y, rotation.z, object.scale().x, object.scale().y})
        mixInto(hash, value);
    for (const auto& component : object.components()) {
        if (const auto* sprite = as<const Sprite>(*component)) {
            mixInto(hash, sprite->picture);
        } else if (const auto* label = as<const Label>(*component)) {
            mixInto(hash, label->text);
        }
    }
}

} // namespace

std::map<std::string_view, Script>& scripts() {
    // Made at the first call, so it is there for Enlisted objects that register themselves before
    // main, in an order that is not fixed between source files.
    static std::map<std::string_view, Script> all;
    return all;
}

double Report::frameMsAt(double share) const {
    if (frameMs.empty()) return 0;
    std::vector<double> sorted = frameMs;
    std::ranges::sort(sorted);
    // Rounds down: of 100 frames, a share of 0.95 gives 94.05 and so the frame at index 94. The
    // share must lie between 0 and 1.
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
}

Trial::Trial(Rig& rig, const Game& game, Mode mode, int seed)
    : rig_(rig), game_(game), script_(scripts().at(game.name)), mode_(mode), seed_(seed) {
    rig_.settle();
    // Counted after settle has closed the advertisement and the notice, as in checkHub, so that
    // the two counts compare like with like.
    hubObjects_ = countObjects();
}

Report Trial::play(const Photographer& photographer, double expectedSeconds) {
    photographer_ = photographer;
    expectedSeconds_ = expectedSeconds;
    // An idle match with a limit of 600 seconds gets 2400.
    return run(idle_ ? kIdleSlowness * script_.limit : script_.limit, script_.endless);
}

Report Trial::playAndLeave(double seconds) { return run(seconds, true); }

std::unique_ptr<Player> Trial::enter() {
    adsBefore_ = rig_.ads();
    rig_.open(game_);
    rig_.wait(0.6);
    photograph("menu", 0);
    std::unique_ptr<Player> player = script_.makePlayer(rig_, mode_, seed_);
    player->enter([this] { photograph("level", 0); });
    return player;
}

Report Trial::run(double limit, bool mayLeave) {
    try {
        const std::unique_ptr<Player> player = enter();
        loadsSeen_ = scene().loads();
        rig_.afterFrame = [this](double milliseconds) { watchFrame(milliseconds); };
        // Until a result is seen the limit counts; from then on the game has kLeavingSeconds of
        // its own. A result at 40 seconds gives it until 100.
        while (!rig_.atHub() &&
               report_.seconds < (resultSeenAt_ ? *resultSeenAt_ + kLeavingSeconds : limit)) {
            if (!idle_) player->act();
            rig_.step();
        }
        // A result may come up while leave plays on, so resultSeenAt_ is asked again: then the
        // announced result stands instead of "left".
        if (!rig_.atHub() && mayLeave && !resultSeenAt_ && leave(*player) && !resultSeenAt_)
            report_.result = "left";
        rig_.afterFrame = {};
        if (!rig_.atHub()) {
            report_.result = "stalled";
            report_.complaints.insert("the match stalled in " + scene().name());
        } else {
            if (report_.result == "stalled")
                report_.complaints.insert("the match ended with no result");
            report_.ads = checkHub();
            if (idle_ && script_.idleEscapes.empty() && report_.result != "stalled" &&
                report_.result != script_.computer)
                report_.complaints.insert(fmt::format(
                    "a player who did nothing was not beaten: the result was {}", report_.result));
        }
    } catch (const std::exception& error) {
        report_.complaints.insert(error.what());
    }
    for (const std::string& fault : engine().faults()) report_.complaints.insert("fault: " + fault);
    return report_;
}

void Trial::watchFrame(double milliseconds) {
    if (rig_.atHub()) return;
    ++report_.frames;
    report_.seconds += clock().realDelta();
    // The old count is compared with the new one: a frame in which a scene was loaded is left out
    // of the timings, though it still counts as a frame.
    if (std::exchange(loadsSeen_, scene().loads()) == scene().loads())
        report_.frameMs.push_back(milliseconds);
    mixInto(report_.digest, clock().time());
    scene().root().walk([this](const Object& object) {
        mixObjectInto(report_.digest, object);
        if (!object.active()) return false;
        if (!std::isfinite(length(object.localPosition3())))
            report_.complaints.insert(object.name + " is nowhere");
        return true;
    });
    if (report_.frames % kReadEvery == 0) readScreen();

    photograph("start", 1);
    photograph("play1", expectedSeconds_ * 0.35);
    photograph("play2", expectedSeconds_ * 0.7);
    if (resultSeenAt_) photograph("result", *resultSeenAt_ + 0.7);
}

void Trial::readScreen() {
    for (const std::string& result : rig_.results()) {
        // With "red" and then "blue" the complaint is made and "blue" is kept, while the time
        // stays that of the first.
        if (resultSeenAt_ && result != report_.result)
            report_.complaints.insert("two results were announced");
        if (!resultSeenAt_) resultSeenAt_ = report_.seconds;
        report_.result = result;
    }
    if (report_.frames % kCheckPicturesEvery != 0) return;
    DrawList list;
    engine().draw(list);
    for (const Batch& batch : list.batches) {
        if (batch.texture.kind == Texture::Kind::Picture &&
            assetNamed(batch.texture.name).empty()) {
            report_.complaints.insert("no picture named " + batch.texture.name);
        }
    }
}

void Trial::photograph(std::string_view stage, double dueSeconds) {
    // The stage is entered last, after both other tests, so one that is not yet due is not used
    // up; the set then lets it through once.
    if (photographer_ && report_.seconds >= dueSeconds && photographed_.insert(stage).second)
        photographer_(stage);
}

void Trial::monkey(double seconds) {
    // A mode's value is far below 977, so seeds and modes that differ give the dice different
    // starts, which repeat from run to run.
    Random dice(static_cast<std::uint64_t>(seed_) * 977 + static_cast<std::uint64_t>(mode_));
    try {
        for (double left = seconds; left > 0;) {
            const std::unique_ptr<Player> player = enter();
            for (int frame = 1; left > 0 && !rig_.atHub(); ++frame) {
                fidget(dice);
                rig_.step();
                left -= clock().realDelta();
                if (DrawList list; frame % kCheckPicturesEvery == 0) engine().draw(list);
            }
            if (!leave(*player)) throw std::runtime_error("no way out of " + scene().name());
            checkHub();
        }
    } catch (const std::exception& error) {
        report_.complaints.insert(std::string("under the monkey: ") + error.what());
    }
}

void Trial::fidget(Random& dice) {
    const auto happens = [&](float timesASecond) {
        // Turns a rate into a chance for this frame: 6 times a second at 120 frames a second is
        // 0.05.
        return dice.chance(timesASecond * clock().realDelta());
    };
    const auto anywhere = [&] { return screen().rect().at({dice.unit(), dice.unit()}); };
    for (int finger = 0; finger < kMonkeyFingers; ++finger) {
        const std::optional<Vec2> at = rig_.finger(finger);
        // The first finger is the busiest and the quickest; the others linger.
        const float pace = 1 / static_cast<float>(1 + finger);
        if (!at) {
            if (happens(6 * pace * pace)) rig_.touch(finger, anywhere());
            // A finger just put down may go up within the same frame; if it is not down, lift does
            // nothing.
            if (dice.chance(0.2f)) rig_.lift(finger);
        } else if (happens(6 * pace)) {
            rig_.lift(finger);
        } else if (happens(20)) {
            rig_.touch(finger, dice.chance(0.15f) ? anywhere() : *at + dice.inDisc() * 120.0f);
        }
    }
    // Set on each call, so a press is released on the next frame unless chance holds it.
    input().key(Key::Back, happens(0.15f));
}

bool Trial::leave(Player& player) {
    // fidget may have left fingers down and the Back key pressed, which would mix with the taps
    // below.
    rig_.liftAll();
    input().key(Key::Back, false);
    rig_.step(2);
    Stopwatch trying;
    trying.realTime = true;
    while (!rig_.atHub() && !trying.passed(kLeavingSeconds)) {
        const Object* way = rig_.reachable("Exit");
        if (!way) way = rig_.reachable("Back");
        if (way) {
            rig_.liftAll();
            rig_.tap(*way);
        } else {
            // With no exit in reach, the match is played on until one shows.
            player.act();
        }
        rig_.waitUntil([this] { return rig_.atHub(); }, 0.25);
    }
    return rig_.atHub();
}

int Trial::checkHub() {
    rig_.settle();
    rig_.wait(0.1);
    const auto expect = [this](bool holds, const char* complaint) {
        if (!holds) report_.complaints.insert(complaint);
    };
    const int ads = rig_.ads() - adsBefore_;
    // With 50 objects before, 53 now are 3 leaked; 48 give 0 here and are caught below as lost.
    report_.leakedObjects = std::max(countObjects() - hubObjects_, 0);
    expect(ads <= 1, "a second advertisement was asked for");
    expect(report_.leakedObjects == 0, "objects leaked");
    expect(countObjects() >= hubObjects_, "the hub has lost objects");
    expect(rig_.atHub() && rig_.reachable("Options"), "the hub is out of reach");
    expect(screen().orientation == Orientation::Portrait, "the screen was left turned");
    expect(clock().scale == 1 && clock().frameRate == kHubFrameRate, "the clock was left changed");
    expect(!rig_.shows("Advertisement"), "an advertisement was left showing");
    // Exactly one source may sound; the check after this one makes sure that the music is playing.
    expect(std::ranges::count_if(mixer().sources(), &AudioSource::playing) == 1,
           "the music is not all that plays");
    // The hub sounds as the stored volumes say, however the game was left.
    const AudioSource* music =
        MusicPlayer::instance ? &MusicPlayer::instance->object().get<AudioSource>() : nullptr;
    expect(music && music->playing() && !music->mute &&
               music->volume == PlayerPrefController::GetMasterVolume(),
           "the music was left quiet or gone");
    expect(EffectsVol::instance && EffectsVol::instance->audioEffectSource &&
               !EffectsVol::instance->audioEffectSource->mute &&
               EffectsVol::instance->audioEffectSource->volume ==
                   PlayerPrefController::GetEffectvol(),
           "the effects volume was left changed");
    return ads;
}

int Trial::countObjects() const {
    int count = 0;
    scene().root().walk([&](const Object& object) {
        const bool meantToStay =
            !object.parent() && std::ranges::count(script_.survivors, object.name) > 0;
        // Every hub but the first holds an idle banner holder beside the one that stays.
        const bool idleCopy = object.find<BannerAd>() && !object.survivesLoads();
        count += meantToStay || idleCopy ? 0 : 1;
        // Nothing beneath a survivor is counted either, while the children of an idle copy still
        // are.
        return !meantToStay;
    });
    return count;
}

} // namespace vantorel
