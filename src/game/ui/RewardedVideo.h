#pragma once

#include "engine/base/Callback.h"

namespace Quenby {

/// Plays a rewarded video. `result` gets true for a reward that came at least five seconds of trusted time later, and
/// false for a failure or a reward that came sooner. A video that is closed without either gives no call.
void PlayRewardedVideo(Callback<bool> result);

}  // namespace Quenby
