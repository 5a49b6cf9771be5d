#pragma once

#include <map>
#include <set>

#include "engine/text/Font.h"
#include "engine/text/Typeface.h"

namespace Quenby {

/// True for the scripts and punctuation of Chinese, Japanese and Korean.
inline bool IsEastAsian(char32_t c) {
    return (c >= 0x2E80 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

/// The faces that a world has opened, and the choice among them for each character.
class Typefaces {
public:
    struct Request {
        const Font* font;
        bool bold, italic;
        /// Among Chinese or Japanese, quotes, dashes and ellipses take their full-width forms.
        bool widePunctuation;
    };

    /// The face for a character; it lives as long as the world. A character that no face has is logged once, and gets
    /// a face's empty box. Raises an Error when no font is installed at all.
    const Typeface& Choose(char32_t character, const Request& request);
    /// Where the Chinese, Japanese and Korean sans faces are installed; empty when they are not.
    static std::string EastAsianFile();
    /// Which face of that file has the current language's forms.
    static int EastAsianIndex();

private:
    const Typeface* Own(const Font& font);
    const Typeface* Western(const Request& request);
    const Typeface* EastAsian(const Request& request);
    const Typeface* Installed(std::string_view file, int index = 0);

    std::map<std::pair<std::string_view, int>, std::shared_ptr<Typeface>> m_Installed;
    std::map<std::string, std::shared_ptr<Typeface>> m_OwnByFontName;
    std::set<char32_t> m_Missing;
};

}  // namespace Quenby
