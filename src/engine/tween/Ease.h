#pragma once

#include "engine/scene/Type.h"

namespace Quenby {

/// How a change is paced. "In" starts gently, "Out" ends gently.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
    Step,  ///< holds the start and jumps at the end
};

Enumerators EnumeratorsOf(Ease);

/// The progress after that fraction of the time: exactly 0 at 0 and 1 at 1, possibly beyond them in between.
float Eased(Ease ease, float fraction);

}  // namespace Quenby
