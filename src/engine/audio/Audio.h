#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Callback.h"

namespace Quenby {

/// Where a world's sound goes.
enum class AudioOutput {
    Silent,   ///< nowhere, and nothing is decoded; the default
    Device,   ///< to the sound device, opened in the background; nowhere when there is none
    Capture,  ///< into memory, in step with the clock
};

namespace Audio {

inline constexpr int kCaptureRate = 44100;

/// Choose it before anything plays: what is sounding already is not carried over.
void SetOutput(AudioOutput output);
/// The mono samples captured since the last call.
std::vector<float> TakeCapture();
/// Told of every clip that starts, whatever the output.
void SetPlayObserver(Callback<const AudioClip&> observer);

}  // namespace Audio
}  // namespace Quenby
