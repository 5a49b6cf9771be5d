#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/List.h"

namespace Quenby {

/// The pieces between the separators, empty ones included: "" gives one piece and "a,,b" three.
List<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const List<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
/// These three know ASCII only, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);

/// A whole decimal number with an optional sign and spaces around it; nothing for any other text or one too large.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);

namespace Core {

/// Text building with few allocations.
class StringUtil {
public:
    /// Emptied at every call: read it before the next.
    static std::string& GetShareStringBuilder();
    static std::string Concat(std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4 = {});
};

}  // namespace Core
}  // namespace Quenby
