/*
 * Keeps each world's enabled cameras and converts points between the screen and the world. With
 * m_View set, the object's shift from the place stored in Awake becomes a pan and a zoom. Both
 * conversions share ViewTransform, one of them inverted, so a change there keeps them matched.
 */
#include "engine/render/Camera.h"

#include "engine/scene/World.h"

namespace Quenby {
namespace {

struct Cameras {
    List<Ref<Camera>> enabled;
};

}  // namespace

void Camera::Describe(Class<Camera, Component>& c) { c.Field("view", &Camera::m_View); }

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : All()) {
        if (camera->GetObject().Tag() == "MainCamera") return camera;
    }
    // Without a tagged camera, the one enabled first among those still enabled is taken.
    return All().empty() ? nullptr : All().front();
}

const List<Ref<Camera>>& Camera::All() { return PerWorld<Cameras>().enabled; }

Vec2 Camera::ScreenToWorldPoint(Vec2 screenPoint) const {
    return ViewTransform().Inverse().Point(ScreenToWorld(screenPoint));
}

Vec2 Camera::WorldToScreenPoint(Vec2 worldPoint) const { return WorldToScreen(ViewTransform().Point(worldPoint)); }

Affine Camera::ViewTransform() const {
    if (!m_View) return {};
    const float z = GetObject().LocalZ();
    // The product is positive only if both are nonzero and on the same side, which also rules out
    // dividing by zero. From a home of -10, moving to -5 gives a zoom of 2.
    const float zoom = z * m_Home.z > 0 ? m_Home.z / z : 1;
    const Vec2 pan = GetObject().LocalPosition() - Vec2(m_Home);
    return {{zoom, 0}, {0, zoom}, -pan * zoom};
}

void Camera::SetTargetTexture(Shared<Texture> texture) {
    if (texture && !texture->IsRenderTexture()) Fail("A camera's target must be a render texture.");
    m_TargetTexture = std::move(texture);
}

void Camera::Awake() { m_Home = {GetObject().LocalPosition(), GetObject().LocalZ()}; }

void Camera::OnEnable() { PerWorld<Cameras>().enabled.push_back(this); }

void Camera::OnDisable() {
    // References that have become null are swept out as well.
    std::erase_if(PerWorld<Cameras>().enabled, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
}

}  // namespace Quenby
