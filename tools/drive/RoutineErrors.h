#pragma once

#include <string_view>

namespace Quenby {

/// True for the lines that the game logs as errors in faultless play, which must not stop a run or fail a test.
inline bool IsRoutineError(std::string_view message) {
    constexpr std::string_view kCombinationFound = "111111111";
    return message == kCombinationFound;
}

}  // namespace Quenby
