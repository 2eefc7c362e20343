/*
 * Measures how loud samples are: their peak, and the level of the parts that sound. The samples
 * are filtered to match the ear and cut into overlapping blocks, and two gates then choose the
 * blocks that count, first a fixed one and then one relative to the blocks that passed it. The
 * same choice serves the loudness, the plain root mean square and the duration, so the three
 * describe the same moments.
 */
#include "engine/audio/levels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

#include "engine/audio/sound.h"

namespace vantorel {
namespace {

constexpr std::size_t kBlock = kSampleRate * 4 / 10;
// A block is 17640 samples and a hop 4410, so neighbouring blocks share three quarters of their
// samples.
constexpr std::size_t kHop = kBlock / 4;
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;
/// Mean square to loudness: puts a full-scale sine of 1 kHz at -3.
constexpr double kLoudnessOffset = -0.691;

/// A second-order filter.
class Biquad {
public:
    Biquad(std::array<double, 3> b, std::array<double, 3> a) : b_(b), a_(a) {}

    double operator()(double x) {
        // The coefficients come already divided by a0, which makes a_[0] 1 and leaves it out of
        // the sum.
        const double y = b_[0] * x + b_[1] * x1_ + b_[2] * x2_ - a_[1] * y1_ - a_[2] * y2_;
        // The older value must be overwritten first: each exchange stores the new value and hands
        // the previous one down.
        x2_ = std::exchange(x1_, x);
        y2_ = std::exchange(y1_, y);
        return y;
    }

private:
    std::array<double, 3> b_;
    std::array<double, 3> a_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// The ear's weighting: a shelf of +4 dB above about 1.7 kHz, and a cut below about 40 Hz.
std::vector<double> weighted(std::span<const float> samples) {
    // Bends a frequency so that it lands in the right place after the bilinear transform. The
    // coefficients below follow from it, and so from the sample rate.
    const auto warp = [](double hertz) { return std::tan(std::numbers::pi * hertz / kSampleRate); };
    const double k = warp(1681.974450955533), q = 0.7071752369554196;
    const double shelf = std::pow(10, 3.999843853973347 / 20);
    const double band = std::pow(shelf, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    Biquad presence({(shelf + band * k / q + k * k) / a0, 2 * (k * k - shelf) / a0,
                     (shelf - band * k / q + k * k) / a0},
                    {1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0});
    const double kLow = warp(38.13547087602444), qLow = 0.5003270373238773;
    const double a0Low = 1 + kLow / qLow + kLow * kLow;
    // 1, -2, 1 add up to zero, so a constant offset dies away and does not count as sound.
    Biquad rumble({1, -2, 1},
                  {1, 2 * (kLow * kLow - 1) / a0Low, (1 - kLow / qLow + kLow * kLow) / a0Low});
    std::vector<double> out(samples.size());
    // Both filters remember earlier samples, so each sample must pass through once and in order.
    std::ranges::transform(samples, out.begin(), [&](float x) { return rumble(presence(x)); });
    return out;
}

/// The mean square of each block. Samples shorter than a block are one block, padded with silence.
template <class Sample>
std::vector<double> blockEnergies(std::span<const Sample> samples) {
    std::vector<double> energies;
    // 22050 samples give two blocks, from 0 and from 4410; a tail too short for another block is
    // left out. The test for 0 lets even empty input yield one block, of energy 0.
    for (std::size_t from = 0; from == 0 || from + kBlock <= samples.size(); from += kHop) {
        double sum = 0;
        for (const Sample sample : samples.subspan(from, std::min(kBlock, samples.size() - from)))
            sum += static_cast<double>(sample) * sample;
        // Divides by the full block even when fewer samples were summed, which is what pads a
        // short one with silence.
        energies.push_back(sum / kBlock);
    }
    return energies;
}

double decibels(double meanSquare) {
    // Zero has no logarithm, so it is answered apart. A full-scale sine has a mean square of 0.5
    // and gives about -3; anything under -80 is raised to -80.
    return meanSquare > 0 ? std::max<double>(10 * std::log10(meanSquare), kSilence) : kSilence;
}

} // namespace

Levels levelsOf(std::span<const float> samples) {
    Levels levels;
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // The factor is 20 because this is an amplitude and not an energy: a peak of 0.5 reads about
    // -6.
    levels.peak =
        static_cast<float>(loudest > 0 ? std::max(20 * std::log10(loudest), kSilence) : kSilence);

    const std::vector<double> ear = weighted(samples);
    const std::vector<double> weightedEnergies = blockEnergies(std::span<const double>(ear));
    const std::vector<double> plainEnergies = blockEnergies(samples);
    const auto meanOver = [](const std::vector<double>& energies, const std::vector<bool>& chosen) {
        double sum = 0;
        int count = 0;
        for (std::size_t i = 0; i < energies.size(); ++i) {
            if (chosen[i]) sum += energies[i], ++count;
        }
        return count > 0 ? sum / count : 0;
    };
    std::vector<bool> sounding(weightedEnergies.size());
    for (std::size_t i = 0; i < sounding.size(); ++i)
        sounding[i] = kLoudnessOffset + decibels(weightedEnergies[i]) > kAbsoluteGate;
    // The mean is taken over energies, not decibels. Blocks at -20, -20 and -45 average about
    // -21.8, which sets the gate near -31.8 and drops the third. If no block passed the first
    // gate, the mean is 0 and the next loop leaves all of them out.
    const double gate =
        kLoudnessOffset + decibels(meanOver(weightedEnergies, sounding)) + kRelativeGate;
    for (std::size_t i = 0; i < sounding.size(); ++i)
        sounding[i] = sounding[i] && kLoudnessOffset + decibels(weightedEnergies[i]) > gate;

    const auto blocks = std::ranges::count(sounding, true);
    // For silence only the peak has been set; the rest keep their defaults.
    if (blocks == 0) return levels;
    levels.loudness =
        static_cast<float>(kLoudnessOffset + decibels(meanOver(weightedEnergies, sounding)));
    levels.rms = static_cast<float>(decibels(meanOver(plainEnergies, sounding)));
    // Blocks overlap, so each counts for one hop and not for its whole length: 7 blocks are 0.7 s.
    levels.soundingSeconds = static_cast<double>(blocks * kHop) / kSampleRate;
    return levels;
}

} // namespace vantorel
