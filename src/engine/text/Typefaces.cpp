/*
 * Finds a face that has a glyph for a character, trying the font's own face, the western one, the
 * East Asian one and then the symbol files. Files are opened when the search first reaches them.
 * The maps keep every result, failures included as null, so a missing file is looked for and
 * logged once. They also own the faces, and the pointers passed around here borrow from them.
 */
#include "engine/text/Typefaces.h"

#include <filesystem>

#include "engine/base/Error.h"
#include "engine/base/Logging.h"

namespace Quenby {
namespace {

constexpr std::string_view kFontFolders[] = {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto",
                                             "/usr/share/fonts/noto",          "/usr/share/fonts/noto-cjk",
                                             "/usr/share/fonts/google-noto",   "/usr/share/fonts/google-noto-cjk"};

// By family, then regular, bold, italic, and both.
constexpr std::string_view kWesternFiles[2][4] = {
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf", "NotoSans-BoldItalic.ttf"},
    {"NotoSerif-Regular.ttf", "NotoSerif-Bold.ttf", "NotoSerif-Italic.ttf", "NotoSerif-BoldItalic.ttf"}};
// By family, then regular and bold. There is no italic column, so a request for italics gets
// upright faces here.
constexpr std::string_view kEastAsianFiles[2][2] = {{"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"},
                                                    {"NotoSerifCJK-Regular.ttc", "NotoSerifCJK-Bold.ttc"}};
constexpr std::string_view kSymbolFiles[] = {"NotoSansSymbols2-Regular.ttf", "NotoSansSymbols-Regular.ttf",
                                             "NotoSansMath-Regular.ttf"};

std::string FindFontFile(std::string_view file) {
    for (const std::string_view folder : kFontFolders) {
        const auto path = std::filesystem::path(folder) / file;
        // With an error code, a folder that cannot be examined counts as not having the file
        // instead of throwing.
        std::error_code error;
        if (std::filesystem::exists(path, error)) return path;
    }
    return {};
}

std::shared_ptr<Typeface> OpenInstalled(std::string_view file, int index) {
    const std::string path = FindFontFile(file);
    auto face = path.empty() ? nullptr : Typeface::OpenFile(path, index);
    if (!face) LogWarning("The font {} is not installed.", file);
    return face;
}

// The range runs from U+2014 to U+2026 and so includes the curly quotes. IsEastAsian covers none
// of these characters.
bool IsSharedPunctuation(char32_t c) { return c == U'·' || (c >= U'—' && c <= U'…'); }

}  // namespace

const Typeface& Typefaces::Choose(char32_t character, const Request& request) {
    const Typeface* face = nullptr;
    // Sets `face` before asking it, so that after a success `face` is the one that answered. A
    // null candidate counts as not having the character.
    const auto has = [&](const Typeface* candidate) { return (face = candidate) && face->Has(character); };

    const bool wide = IsEastAsian(character) || (request.widePunctuation && IsSharedPunctuation(character));
    // A wide character skips the western face even if that has it: an ellipsis comes from there in
    // plain text, but from the East Asian face under `widePunctuation`.
    if (has(Own(*request.font)) || (!wide && has(Western(request))) || has(EastAsian(request))) return *face;
    for (const std::string_view file : kSymbolFiles) {
        if (has(Installed(file))) return *face;
    }

    if (m_Missing.insert(character).second) LogWarning("No font has a glyph for U+{:04X}.", std::uint32_t{character});
    if (!(face = Western(request)) && !(face = EastAsian(request))) Fail("Text needs the Noto fonts to be installed.");
    return *face;
}

std::string Typefaces::EastAsianFile() { return FindFontFile(kEastAsianFiles[0][0]); }

int Typefaces::EastAsianIndex() {
    // The values are the places of the faces in the collection files, so their order must stay.
    // "zh-Hant-HK" gives 3, while "zh-CN" and "en" give 2.
    enum Face { kJapanese, kKorean, kSimplified, kTraditional };
    const std::string& language = Font::Language();
    if (language.starts_with("ja")) return kJapanese;
    if (language.starts_with("ko")) return kKorean;
    return language.starts_with("zh-Hant") || language == "zh-TW" ? kTraditional : kSimplified;
}

const Typeface* Typefaces::Own(const Font& font) {
    if (!font.m_ReadBytes && font.m_File.empty()) return nullptr;
    // The name alone is the key, so fonts of the same name share the face that was opened first.
    const auto [place, isNew] = m_OwnByFontName.try_emplace(font.Name());
    if (isNew) {
        place->second = font.m_ReadBytes ? Typeface::OpenBytes(font.m_ReadBytes()) : OpenInstalled(font.m_File, 0);
        if (font.m_ReadBytes && !place->second) LogError("The font \"{}\" cannot be read.", font.Name());
    }
    return place->second.get();
}

const Typeface* Typefaces::Western(const Request& request) {
    // Bold alone gives column 1, italic alone 2 and both 3, as the table is laid out.
    return Installed(kWesternFiles[static_cast<int>(request.font->m_Family)][request.bold + 2 * request.italic]);
}

const Typeface* Typefaces::EastAsian(const Request& request) {
    // The index is part of the key in Installed, so after a change of language another face is
    // opened beside the old one, and references to that stay valid.
    return Installed(kEastAsianFiles[static_cast<int>(request.font->m_Family)][request.bold], EastAsianIndex());
}

// The key keeps a view of the name, not a copy, so `file` must outlive the map, as the constants
// above do.
const Typeface* Typefaces::Installed(std::string_view file, int index) {
    const auto [place, isNew] = m_Installed.try_emplace({file, index});
    if (isNew) place->second = OpenInstalled(file, index);
    return place->second.get();
}

}  // namespace Quenby
