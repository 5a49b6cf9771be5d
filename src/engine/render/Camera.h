#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Quenby {

/// A view of the scene, and the place for full-screen passes. The scene is flat and is drawn even without a camera.
///
/// A camera whose `view` field names an object is that subtree's own. Its passes run when the subtree has been drawn,
/// so whatever comes later stays untouched on top. Moving it from where it woke pans the subtree's picture, and
/// moving it along z towards 0 enlarges it; hits stay where they were.
class Camera : public Component {
public:
    static void Describe(Class<Camera, Component>& c);

    /// The enabled camera tagged "MainCamera", else the first that was enabled; empty when there is none.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order in which their passes run.
    static const List<Ref<Camera>>& All();

    Vec2 ScreenToWorldPoint(Vec2 screenPoint) const;
    Vec2 WorldToScreenPoint(Vec2 worldPoint) const;

    const Ref<Object>& ViewRoot() const { return m_View; }
    void SetViewRoot(Object* root) { m_View = root; }
    /// From the world to where the camera shows it.
    Affine ViewTransform() const;

    /// A render texture that receives the camera's picture too, as it is after its passes.
    const Shared<Texture>& TargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(Shared<Texture> texture);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Object> m_View;
    Vec3 m_Home{0};
    Shared<Texture> m_TargetTexture;
};

/// For a component on a camera's object that works on the finished picture. It is asked only for frames that may be
/// drawn, so clocks and sounds belong in Update.
class ScreenPass {
public:
    /// While no pass is active, the scene goes straight to the screen.
    virtual bool IsPassActive() const = 0;
    /// Fills `target` from `source` with Graphics::Blit.
    virtual void OnRenderImage(const Shared<Texture>& source, const Shared<Texture>& target) = 0;

protected:
    ~ScreenPass() = default;
};

/// The tools of a ScreenPass.
namespace Graphics {

/// Replaces all of the render texture `target` by `source`, seen through the material as it stands now.
void Blit(const Shared<Texture>& source, const Shared<Texture>& target, const Shared<Material>& material = {});
/// A render texture with any contents, lent until it is released or the frame ends.
Shared<Texture> GetTemporary(int width, int height);
void ReleaseTemporary(const Shared<Texture>& texture);

}  // namespace Graphics

}  // namespace Quenby
