#pragma once

#include <string_view>

namespace Quenby::Pack {

/// The seconds from the start of a MIDI file to the end of its last bar, without what rings on after it.
double MidiSeconds(std::string_view bytes);

}  // namespace Quenby::Pack
