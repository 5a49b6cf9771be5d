#pragma once

#include "engine/render/Texture.h"

namespace Quenby {

/// The edges of a sprite that keep their size when it is sliced, in units.
struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Border&) const = default;
};

/// A named picture with a size in units. The payload is a PNG; the meta is
///
///     {"size": [w, h], "border": [left, top, right, bottom], "scale": 1}
///
/// `size` is the PNG's size in pixels. `border` (in pixels) and `scale` (pixels to a unit) may be left out.
class Sprite : public Resource {
public:
    static constexpr std::string_view kKind = "sprite";

    explicit Sprite(ResourceSource source);
    Sprite(std::string name, Shared<Texture> texture, Border border = {});

    static Shared<Sprite> Create(Shared<Texture> texture, Border border = {});
    /// From the bytes of a PNG or JPEG; other bytes raise an Error.
    static Shared<Sprite> Decode(std::string_view bytes);

    Vec2 Size() const { return m_Texture->Size() / m_Scale; }
    const Border& GetBorder() const { return m_Border; }
    /// Asking for it decodes nothing.
    const Shared<Texture>& GetTexture() const { return m_Texture; }
    /// The alpha at a place given in fractions of the picture, y up.
    float AlphaAt(Vec2 uv) const;

private:
    Shared<Texture> m_Texture;
    Border m_Border;
    float m_Scale = 1;
};

}  // namespace Quenby
