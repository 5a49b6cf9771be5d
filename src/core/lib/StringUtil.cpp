#include "core/lib/StringUtil.h"

#include <charconv>

#include "engine/scene/World.h"

namespace Quenby {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    constexpr int kLetters = 26;
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= fromA && c < fromA + kLetters) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

struct SharedBuilder {
    std::string text;
};

}  // namespace

List<std::string> Split(std::string_view text, std::string_view separator) {
    List<std::string> pieces;
    while (!separator.empty()) {
        const std::size_t cut = text.find(separator);
        if (cut == text.npos) break;
        pieces.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const List<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (int i = 0; i < pieces.Count(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::optional<int> TryParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<std::int64_t> TryParseLong(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::string& Core::StringUtil::GetShareStringBuilder() {
    std::string& builder = PerWorld<SharedBuilder>().text;
    builder.clear();
    return builder;
}

std::string Core::StringUtil::Concat(std::string_view s1, std::string_view s2, std::string_view s3,
                                     std::string_view s4) {
    std::string text;
    text.reserve(s1.size() + s2.size() + s3.size() + s4.size());
    text.append(s1).append(s2).append(s3).append(s4);
    return text;
}

}  // namespace Quenby
