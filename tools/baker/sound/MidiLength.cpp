/*
 * Finds a tune's length by adding up the waiting times of each track and keeping the longest. The
 * take functions all cut bytes off the front of the view they are given, so the order of the calls
 * is the order of the file's fields.
 */
#include "baker/sound/MidiLength.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace floe {
namespace {

constexpr long kMetaEvent = 0xff;
constexpr long kSetTempo = 0x51;
constexpr long kSystemEvents = 0xf0;

std::string_view take(std::string_view& bytes, size_t count) {
    // Every read ends up here, so this one check guards them all.
    if (count > bytes.size()) throw std::runtime_error("the MIDI file is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

long takeNumber(std::string_view& bytes, size_t count) {
    long number = 0;
    // The highest byte comes first: 01 e0 is 480.
    for (const unsigned char byte : take(bytes, count)) number = number << 8 | byte;
    return number;
}

long takeVariableNumber(std::string_view& bytes) {
    long number = 0;
    for (long byte = 0x80; byte >= 0x80;) {
        byte = takeNumber(bytes, 1);
        // Seven bits a byte, with the top bit set on all but the last: 81 48 is 128 + 72 = 200.
        number = number << 7 | (byte & 0x7f);
    }
    return number;
}

std::string_view takeChunk(std::string_view& bytes) {
    take(bytes, 4);
    return take(bytes, takeNumber(bytes, 4));
}

// abc2midi gives every event its status byte.
void takeEvent(std::string_view& track, long& microsecondsABeat) {
    const long status = takeNumber(track, 1);
    if (status < kSystemEvents) {
        const bool hasOneValue = status >> 4 == 0xc || status >> 4 == 0xd;
        take(track, hasOneValue ? 1 : 2);
        return;
    }
    // The type byte is read only for a meta event, because && stops early. Other system events go
    // straight on to their length.
    const bool setsTempo = status == kMetaEvent && takeNumber(track, 1) == kSetTempo;
    std::string_view data = take(track, takeVariableNumber(track));
    if (!setsTempo) return;
    const long tempo = takeNumber(data, 3);
    if (microsecondsABeat != 0 && tempo != microsecondsABeat) {
        throw std::runtime_error("a tune must keep one tempo");
    }
    microsecondsABeat = tempo;
}

}  // namespace

double midiSeconds(std::string_view midi) {
    std::string_view header = takeChunk(midi);
    take(header, 4);
    const auto ticksABeat = static_cast<double>(takeNumber(header, 2));
    long microsecondsABeat = 0, end = 0;
    while (!midi.empty()) {
        long ticks = 0;
        for (std::string_view track = takeChunk(midi); !track.empty();) {
            ticks += takeVariableNumber(track);
            takeEvent(track, microsecondsABeat);
        }
        end = std::max(end, ticks);
    }
    // At 480 ticks a beat, 1910 ticks round to 4 beats, which last 2 seconds at 500000
    // microseconds each.
    const double beats = std::round(static_cast<double>(end) / ticksABeat);
    return beats * static_cast<double>(microsecondsABeat) / 1e6;
}

}  // namespace floe
