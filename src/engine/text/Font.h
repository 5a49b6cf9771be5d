#pragma once

#include <functional>
#include <string>

#include "engine/assets/Resource.h"

namespace Quenby {

/// A family of type. Characters that it lacks come from the installed Noto faces, and nothing is opened before a
/// character needs it. The meta, in which every member may be left out, is
///
///     {"family": "sans" | "serif", "file": "NotoSerifDisplay-Regular.ttf", "embedded": true}
///
/// `file` names an installed font to try first; with `embedded`, the payload is such a font.
class Font : public Resource {
public:
    static constexpr std::string_view kKind = "font";
    enum class Family { Sans, Serif };

    explicit Font(ResourceSource source);
    explicit Font(Family family);

    static Shared<Font> Sans();
    static Shared<Font> Serif();

    /// The language of the text on screen, which picks the forms of Chinese characters and the rules for breaking
    /// lines: "zh-Hans" (at first), "zh-Hant", "ja", "ko", "en", "ru" and so on.
    static const std::string& Language();
    static void SetLanguage(std::string tag);

private:
    friend class Typefaces;

    Family m_Family = Family::Sans;
    std::string m_File;
    std::function<std::string()> m_ReadBytes;
};

}  // namespace Quenby
