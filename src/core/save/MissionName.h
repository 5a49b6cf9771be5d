#pragma once

#include <string>

#include "engine/scene/Type.h"

namespace Quenby {

/// A chapter. Its value is the chapter's number.
enum class MissionName { Mission1 = 1, Mission2, Mission3, Mission4, Mission5, Mission6, Mission7 };

inline Enumerators EnumeratorsOf(MissionName) {
    return {{"Mission1", 1}, {"Mission2", 2}, {"Mission3", 3}, {"Mission4", 4},
            {"Mission5", 5}, {"Mission6", 6}, {"Mission7", 7}};
}

/// The name of the chapter's template and the stem of its archives; a number without a name gives its digits.
inline std::string ToString(MissionName mission) {
    const std::string digits = std::to_string(static_cast<int>(mission));
    return mission >= MissionName::Mission1 && mission <= MissionName::Mission7 ? "Mission" + digits : digits;
}

}  // namespace Quenby
