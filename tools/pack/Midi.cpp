/*
 * Works out how long a MIDI file plays. Each track is read for its length in ticks, while its
 * tempo changes go into one map that all tracks share. The longest track sets the end, and the
 * time is then summed over the stretches between tempo changes.
 */
#include "pack/Midi.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Error.h"

namespace Quenby::Pack {
namespace {

constexpr int kHighBit = 0x80;
constexpr int kProgramChange = 0xC0;
constexpr int kPitchBend = 0xE0;
constexpr int kSystemExclusive = 0xF0;
constexpr int kMeta = 0xFF;
constexpr int kSetTempo = 0x51;
constexpr double kDefaultSecondsPerBeat = 0.5;
constexpr double kSecondsPerMicrosecond = 1e-6;

// A view that shrinks from the front as it is read. All reading goes through Take, whose check
// covers every method; the bytes must outlive the reader.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_Bytes(bytes) {}

    bool AtEnd() const { return m_Bytes.empty(); }
    // Reads from a copy, so the position stays.
    int Peek() const { return static_cast<int>(ByteReader(*this).Number(1)); }

    ByteReader Take(std::size_t count) {
        if (count > m_Bytes.size()) Fail("the MIDI file is cut short");
        const ByteReader part(m_Bytes.substr(0, count));
        m_Bytes.remove_prefix(count);
        return part;
    }

    long Number(std::size_t byteCount) {
        long number = 0;
        // The highest byte comes first: 01 E0 gives 480. A plain char could be negative from 0x80
        // up and spoil the result.
        for (const unsigned char byte : Take(byteCount).m_Bytes) number = number << 8 | byte;
        return number;
    }

    // Each byte holds seven bits, and a set high bit means that more follow: 81 48 gives 1 * 128 +
    // 72 = 200.
    long VariableNumber() {
        for (long number = 0;;) {
            const long byte = Number(1);
            number = number << 7 | (byte & ~kHighBit);
            if (byte < kHighBit) return number;
        }
    }

    /// The body of the next chunk, after its tag and its length.
    ByteReader Chunk() {
        Take(4);
        return Take(Number(4));
    }

private:
    std::string_view m_Bytes;
};

/// Returns the track's length in ticks, and notes its changes of tempo.
long ReadTrack(ByteReader track, std::map<long, double>& secondsPerBeat) {
    long tick = 0, status = 0;
    while (!track.AtEnd()) {
        tick += track.VariableNumber();
        // A byte below 0x80 is already data, and the event then repeats the last status.
        if (track.Peek() >= kHighBit) status = track.Number(1);
        if (status < kSystemExclusive) {
            track.Take(status >= kProgramChange && status < kPitchBend ? 1 : 2);
            continue;
        }
        // Only a meta event has a type byte before its length, so it must be read first, and only
        // then.
        const bool isTempo = status == kMeta && track.Number(1) == kSetTempo;
        ByteReader data = track.Take(track.VariableNumber());
        // Microseconds per beat: 07 A1 20 is 500000, or 0.5 seconds.
        if (isTempo) secondsPerBeat[tick] = double(data.Number(3)) * kSecondsPerMicrosecond;
    }
    return tick;
}

}  // namespace

double MidiSeconds(std::string_view bytes) {
    ByteReader file(bytes);
    ByteReader header = file.Chunk();
    header.Take(4);  // the format and the number of tracks
    const auto ticksPerBeat = double(header.Number(2));

    // The entry at tick 0 holds until a track sets a tempo there, and lets the sum below reach the
    // start.
    std::map<long, double> secondsPerBeat = {{0, kDefaultSecondsPerBeat}};
    long lastTick = 0;
    while (!file.AtEnd()) lastTick = std::max(lastTick, ReadTrack(file.Chunk(), secondsPerBeat));

    // abc2midi ends a track a few ticks late, so the end is taken to the nearest sixteenth note.
    const double sixteenth = ticksPerBeat / 4;
    // With 480 ticks per beat a sixteenth is 120, so 1923 becomes 1920.
    double end = std::round(double(lastTick) / sixteenth) * sixteenth;
    double seconds = 0;
    // Goes backwards, as each tempo lasts until the next change. With 480 ticks per beat, an end
    // at 1920, 0.5 from tick 0 and 0.25 from 960, it adds 0.5 and 1 to get 1.5 seconds.
    for (auto change = secondsPerBeat.rbegin(); change != secondsPerBeat.rend(); ++change) {
        // A change at or after the end adds nothing.
        const double start = std::min(double(change->first), end);
        seconds += (end - start) / ticksPerBeat * change->second;
        end = start;
    }
    return seconds;
}

}  // namespace Quenby::Pack
