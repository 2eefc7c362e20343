// Measures the budgets of docs/performance.md, and prints them as tables.

#include <SDL.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "app/games.h"
#include "tools/rig/trial.h"

namespace vantorel {
namespace {

/// A logic frame that takes longer than this, in a game whose computer searches, is a search.
constexpr double kSearchMs = 0.3;
constexpr int kStarts = 15;

template <class Work>
double millisecondsOf(Work work) {
    const auto before = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before)
        .count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

double residentMegabytes() {
    malloc_trim(0);
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What `measure` returns in a process of its own, which has loaded no driver yet.
double inFreshProcess(double (*measure)()) {
    std::array<int, 2> ends{};
    double value = 0;
    if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
    if (fork() == 0) {
        value = measure();
        _exit(write(ends[1], &value, sizeof value) == sizeof value ? 0 : 1);
    }
    close(ends[1]);
    const bool answered = read(ends[0], &value, sizeof value) == sizeof value;
    close(ends[0]);
    wait(nullptr);
    if (!answered) throw std::runtime_error("a measurement failed");
    return value;
}

void showBareWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 540, 960, SDL_WINDOW_OPENGL), -1, 0);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // The hub's first frame is timed until the driver has carried it out, and so is this one.
    std::uint32_t pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void measureStart() {
    // Each start of the hub is timed right after a bare window's, so that the two meet the same
    // load on a busy machine, and the ratio of each pair counts.
    std::vector<double> bare;
    std::vector<double> hub;
    std::vector<double> ratios;
    for (int start = 0; start < kStarts; ++start) {
        bare.push_back(inFreshProcess([] { return millisecondsOf(showBareWindow); }));
        hub.push_back(
            inFreshProcess([] { return millisecondsOf([] { (new Rig(allGames()))->draw(); }); }));
        ratios.push_back(hub.back() / bare.back());
    }
    fmt::print(
        "Start to the first hub frame: {:.0f} ms, {:.2f} times a bare window's {:.0f} ms.\n\n",
        median(hub), median(ratios), median(bare));
}

/// Plays the game's hardest mode, drawing each scene as it loads, and returns its row of the table.
std::string measureGame(Rig& rig, const Game& game, int seed) {
    const Mode mode = scripts().at(game.name).modes.back();
    const Report report =
        Trial(rig, game, mode, seed).play([&](std::string_view) { rig.draw(); }, 20);
    if (!report.complaints.empty())
        throw std::runtime_error(fmt::format("{}: {}", game.name, *report.complaints.begin()));

    double slowestLoad = 0;
    int loadsSeen = scene().loads();
    rig.afterFrame = [&](double frameMs) {
        if (std::exchange(loadsSeen, scene().loads()) == scene().loads()) return;
        slowestLoad = std::max(slowestLoad, frameMs + millisecondsOf([&] { rig.draw(); }));
    };
    rig.open(game);
    scripts().at(game.name).makePlayer(rig, mode, seed)->enter([] {});
    rig.tapButton("Exit");
    while (!rig.waitUntil([&] { return rig.atHub(); }, 3)) rig.tapButton("Exit");
    rig.afterFrame = {};

    std::vector<double> searches = report.frameMs;
    std::erase_if(searches, [](double ms) { return ms < kSearchMs; });
    return fmt::format("| {} | {:.2f} | {:.2f} | {:.2f} | {:.0f} |\n", game.name,
                       report.frameMsAt(0.99), report.frameMsAt(1), median(searches), slowestLoad);
}

void measureGames() {
    const double bare = inFreshProcess([] {
        showBareWindow();
        return residentMegabytes();
    });
    Rig rig(allGames());
    rig.draw();
    fmt::print("| game | 99 % of frames, ms | slowest frame, ms | median frame over {} ms | "
               "slowest load, ms |\n"
               "|---|---|---|---|---|\n",
               kSearchMs);
    std::array<double, 2> afterTour{};
    for (int tour = 0; tour < 2; ++tour) {
        for (const HubEntry& entry : allGames()) {
            const std::string row = measureGame(rig, entry.game, tour + 1);
            if (tour == 0) fmt::print("{}", row);
        }
        afterTour[tour] = residentMegabytes() - bare;
    }
    fmt::print("\nMemory beyond a bare window's {:.0f} MB: {:.1f} MB after all games, {:.1f} MB "
               "after a second tour.\n",
               bare, afterTour[0], afterTour[1]);
}

} // namespace
} // namespace vantorel

int main() try {
    vantorel::measureStart();
    std::fflush(stdout);
    vantorel::measureGames();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "benchmark: {}\n", error.what());
    return EXIT_FAILURE;
}
