#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Quenby {

/// Throws a handful of specks from its object's pivot each time it is played: sparks, dust, confetti. They are drawn
/// in the object's place in the drawing order, and take no hits. A pair of numbers is a range to draw from.
class ParticleBurst : public Component, public Drawable {
public:
    static void Describe(Class<ParticleBurst, Component>& c);

    /// Adds a burst to whatever is still flying. While it is disabled, nothing happens.
    void Play();
    void Clear() { m_Particles.clear(); }
    bool IsPlaying() const { return !m_Particles.empty(); }

    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void Update() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float size, angle, spin, lifetime;
        float age = 0;
    };

    /// Without one, the specks are plain squares.
    Shared<Sprite> m_Sprite;
    Shared<Material> m_Material;
    bool m_Additive = false;
    bool m_PlayOnEnable = false;
    int m_Count = 20;
    /// The middle and the width of the fan, in degrees.
    float m_Direction = 90;
    float m_Spread = 360;
    /// The size of the box in which they start.
    Vec2 m_Area{0};
    Vec2 m_Speed{100, 300};
    Vec2 m_Lifetime{0.3f, 0.7f};
    Vec2 m_Size{3, 7};
    Vec2 m_Spin{0};
    Vec2 m_Gravity{0, -400};
    /// They fade out over their life on top of this.
    Color m_Color;
    float m_EndScale = 1;

    List<Particle> m_Particles;
};

}  // namespace Quenby
