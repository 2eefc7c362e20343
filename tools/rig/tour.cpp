#include "tools/rig/tour.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' allocators keep their own count; the compiler ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vantorel {
namespace {

/// Of the visits, so many are played to the result; the rest are left by the exit.
constexpr float kToTheResult = 0.25f;
/// A visit that is left is left within so many seconds of play, countdowns included.
constexpr double kLongestVisit = 45;
/// What a round may add to the heap. The second round meets a few sounds and paths that the first
/// did not, some tens of kilobytes; from the third on a round adds a few. A scene, or a second of
/// sound, is far more.
constexpr std::size_t kHeapSlack = 64 * 1024;

} // namespace

std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

TourReport tour(const std::vector<HubEntry>& entries, std::uint64_t seed, int rounds,
                const std::function<void(const Leg&)>& afterLeg) {
    TourReport report;
    // The tour's own chances, so that it takes no draw from the games.
    Random dice(seed * 7919 + 1);
    Rig rig(entries, {.seed = seed});
    std::vector<const HubEntry*> order;
    for (const HubEntry& entry : entries) order.push_back(&entry);

    for (int round = 1; round <= rounds; ++round) {
        dice.shuffle(order);
        for (const HubEntry* entry : order) {
            const Script& script = scripts().at(entry->game.name);
            Leg leg{.round = round,
                    .game = &entry->game,
                    .mode = dice.pick(script.modes),
                    .seed = dice.whole(1, 1000),
                    .toTheResult = dice.chance(kToTheResult),
                    .leaveAfter = dice.real(0, kLongestVisit)};
            Trial trial(rig, *leg.game, leg.mode, leg.seed);
            leg.report = leg.toTheResult ? trial.play() : trial.playAndLeave(leg.leaveAfter);
            for (const std::string& complaint : leg.report.complaints) {
                report.complaints.insert(fmt::format("{} {} {} in round {}: {}", leg.game->name,
                                                     nameOf(leg.mode), leg.seed, round, complaint));
            }
            // The legs are told of, not kept, so that the tour's own records do not count as
            // growth.
            if (afterLeg) afterLeg(leg);
            ++report.legs;
        }
        rig.settle();
        report.heapAfterRound.push_back(heapInUse());
    }

    const std::vector<std::size_t>& heap = report.heapAfterRound;
    for (std::size_t round = 1; round < heap.size(); ++round) {
        if (heap[round] > heap[round - 1] + kHeapSlack) {
            report.complaints.insert(fmt::format("the heap grew by {} kB in round {}",
                                                 (heap[round] - heap[round - 1]) / 1024,
                                                 round + 1));
        }
    }
    return report;
}

} // namespace vantorel
