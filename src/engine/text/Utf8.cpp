/*
 * Converts between UTF-8 and code points and steps through text by character. Length, Prefix and
 * Decode all advance with Next, so they agree on the count even in malformed text.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace Quenby::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD, kLast = 0x10FFFF;
/// The first character that takes one, two, three and four bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }
bool IsCharacter(char32_t code) { return code <= kLast && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text.at(offset++));
    // The leading one bits give the length: none for ASCII, two to four for a longer character. A
    // single one is a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // For E2 82 AC the lead leaves 2, then come 0x82 and 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so the next call reads it as a start of its own.
        if (offset == text.size() || !IsContinuation(text[offset])) return kReplacement;
        code = code << 6 | (text[offset++] & 0x3F);
    }
    // Refuses needlessly long forms: C0 80 decodes to 0, but two bytes must give at least 0x80.
    return code >= kFirstOfLength[length - 1] && IsCharacter(code) ? code : kReplacement;
}

std::size_t Previous(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    if (offset > 0) --offset;
    while (offset > 0 && IsContinuation(text[offset])) --offset;
    return offset;
}

int Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
    return length;
}

std::string_view Prefix(std::string_view text, int count) {
    std::size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) Next(text, offset);
    return text.substr(0, offset);
}

std::u32string Decode(std::string_view text) {
    std::u32string codes;
    for (std::size_t offset = 0; offset < text.size();) codes += Next(text, offset);
    return codes;
}

std::string Encode(std::u32string_view text) {
    constexpr int kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (char32_t code : text) {
        if (!IsCharacter(code)) code = kReplacement;
        // Ends at 0 at the latest, as every code reaches the first entry. U+20AC stops at 2, and
        // its lead byte is 0xE0 | 2.
        int following = 3;
        while (code < kFirstOfLength[following]) --following;
        bytes += static_cast<char>(kLeadBits[following] | code >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return bytes;
}

}  // namespace Quenby::Utf8
