/*
 * Cuts marked-up text into spans that each carry the style of the tags open around them, and reads
 * the colours that markup names. Parse and Cut both drive a Reader, which takes tags off the front
 * of the text and keeps the open ones in a stack; Strip and VisibleLength build on Parse. Spans
 * are views into the caller's text, which must outlive them.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <ranges>

#include "engine/text/Utf8.h"

namespace Quenby {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000"},     {"blue", "#00f"},    {"brown", "#a52a2a"},  {"cyan", "#0ff"},    {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"}, {"lime", "#0f0"},      {"magenta", "#f0f"}, {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#f00"},     {"silver", "#c0c0c0"}, {"white", "#fff"},   {"yellow", "#ff0"}};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, digits] : kNamedColors) {
        if (text == name) text = digits;
    }
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    // Three or four digits are one to a channel, six or eight are two. Five give a width of 2 and
    // fail the test below.
    const std::size_t width = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * width && text.size() != 4 * width) return {};

    Vec4 channels(1);
    for (int i = 0; !text.empty(); ++i, text.remove_prefix(width)) {
        unsigned value = 0;
        if (std::from_chars(text.data(), text.data() + width, value, 16).ptr != text.data() + width) return {};
        // Both widths reach 1: f is 15 / 15 and ff is 255 / 255. Without alpha digits the fourth
        // channel keeps its 1.
        channels[i] = value / (width == 1 ? 15.f : 255.f);
    }
    return Color{channels.r, channels.g, channels.b, channels.a};
}

namespace RichText {
namespace {

constexpr float kLargestSize = 1000;

std::optional<float> ParseSize(std::string_view text) {
    float size = 0;
    const char* end = text.data() + text.size();
    // The whole value must be a number, so "30px" is refused; an empty one leaves `size` at 0 and
    // is refused too.
    if (std::from_chars(text.data(), end, size).ptr == end && size > 0 && size <= kLargestSize) return size;
    return {};
}

/// Reads a text span by span, and knows which tags are open.
class Reader {
public:
    explicit Reader(std::string_view text) : m_Rest(text) {}

    std::optional<Span> Next() {
        while (TakeTag()) {
        }
        if (m_Rest.empty()) return {};
        // The search skips the first character, because a '<' still here is one that TakeTag
        // refused. "a < b" gives "a " and "< b"; starting at 0 would give empty spans without end.
        Span span{m_Rest.substr(0, m_Rest.find('<', 1))};
        m_Rest.remove_prefix(span.text.size());
        // From the outermost in, so that an inner size or colour replaces an outer one.
        for (const Tag& tag : m_Open) {
            span.style.bold |= tag.name == "b";
            span.style.italic |= tag.name == "i";
            if (tag.size) span.style.size = tag.size;
            if (tag.color) span.style.color = tag.color;
        }
        return span;
    }

    std::string ClosingTags() const {
        std::string tags;
        for (const Tag& tag : m_Open | std::views::reverse) tags.append("</").append(tag.name).append(">");
        return tags;
    }

private:
    struct Tag {
        std::string_view name;
        std::optional<float> size;
        std::optional<Color> color;
    };

    bool TakeTag() {
        if (!m_Rest.starts_with('<')) return false;
        // Stopping at '<' as well leaves the first one in "<3 <b>" as text and the tag after it
        // whole.
        const std::size_t end = m_Rest.find_first_of("<>", 1);
        if (end == m_Rest.npos || m_Rest[end] != '>') return false;
        const std::string_view inside = m_Rest.substr(1, end - 1);
        if (!(inside.starts_with('/') ? Close(inside.substr(1)) : Open(inside))) return false;
        m_Rest.remove_prefix(end + 1);
        return true;
    }

    bool Open(std::string_view inside) {
        Tag tag{inside.substr(0, inside.find('='))};
        std::string_view value = inside.substr(std::min(tag.name.size() + 1, inside.size()));
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);
        if (tag.name == "size") tag.size = ParseSize(value);
        if (tag.name == "color") tag.color = ParseColor(value);
        if (inside != "b" && inside != "i" && !tag.size && !tag.color) return false;
        m_Open.push_back(tag);
        return true;
    }

    bool Close(std::string_view name) {
        // Closes the innermost tag of that name, even under others: in "<b><i>x</b>y" the y is
        // still italic.
        const auto found = std::ranges::find(m_Open.rbegin(), m_Open.rend(), name, &Tag::name);
        if (found == m_Open.rend()) return false;
        m_Open.erase(std::next(found).base());
        return true;
    }

    std::string_view m_Rest;
    std::vector<Tag> m_Open;
};

}  // namespace

std::vector<Span> Parse(std::string_view text) {
    std::vector<Span> spans;
    for (Reader reader(text); const auto span = reader.Next();) spans.push_back(*span);
    return spans;
}

std::string Strip(std::string_view text) {
    std::string plain;
    for (const Span& span : Parse(text)) plain += span.text;
    return plain;
}

int VisibleLength(std::string_view text) { return Utf8::Length(Strip(text)); }

std::string Cut(std::string_view text, int count) {
    if (count <= 0) return {};
    for (Reader reader(text); const auto span = reader.Next();) {
        const int length = Utf8::Length(span->text);
        if (count <= length) {
            const std::string_view kept = Utf8::Prefix(span->text, count);
            // The copy runs from the start of the text, so it takes in each tag passed on the way.
            // "<b>ab</b>c" cut at 2 becomes "<b>ab" and then "</b>".
            return std::string(text.data(), kept.data() + kept.size()) + reader.ClosingTags();
        }
        count -= length;
    }
    return std::string(text);
}

}  // namespace RichText
}  // namespace Quenby
