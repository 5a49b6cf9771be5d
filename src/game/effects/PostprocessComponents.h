#pragma once

#include "game/effects/PostprocessMgr.h"

namespace Quenby {

/// The screen effect of the room or close-up that carries it. This plain kind shows none.
class ComponentPostprocessBase : public Component {
public:
    static void Describe(Class<ComponentPostprocessBase, Component>& c);

    /// `act` runs when the effect is stopped.
    virtual void StartPostprocess(Action act) { m_EndAct = std::move(act); }
    virtual void StopPostprocess();

    /// A key that must be done before the effect starts.
    std::string m_PreOp;
    bool isMainBg = false;
    Shared<Material> m_Material;
    bool isEnable = false;

protected:
    Action m_EndAct;
};

/// A flickering light, with a sound at each flash.
class ComponentLightingPostprocess : public ComponentPostprocessBase {
public:
    static void Describe(Class<ComponentLightingPostprocess, ComponentPostprocessBase>& c);

    void StartPostprocess(Action act) override;

    Curve m_Curve;
    std::string m_SoundName;

private:
    void StartFromTemplate() { StartPostprocess({}); }
};

/// Starts the old-film effect whenever its object is enabled.
class LPV : public Component {
public:
    static void Describe(Class<LPV, Component>& c) { c.Field("m_mat", &LPV::m_mat).Field("m_Curve", &LPV::m_Curve); }

private:
    void OnEnable() override;

    Shared<Material> m_mat;
    Curve m_Curve;
};

/// Heat haze on one image.
class HotAir : public Component {
public:
    static void Describe(Class<HotAir, Component>& c);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float m_XOffset = 0, m_YOffset = 0;
    float m_Time = 1;
    float m_Power = 0;
    Shared<Material> m_Material;
};

/// Tells the particles' material to draw only within this rectangle.
class ParticleMask : public Component {
public:
    static void Describe(Class<ParticleMask, Component>& c) { c.Field("m_Material", &ParticleMask::m_Material); }

    void Init();

private:
    // A rectangle from a template is never resized, so its first size counts as a change.
    void OnEnable() override { Init(); }
    void OnRectResized() override { Init(); }

    Shared<Material> m_Material;
};

/// Cross-fades from one captured frame to another.
class TransitionManager : public Component, public ScreenPass {
public:
    static void Describe(Class<TransitionManager, Component>& c) { c.Field("m_Mat", &TransitionManager::m_Mat); }
    static Ref<TransitionManager>& Instance();

    /// Captures this frame, and the one after m_NextSceneReady is set; then blends them over a second.
    void Transation();

    bool IsPassActive() const override { return m_Transation; }
    void OnRenderImage(const Shared<Texture>& source, const Shared<Texture>& target) override;

    bool m_NextSceneReady = false;

private:
    void Start() override;
    Routine CrossFade();
    Routine Capture(Shared<Texture> into);

    Shared<Material> m_Mat;
    Ref<Camera> m_Camera;
    Shared<Texture> m_PrevRender, m_NextRender;
    Shared<Texture> m_PrevTex, m_NextTex;
    float m_Progress = 0;
    bool m_Transation = false;
};

}  // namespace Quenby
