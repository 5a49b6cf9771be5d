#pragma once

#include <string_view>

namespace Quenby {

/// What a log line shows in place of a key, an id or an identity: only whether there is one.
constexpr std::string_view Masked(std::string_view secret) { return secret.empty() ? "" : "***"; }

}  // namespace Quenby
