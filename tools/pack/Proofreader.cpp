#include "pack/Proofreader.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "pack/Tables.h"

namespace Quenby::Pack {
namespace {

constexpr char32_t kNoBreakSpace = U'\u00a0';
constexpr char32_t kNarrowNoBreakSpace = U'\u202f';
constexpr char32_t kIdeographicSpace = U'\u3000';

/// Lower case for the alphabets the game is written in (Latin and Cyrillic), so that a word at the start of a
/// sentence is found as well. Other characters stay as they are.
char32_t Folded(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'\u00c0' && c <= U'\u00de' && c != U'\u00d7')) return c + 0x20;
    if (c >= U'\u0410' && c <= U'\u042f') return c + 0x20;
    if (c == U'\u0401') return U'\u0451';
    return c;
}

bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= U'\u00c0' && c <= U'\u024f' && c != U'\u00d7' && c != U'\u00f7') || (c >= U'\u0400' && c <= U'\u04ff');
}

/// CJK scripts have no spaces between words, so there a variant is found anywhere; elsewhere only at a word's start,
/// with any ending ("Motte" finds "Mottenhaus", not "Schmotte").
bool Contains(const std::u32string& text, const std::u32string& word) {
    if (word.empty()) return false;
    const bool isAlphabetic = IsLetter(word[0]);
    for (std::size_t at = text.find(word); at != std::u32string::npos; at = text.find(word, at + 1)) {
        if (!isAlphabetic || at == 0 || !IsLetter(text[at - 1])) return true;
    }
    return false;
}

std::u32string FoldedText(std::string_view text) {
    std::u32string folded = Utf8::Decode(text);
    std::ranges::transform(folded, folded.begin(), Folded);
    return folded;
}

/// Texts may hold placeholders ("{0}") and markup ("<color=#fff>"), whose marks are not prose.
std::u32string Prose(std::string_view text) {
    std::u32string prose;
    char32_t closing = 0;
    for (const char32_t c : Utf8::Decode(text)) {
        if (closing) {
            if (c == closing) closing = 0;
            prose += U'x';  // keeps what stands beside it apart
        } else if (c == U'{' || c == U'<') {
            closing = c == U'{' ? U'}' : U'>';
            prose += U'x';
        } else {
            prose += c;
        }
    }
    return prose;
}

bool IsFullWidthPunctuation(char32_t c) {
    return std::u32string_view(U"、。，．！？「」『』（）：；…・〜").find(c) != std::u32string_view::npos;
}

/// Marks that may follow ！ or ？ directly: more of them, or a closing bracket.
bool MayCloseUp(char32_t c) { return std::u32string_view(U"！？」』）】〉》").find(c) != std::u32string_view::npos; }

std::string FrenchFault(const std::u32string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const char32_t before = i > 0 ? text[i - 1] : 0;
        if (c == U'«' && i + 1 < text.size() && text[i + 1] != kNoBreakSpace) {
            return "French puts a no-break space (U+00A0) after \u00ab";
        }
        const bool isDouble = c == U'?' || c == U'!' || c == U':' || c == U';' || c == U'»';
        if (!isDouble || i == 0 || before == kNoBreakSpace) continue;
        if (before == kNarrowNoBreakSpace) return "the game's font has no U+202F: use a no-break space (U+00A0)";
        // "?!" and "…?" take no second space, and "10:30" none at all.
        const bool isTime = c == U':' && std::isdigit(static_cast<int>(before)) && i + 1 < text.size() &&
                            std::isdigit(static_cast<int>(text[i + 1]));
        if (before == U'?' || before == U'!' || before == U'…' || isTime) continue;
        return fmt::format("French puts a no-break space (U+00A0) before \"{}\"", Utf8::Encode(std::u32string(1, c)));
    }
    return {};
}

std::string JapaneseFault(const std::u32string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'!' || c == U'?') return "Japanese uses full-width \uff01 and \uff1f";
        const char32_t after = i + 1 < text.size() ? text[i + 1] : 0;
        if (IsFullWidthPunctuation(c) && after == U' ') return "no ASCII space after full-width punctuation";
        // A sentence that goes on after ！ or ？ is set off by a full-width space, as in print.
        if ((c == U'！' || c == U'？') && after && after != kIdeographicSpace && !MayCloseUp(after)) {
            return fmt::format("a full-width space (U+3000) follows \"{}\" when the text goes on",
                               Utf8::Encode(std::u32string(1, c)));
        }
    }
    return {};
}

}  // namespace

Proofreader Proofreader::Read(std::span<const Source> sources, Report& report) {
    Proofreader reader;
    const Words& languages = Languages();
    for (const Source& source : sources) {
        for (const Node& term : source.Section("glossary")) {
            report.Guard(term.place, [&] {
                Words keys = languages;
                keys.insert(keys.end(), {"about", "not"});
                term.AllowOnly(keys);
                // One word for one thing in every language, so a term that leaves a language out is unfinished.
                for (const std::string& language : languages) term.Require(language);
                const Node* avoided = term.Find("not");
                for (const Node& entry : avoided ? avoided->Entries() : std::vector<Node>()) {
                    if (std::ranges::find(languages, entry.key) == languages.end()) {
                        Refuse(entry.place, "\"{}\" is no language; the languages are {}", entry.key,
                               Joined(languages, ", "));
                    }
                    const std::string& right = term.Require(entry.key).AsText();
                    for (const Node& wrong : entry.AsList())
                        reader.m_Avoided[entry.key].push_back({term.key, right, wrong.AsText()});
                }
            });
        }
    }
    return reader;
}

void Proofreader::Check(const Place& place, const Words& languages, const Words& texts) const {
    // Every fault of the text at once, so that one pass over the line mends it.
    Words faults;
    for (std::size_t i = 0; i < texts.size() && i < languages.size(); ++i) {
        for (const std::string& fault :
             {GlossaryFault(languages[i], texts[i]), TypographyFault(languages[i], texts[i])}) {
            if (!fault.empty()) faults.push_back(fmt::format("{} in {}: \"{}\"", fault, languages[i], texts[i]));
        }
    }
    if (!faults.empty()) Refuse(place, "{}", Joined(faults, "; "));
}

std::string Proofreader::GlossaryFault(const std::string& language, std::string_view text) const {
    const auto avoided = m_Avoided.find(language);
    if (avoided == m_Avoided.end()) return {};
    const std::u32string folded = FoldedText(text);
    for (const Avoided& word : avoided->second) {
        if (Contains(folded, FoldedText(word.wrong))) {
            return fmt::format("the glossary calls {} \"{}\", not \"{}\",", word.term, word.right, word.wrong);
        }
    }
    return {};
}

std::string Proofreader::TypographyFault(std::string_view language, std::string_view text) {
    const std::u32string prose = Prose(text);
    if (prose.find(U"...") != std::u32string::npos) return "an ellipsis is one character (\u2026)";
    if (language == "En" || language == "Fr") {
        if (prose.find(U'\'') != std::u32string::npos)
            return "use a curly apostrophe (\u2019) or quotes (\u2018 \u2019)";
    }
    const bool isEuropean = language == "En" || language == "Ge" || language == "Ru" || language == "Fr";
    if (isEuropean && prose.find(U'"') != std::u32string::npos) {
        return "use the language's own quotation marks (\u201c \u201d, \u201e \u201c, \u00ab \u00bb), not a straight "
               "one";
    }
    if (language == "Fr") return FrenchFault(prose);
    if (language == "Ja") return JapaneseFault(prose);
    return {};
}

}  // namespace Quenby::Pack
