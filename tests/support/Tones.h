/*
 * Builds a one-channel 16-bit WAV in memory: the header, then the sine samples.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <string>

namespace Quenby {

/// The bytes of a WAV file with one sine tone.
inline std::string WavOfTone(float hertz, float seconds) {
    constexpr int kRate = 22050;
    const int count = static_cast<int>(seconds * kRate);
    std::string wav;
    // Copies the low bytes of the int, so it relies on a little-endian machine.
    const auto put = [&wav](int value, int bytes) { wav.append(reinterpret_cast<const char*>(&value), bytes); };
    wav += "RIFF";
    // Counts what follows this field: one second is 22050 samples, which gives 44136 here and
    // 44100 for the data.
    put(36 + 2 * count, 4);
    wav += "WAVEfmt ";
    for (const auto& [value, bytes] : {std::pair{16, 4}, {1, 2}, {1, 2}, {kRate, 4}, {2 * kRate, 4}, {2, 2}, {16, 2}})
        put(value, bytes);
    wav += "data";
    put(2 * count, 4);
    for (int i = 0; i < count; ++i) put(static_cast<int>(8000 * std::sin(2 * std::numbers::pi * hertz * i / kRate)), 2);
    return wav;
}

}  // namespace Quenby
