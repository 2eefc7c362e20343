// Plays the games by touches alone, without a window, and prints a line of JSON for each match.

#include <CLI/CLI.hpp>

#include <filesystem>

#include "app/games.h"
#include "shell/audio/music.h"
#include "tools/rig/recording.h"
#include "tools/rig/tour.h"
#include "tools/rig/trial.h"

namespace vantorel {
namespace {

// The command line's options, filled in by `main`. The defaults play each game in each of its
// modes once, with seed 1. Empty `shots` or `record` means that nothing is written, and a `monkey`
// of 0 means no random touches.
struct Request {
    std::string game = "all";
    std::string mode = "all";
    std::pair<int, int> seeds{1, 1};
    std::string shots;
    std::string record;
    std::optional<glm::ivec2> window;
    double monkey = 0;
    bool idle = false;
    bool tour = false;
};

// Plays one match in a Rig of its own, so nothing carries over from the match before. `shotsOver`
// is the match's expected length in seconds, used to time the pictures; without it none are taken.
// A null `tape` leaves the rig without a speaker.
Report playOnce(const Request& request, const Game& game, Mode mode, int seed,
                std::optional<double> shotsOver, Tape* tape = nullptr) {
    Rig rig(allGames(), {.speaker = tape, .seed = static_cast<std::uint64_t>(seed)});
    rig.window = request.window;
    const auto photograph = [&](std::string_view stage) {
        rig.screenshot(
            fmt::format("{}/{}-{}-{}.png", request.shots, game.name, nameOf(mode), stage));
    };
    Trial trial(rig, game, mode, seed);
    if (request.monkey > 0) trial.monkey(request.monkey);
    if (request.idle) trial.standIdle();
    return shotsOver ? trial.play(photograph, *shotsOver) : trial.play();
}

// `extra` lands right after the digest's closing quote, so it must be empty or start with a comma,
// as in `,"idle":true`. Only the digest's upper half is printed: 0x1234abcd00000001 shows as
// 1234abcd.
void print(const Game& game, Mode mode, int seed, const Report& report,
           std::string_view extra = "") {
    fmt::print(
        R"({{"game":"{}","mode":"{}","seed":{},"result":"{}","seconds":{:.1f},"frames":{},)"
        R"("frame_ms_p99":{:.2f},"frame_ms_max":{:.2f},"ads":{},"leaked_objects":{},"digest":"{:08x}"{}}})"
        "\n",
        game.name, nameOf(mode), seed, report.result, report.seconds, report.frames,
        report.frameMsAt(0.99), report.frameMsAt(1), report.ads, report.leakedObjects,
        report.digest >> 32, extra);
    // Output to a pipe or file is buffered, so without this a match's line could appear long after
    // its complaints on stderr.
    std::fflush(stdout);
}

/// Returns whether all was well.
bool playAndPrint(const Request& request, const Game& game, Mode mode, int seed) {
    // The hub's music is measured on its own, so that a game's figures are of its own sounds.
    Tape tape;
    // Sounds are told apart by address, so this relies on `hubMusic` returning the same object
    // each time.
    tape.records = [](const Sound& sound) { return &sound != &hubMusic(); };
    const bool recording = !request.record.empty();
    Report report = playOnce(request, game, mode, seed, std::nullopt, recording ? &tape : nullptr);
    // The file's name holds no seed, so only the first seed writes one; later seeds would
    // overwrite it. Their levels are still measured and printed.
    if (recording && seed == request.seeds.first)
        writeWav(fmt::format("{}/{}-{}.wav", request.record, game.name, nameOf(mode)),
                 tape.samples());
    // The same seed gives the same match, so a second playing knows when its pictures are due.
    if (!request.shots.empty() && seed == request.seeds.first) {
        // This replay has no tape and serves two ends: it takes the pictures, spread over the
        // length just measured, and its full digest must equal the first one's.
        const Report again = playOnce(request, game, mode, seed, report.seconds);
        report.complaints.insert(again.complaints.begin(), again.complaints.end());
        if (again.digest != report.digest)
            report.complaints.insert("the same seed gave another match");
    }
    std::string extra = recording ? levelFields(tape) : "";
    if (request.idle) extra += R"(,"idle":true)";
    print(game, mode, seed, report, extra);
    for (const std::string& complaint : report.complaints) {
        fmt::print(stderr, "playtest: {} {} {}: {}\n", game.name, nameOf(mode), seed, complaint);
    }
    return report.complaints.empty();
}

/// Records the hub through one playing of its music.
void recordHub(const std::string& folder) {
    std::filesystem::create_directories(folder);
    // Unlike the tape in `playAndPrint`, this one has no filter, so the hub's music is recorded.
    Tape tape;
    Rig rig(allGames(), {.speaker = &tape});
    rig.settle();
    rig.wait(hubMusic().seconds());
    writeWav(folder + "/hub.wav", tape.samples());
    fmt::print(R"({{"game":"hub","seconds":{:.1f}{}}})"
               "\n",
               hubMusic().seconds(), levelFields(tape));
}

/// Plays every game twice over in one run, and prints a line for each visit and one for the whole.
bool tourAndPrint(const Request& request) {
    // A tour uses only the first seed of the range. The callback prints each visit with its own
    // extra fields, which begin with a comma as `print` needs.
    const TourReport report =
        tour(allGames(), static_cast<std::uint64_t>(request.seeds.first), 2, [](const Leg& leg) {
            print(*leg.game, leg.mode, leg.seed, leg.report,
                  fmt::format(R"(,"round":{},"to_the_result":{},"leave_after":{:.1f})", leg.round,
                              leg.toTheResult, leg.leaveAfter));
        });
    std::string heap;
    // Joins the sizes with commas, in whole kilobytes rounded down: 2048 and 3500 bytes give
    // `2,3`.
    for (const std::size_t bytes : report.heapAfterRound)
        heap += fmt::format("{}{}", heap.empty() ? "" : ",", bytes / 1024);
    fmt::print(R"({{"tour":{},"visits":{},"heap_kb_after_rounds":[{}],"complaints":{}}})"
               "\n",
               request.seeds.first, report.legs, heap, report.complaints.size());
    for (const std::string& complaint : report.complaints)
        fmt::print(stderr, "playtest: {}\n", complaint);
    return report.complaints.empty();
}

bool playAll(const Request& request) {
    // A tour returns here, so the game, mode, pictures, recording and idle options have no effect
    // on it.
    if (request.tour) return tourAndPrint(request);
    // A range such as 5-3 would run no match at all and end in the misleading message about a
    // missing game or mode.
    if (request.seeds.first > request.seeds.second)
        throw std::runtime_error("--seeds runs backwards");
    if (!request.shots.empty()) {
        std::filesystem::create_directories(request.shots);
        Rig rig(allGames());
        rig.window = request.window;
        rig.settle();
        rig.screenshot(request.shots + "/hub.png");
    }
    if (!request.record.empty()) recordHub(request.record);
    int matches = 0;
    int waiting = 0;
    bool well = true;
    for (const HubEntry& entry : allGames()) {
        const Game& game = entry.game;
        if (request.game != "all" && request.game != game.name) continue;
        const Script& script = scripts().at(game.name);
        if (request.idle && !script.waitsFor.empty()) {
            fmt::print(stderr,
                       "playtest: {} waits for {}, so a player who does nothing never "
                       "loses it\n",
                       game.name, script.waitsFor);
            // Counted apart from the matches, so that a run whose games were all skipped for this
            // reason is not taken for a misspelt name.
            ++waiting;
            continue;
        }
        if (request.idle && !script.idleEscapes.empty())
            fmt::print(stderr, "playtest: in {} a player who does nothing may draw or win: {}\n",
                       game.name, script.idleEscapes);
        for (const Mode mode : script.modes) {
            if (request.mode != "all" && request.mode != nameOf(mode)) continue;
            // With nobody at the other seat, a person who does nothing plays only the computer.
            if (request.idle && mode == Mode::Two) continue;
            for (int seed = request.seeds.first; seed <= request.seeds.second; ++seed, ++matches) {
                // The call stands before `&&` so that it runs even after a failure. With `well`
                // first, one bad match would stop all later ones from being played.
                well = playAndPrint(request, game, mode, seed) && well;
            }
        }
    }
    // Reached by an unknown game, or by a mode that the chosen games lack. `--idle` with `--mode
    // two` also ends here, unless some game was skipped as waiting.
    if (matches == 0 && waiting == 0)
        throw std::runtime_error(
            fmt::format("no game {} with a mode {}", request.game, request.mode));
    return well;
}

} // namespace
} // namespace vantorel

