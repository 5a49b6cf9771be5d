#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Quenby {

/// Reads #rgb or #rrggbb, either with alpha, or a name such as red; nothing for any other text.
std::optional<Color> ParseColor(std::string_view text);

/// Text with markup: <b>, <i>, <size=30> and <color=#rrggbb>, each with its closing tag.
/// Whatever is not such a tag is shown as it stands.
namespace RichText {

struct Style {
    bool bold = false, italic = false;
    std::optional<float> size;
    std::optional<Color> color;
};

/// A stretch of the text between tags.
struct Span {
    std::string_view text;
    Style style;
};

/// The spans point into `text`.
std::vector<Span> Parse(std::string_view text);
/// The text without its tags.
std::string Strip(std::string_view text);
/// How many characters it has, tags aside.
int VisibleLength(std::string_view text);
/// Its first `count` visible characters, with every tag that is still open closed.
std::string Cut(std::string_view text, int count);

}  // namespace RichText

}  // namespace Quenby
