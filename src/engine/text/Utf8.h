#pragma once

#include <string>
#include <string_view>

namespace Quenby::Utf8 {

/// The character that starts at `offset`, which moves past it. A malformed byte reads as U+FFFD.
char32_t Next(std::string_view text, std::size_t& offset);
/// Where the character before `offset` starts.
std::size_t Previous(std::string_view text, std::size_t offset);
int Length(std::string_view text);
/// The first `count` characters.
std::string_view Prefix(std::string_view text, int count);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace Quenby::Utf8