// The exit status is a failure for complaints from any match as well as for errors thrown on the
// way. Only the latter are printed here, since complaints have already been.
int main(int argc, char** argv) try {
    vantorel::Request request;
    CLI::App command("Plays Vantorel's games by touches alone.", "playtest");
    // Names are not checked at parsing, unlike modes; `playAll` finds out when nothing matches.
    command.add_option("--game", request.game, "A folder of games/, or all");
    command.add_option("--mode", request.mode)
        ->check(CLI::IsMember({"two", "easy", "normal", "hard", "computer", "all"}));
    command.add_option("--seeds", request.seeds, "The first and the last seed")
        ->delimiter('-')
        ->type_name("A-B");
    command.add_option("--shots", request.shots, "Write pictures of each first match here")
        ->type_name("DIR");
    command
        .add_option("--record", request.record,
                    "Write what each first match sounds like here, and add its levels")
        ->type_name("DIR");
    std::pair<int, int> size;
    command
        .add_option("--size", size,
                    "Draw the pictures in a window of this many pixels, which "
                    "keeps its size when the screen turns")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::PositiveNumber);
    command.add_option("--monkey", request.monkey, "First touch at random for this long")
        ->type_name("SECONDS");
    command.add_flag("--idle", request.idle,
                     "In the computer's modes, enter the match and then touch nothing: the "
                     "computer must win it. Games that wait for a person's move are skipped");
    command.add_flag("--tour", request.tour,
                     "Play every game in one run, twice over in a shuffled order, leaving most by "
                     "the exit at random; the first seed seeds it");
    // This macro returns from `main` by itself after `--help` or a bad option, so nothing below
    // runs then.
    CLI11_PARSE(command, argc, argv);
    // `size` starts as 0 by 0 and the option accepts only positive numbers, so a width above 0
    // means that it was given.
    if (size.first > 0) request.window = glm::ivec2{size.first, size.second};
    return vantorel::playAll(request) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
