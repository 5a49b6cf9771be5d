/*
 * Simulates and draws short-lived specks. Play appends particles with random starting values,
 * Update moves them and drops those that have reached their lifetime, and Draw turns the rest into
 * quads whose fading and scaling follow from their age. The list of particles is the state they
 * share, so bursts can overlap, and disabling the component empties it.
 */
#include "engine/anim/ParticleBurst.h"

#include "engine/render/DrawList.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

namespace Quenby {
namespace {

float Within(Vec2 range) { return Random::Range(range.x, range.y); }
float Around(float width) { return Random::Range(-width / 2, width / 2); }
Vec2 Heading(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

}  // namespace

void ParticleBurst::Describe(Class<ParticleBurst, Component>& c) {
    c.Field("sprite", &ParticleBurst::m_Sprite)
        .Field("material", &ParticleBurst::m_Material)
        .Field("additive", &ParticleBurst::m_Additive)
        .Field("playOnEnable", &ParticleBurst::m_PlayOnEnable)
        .Field("count", &ParticleBurst::m_Count)
        .Field("direction", &ParticleBurst::m_Direction)
        .Field("spread", &ParticleBurst::m_Spread)
        .Field("area", &ParticleBurst::m_Area)
        .Field("speed", &ParticleBurst::m_Speed)
        .Field("lifetime", &ParticleBurst::m_Lifetime)
        .Field("size", &ParticleBurst::m_Size)
        .Field("spin", &ParticleBurst::m_Spin)
        .Field("gravity", &ParticleBurst::m_Gravity)
        .Field("color", &ParticleBurst::m_Color)
        .Field("endScale", &ParticleBurst::m_EndScale)
        .Method("Play", &ParticleBurst::Play)
        .Method("Clear", &ParticleBurst::Clear);
}

void ParticleBurst::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void ParticleBurst::Play() {
    if (!IsActiveAndEnabled()) return;
    for (int i = 0; i < m_Count; ++i) {
        // A direction of 90 with a spread of 40 gives headings from 70 to 110 degrees.
        const Vec2 heading = Heading(m_Direction + Around(m_Spread));
        // The angle starts along the heading; later spin alone changes it, so gravity bends the
        // path without turning the speck.
        m_Particles.push_back({.position = {Around(m_Area.x), Around(m_Area.y)},
                               .velocity = heading * Within(m_Speed),
                               .size = Within(m_Size),
                               .angle = AngleOf(heading),
                               .spin = Within(m_Spin),
                               .lifetime = Within(m_Lifetime)});
    }
}

void ParticleBurst::Update() {
    const float seconds = Time::Delta();
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        // The velocity changes first and the new one moves the speck: 100 under a gravity of -400
        // becomes 60 after 0.1 s, a move of 6.
        particle.velocity += m_Gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleBurst::Draw(DrawList& list) {
    const Paint paint{m_Sprite ? m_Sprite->GetTexture().Get() : nullptr, m_Material.Get(),
                      m_Additive ? Blend::Additive : Blend::Alpha};
    const float aspect = m_Sprite ? m_Sprite->Size().y / m_Sprite->Size().x : 1;
    for (const Particle& particle : m_Particles) {
        // A lifetime of 0 counts as fully spent, which also avoids dividing by it.
        const float spent = particle.age < particle.lifetime ? particle.age / particle.lifetime : 1;
        // The cubic ease keeps specks bright for long: halfway through, 1 - 0.125 leaves 0.875 of
        // the alpha.
        const Color color = m_Color.WithAlpha(m_Color.a * (1 - Eased(Ease::InCubic, spent)));
        const Vec2 along = Heading(particle.angle) * particle.size * std::lerp(1.f, m_EndScale, spent);
        // The vector along the speck, turned by a quarter: a sprite of 20 by 10 at size 6 is drawn
        // 6 long and 3 across.
        const Vec2 across = Vec2(-along.y, along.x) * aspect;
        const auto corner = [&](Vec2 uv) {
            return Vertex{particle.position + along * (uv.x - 0.5f) + across * (uv.y - 0.5f), uv, color};
        };
        list.AddQuad(paint, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    }
}

}  // namespace Quenby
