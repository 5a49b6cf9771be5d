#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace Quenby {

/// A broken expectation: an empty handle, an index outside a list, a value of the wrong shape.
/// One that leaves a hook, routine or callback is logged, and the frame goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Raises an Error with a formatted sentence.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Quenby
