/*
 * Text helpers for the packer: trimming, splitting and joining, strict number parsing, suggestions
 * for misspelt names, and spelling out ranges in braces. A suggestion is the candidate with the
 * smallest edit distance, compared in lower case. Spelling out takes the first braces that hold a
 * range, calls itself for the text behind them and puts every choice in front of every ending. No
 * state is kept between calls.
 */
#include "pack/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/base/Error.h"

namespace Quenby::Pack {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";
constexpr int kLongestRange = 10'000;

/// What stands between a pair of braces, spelt out; nothing when it is no range.
Words ChoicesOf(std::string_view inside) {
    // Dots are looked for before commas, so "a..b,c" counts as a range whose ends are no numbers
    // and gives nothing.
    if (const auto dots = inside.find(".."); dots != std::string_view::npos) {
        const auto first = ParseNumber(inside.substr(0, dots));
        const auto last = ParseNumber(inside.substr(dots + 2));
        if (!first || !last) return {};
        // Has to come before the casts to int below, which are undefined for values that do not
        // fit.
        if (std::max(std::abs(*first), std::abs(*last)) > kLongestRange) Fail("the range {{{}}} is too long", inside);
        const int step = *first <= *last ? 1 : -1;
        Words numbers;
        // Both ends are included and the range may run down: "3..1" has step -1, stops on reaching
        // 0 and gives 3, 2, 1.
        for (int n = int(*first); n != int(*last) + step; n += step) numbers.push_back(std::to_string(n));
        return numbers;
    }
    return inside.find(',') == std::string_view::npos ? Words() : Split(inside, ',');
}

}  // namespace

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127.
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    // The result points into `text` and must not outlive what that refers to.
    return text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

Words Split(std::string_view text, char separator) {
    Words parts;
    // With `<=` a part may start at the very end: "a," gives "a" and "", and an empty text gives
    // one empty part.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(Trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

Words SplitAtSpaces(std::string_view text) {
    Words words;
    while (!(text = Trimmed(text)).empty()) {
        words.emplace_back(text.substr(0, text.find_first_of(kSpaces)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Joined(const Words& words, std::string_view separator) {
    std::string joined;
    for (const std::string& word : words) {
        // Compares addresses, not contents, so a later word equal to the first still gets its
        // separator.
        if (&word != &words.front()) joined += separator;
        joined += word;
    }
    return joined;
}

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // from_chars stops at the first character that does not fit: "12px" yields 12 but fails the
    // check of `end`. It also accepts "inf", which isfinite turns down.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool NaturalLess(const std::string& a, const std::string& b) { return strverscmp(a.c_str(), b.c_str()) < 0; }

int EditDistance(std::string_view a, std::string_view b) {
    std::vector distance(a.size() + 1, std::vector<int>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        for (std::size_t j = 0; j <= b.size(); ++j) {
            // The cost of turning the first i letters of `a` into the first j of `b`. When either
            // is empty, that is the length of the other.
            int& here = distance[i][j];
            if (i == 0 || j == 0) {
                here = static_cast<int>(i + j);
                continue;
            }
            const int change = a[i - 1] == b[j - 1] ? 0 : 1;
            here = std::min({distance[i - 1][j] + 1, distance[i][j - 1] + 1, distance[i - 1][j - 1] + change});
            // Two neighbours in swapped order cost one edit instead of two, so "form" is 1 away
            // from "from".
            const bool swapped = i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1];
            if (swapped) here = std::min(here, distance[i - 2][j - 2] + 1);
        }
    }
    return distance.back().back();
}

std::string Suggestion(std::string_view wrong, const Words& candidates) {
    const std::string wanted = Lowered(wrong);
    const std::string* nearest = nullptr;
    // A third of the length but at least 1: four letters allow 1 edit, nine allow 3.
    int limit = std::max(1, static_cast<int>(wrong.size()) / 3);
    for (const std::string& candidate : candidates) {
        if (std::abs(std::ssize(candidate) - std::ssize(wrong)) > limit || candidate == wrong) continue;
        if (const int distance = EditDistance(wanted, Lowered(candidate)); distance <= limit) {
            nearest = &candidate;
            // From here only a strictly nearer candidate counts, so the first of equals wins. A
            // distance of 0 makes the limit -1, and the rest are skipped.
            limit = distance - 1;
        }
    }
    return nearest ? fmt::format("; did you mean \"{}\"?", *nearest) : "";
}

std::vector<Spelling> SpellOut(const std::string& text) {
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos) break;
        const Words choices = ChoicesOf(std::string_view(text).substr(open + 1, close - open - 1));
        // The search goes on behind this brace, which stays in the prefix: "a{0}{x,y}" gives a{0}x
        // and a{0}y.
        if (choices.empty()) continue;

        const std::vector<Spelling> endings = SpellOut(text.substr(close + 1));
        std::vector<Spelling> spellings;
        for (const std::string& choice : choices) {
            // Taken by value, since each ending is needed again, unchanged, for the next choice.
            for (Spelling ending : endings) {
                ending.text.insert(0, text.substr(0, open) + choice);
                ending.choices.insert(ending.choices.begin(), choice);
                spellings.push_back(std::move(ending));
            }
        }
        return spellings;
    }
    // Also ends the recursion: a text without ranges has one spelling, so `endings` is never
    // empty.
    return {{text, {}}};
}

}  // namespace Quenby::Pack
