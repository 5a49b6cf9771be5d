#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quenby::Pack {

using Words = std::vector<std::string>;

std::string Lowered(std::string_view text);
std::string_view Trimmed(std::string_view text);
/// The trimmed parts between separators, empty ones included.
Words Split(std::string_view text, char separator);
Words SplitAtSpaces(std::string_view text);
std::string Joined(const Words& words, std::string_view separator);
/// Nothing unless the whole text is a finite number.
std::optional<double> ParseNumber(std::string_view text);

/// Orders runs of digits by their value: "M4_2" before "M4_10".
bool NaturalLess(const std::string& a, const std::string& b);
/// How many letters must be added, dropped, changed or swapped to turn one text into the other.
int EditDistance(std::string_view a, std::string_view b);
/// `; did you mean "x"?` for the nearest candidate, or nothing when none is near.
std::string Suggestion(std::string_view wrong, const Words& candidates);

/// One spelling of a text with ranges, and what stood in for each range.
struct Spelling {
    std::string text;
    Words choices;
};
/// "a{0..1}{x,y}" gives a0x, a0y, a1x, a1y. Other braces, such as "{0}", are left alone.
std::vector<Spelling> SpellOut(const std::string& text);

}  // namespace Quenby::Pack
