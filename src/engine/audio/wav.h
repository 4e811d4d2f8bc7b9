#pragma once

#include <string_view>

#include "engine/audio/samples.h"

namespace orvenfold {

/// Reads the bytes of a WAV file: mono or stereo, integers of 8 to 32 bits or 32-bit floats.
/// Raises `ContentError`, saying what is wrong, for anything else.
Samples DecodeWav(std::string_view bytes);

}  // namespace orvenfold
