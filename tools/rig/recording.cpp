/*
 * Writes sound samples out as a mono WAV file and sums up a tape's levels as a fragment of JSON.
 */
#include "tools/rig/recording.h"

#include <fstream>

namespace vantorel {
namespace {

template <class Number>
void put(std::ostream& out, Number value) {
    // WAV wants the lowest byte first and this writes bytes as memory holds them, so it relies on
    // a little-endian machine.
    out.write(reinterpret_cast<const char*>(&value), sizeof(value));
}

} // namespace

void writeWav(const std::string& path, std::span<const float> samples) {
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint32_t kBytesPerSample = kBits / 8;
    constexpr float kFullScale = 32767;
    std::ofstream out(path, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    out << "RIFF";
    // The size counts what follows this field: 4 bytes of WAVE, 24 of the format chunk and 8 of
    // the data chunk's head make 36.
    put<std::uint32_t>(out, 36 + bytes);
    out << "WAVEfmt ";
    put<std::uint32_t>(out, 16);
    put<std::uint16_t>(out, 1);
    put<std::uint16_t>(out, 1);
    put<std::uint32_t>(out, kSampleRate);
    put<std::uint32_t>(out, kSampleRate * kBytesPerSample);
    put<std::uint16_t>(out, kBytesPerSample);
    put<std::uint16_t>(out, kBits);
    out << "data";
    put<std::uint32_t>(out, bytes);
    // Clamping comes first because 1.5 at full scale would not fit 16 bits; it is written as
    // 32767.
    for (const float sample : samples)
        put(out,
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale)));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string levelFields(const Tape& tape) {
    const Levels levels = levelsOf(tape.samples());
    int plays = 0;
    for (const auto& [sound, heard] : tape.heard()) plays += heard.plays;
    // A sum of 0 has no finite logarithm, and JSON has no infinity, so kSilence is written for it.
    const float sum = tape.loudestSum();
    return fmt::format(R"(,"peak_db":{:.1f},"rms_db":{:.1f},"loudness":{:.1f},"sounding_s":{:.1f},)"
                       R"("sum_peak_db":{:.1f},"sounds":{},"plays":{})",
                       levels.peak, levels.rms, levels.loudness, levels.soundingSeconds,
                       sum > 0 ? std::max(20 * std::log10(sum), kSilence) : kSilence,
                       tape.heard().size(), plays);
}

} // namespace vantorel
