#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace Quenby {

/// Raises an Error for text that is not JSON, or is nested unreasonably deep. A byte-order mark is accepted.
Value ParseJson(std::string_view text);
/// Compact unless `indent` is given; members in their order; text beyond ASCII is written as it is.
std::string WriteJson(const Value& value, int indent = -1);

}  // namespace Quenby
