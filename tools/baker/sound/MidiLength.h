#pragma once

#include <string_view>

namespace floe {

// The seconds that a standard MIDI file with one tempo lasts, to the nearest quarter note.
// Throws if the file is cut short or changes its tempo.
double midiSeconds(std::string_view midi);

}  // namespace floe
