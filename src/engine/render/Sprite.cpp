/*
 * Wraps a texture as a picture measured in units. Made from a resource, a sprite takes its size
 * from the meta and decodes nothing until pixels are asked for.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Error.h"
#include "engine/scene/Serialize.h"

namespace Quenby {

Sprite::Sprite(ResourceSource source) : Resource(source.name) {
    const auto size = FromValue<Vec2>(source.meta["size"]);
    m_Texture = Texture::CreateLazy(source.name, static_cast<int>(size.x), static_cast<int>(size.y),
                                    std::move(source.readBytes));
    if (const Value* scale = source.meta.Find("scale")) m_Scale = scale->AsFloat();
    // Checked before the border is divided by it: 20 pixels at a scale of 2 make 10 units.
    if (m_Scale <= 0) Fail("The sprite \"{}\" cannot have a scale of {}.", Name(), m_Scale);
    const Vec4 border = FromValue<Vec4>(source.meta["border"]) / m_Scale;
    m_Border = {border[0], border[1], border[2], border[3]};
}

Sprite::Sprite(std::string name, Shared<Texture> texture, Border border)
    : Resource(std::move(name)), m_Texture(std::move(texture)), m_Border(border) {}

Shared<Sprite> Sprite::Create(Shared<Texture> texture, Border border) {
    return std::make_shared<Sprite>(texture->Name(), texture, border);
}

Shared<Sprite> Sprite::Decode(std::string_view bytes) { return Create(Texture::Decode(bytes)); }

float Sprite::AlphaAt(Vec2 uv) const {
    // A uv of 1 gives a place one past the last pixel, which GetPixel clamps back.
    const Vec2 place = glm::clamp(uv, 0.f, 1.f) * m_Texture->Size();
    return m_Texture->GetPixel(static_cast<int>(place.x), static_cast<int>(place.y)).a;
}

}  // namespace Quenby
