/*
 * Describes fonts, from an asset's meta or from a bare family, and keeps the two default fonts and
 * the text language in the state of the current World, so that a new World starts again with fresh
 * fonts and "zh-Hans".
 */
#include "engine/text/Font.h"

#include "engine/base/Error.h"
#include "engine/scene/Serialize.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

struct Fonts {
    Shared<Font> sans = std::make_shared<Font>(Font::Family::Sans);
    Shared<Font> serif = std::make_shared<Font>(Font::Family::Serif);
    std::string language = "zh-Hans";
};

}  // namespace

Font::Font(ResourceSource source) : Resource(source.name), m_File(FromValue<std::string>(source.meta["file"])) {
    const auto family = FromValue<std::string>(source.meta["family"]);
    if (!family.empty() && family != "sans" && family != "serif") Fail("There is no font family \"{}\".", family);
    if (family == "serif") m_Family = Family::Serif;
    // Only the function is kept; nothing is read here. Without "embedded" it stays empty.
    if (FromValue<bool>(source.meta["embedded"])) m_ReadBytes = std::move(source.readBytes);
}

Font::Font(Family family) : Resource(family == Family::Serif ? "serif" : "sans"), m_Family(family) {}

Shared<Font> Font::Sans() { return PerWorld<Fonts>().sans; }

Shared<Font> Font::Serif() { return PerWorld<Fonts>().serif; }

const std::string& Font::Language() { return PerWorld<Fonts>().language; }

void Font::SetLanguage(std::string tag) { PerWorld<Fonts>().language = std::move(tag); }

}  // namespace Quenby
