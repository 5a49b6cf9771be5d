#pragma once

#include "engine/anim/Curve.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Quenby {

/// The one full-screen effect. It remembers the room's own, which close-ups and story moments replace for a while.
class PostprocessMgr : public Component, public ScreenPass {
public:
    enum class PostprocessType { Close, Lighting, OldMoive, Gauss };

    struct PostprocessInfo {
        Shared<Material> m_Material;
        PostprocessType m_Type = PostprocessType::Close;
        Curve m_Curve;
        /// Played at each flash of a Lighting effect.
        std::string m_SoundName;
    };

    static void Describe(Class<PostprocessMgr, Component>& c) { c.Field("m_GaussMat", &PostprocessMgr::m_GaussMat); }

    /// The first one that woke.
    static Ref<PostprocessMgr>& m_Instance();
    static PostprocessMgr& Instance() { return *m_Instance(); }

    /// With `mainBg` the effect also becomes the room's.
    void StartPostprocess(Shared<Material> material, Curve curve, PostprocessType type, bool mainBg);
    void StartLighting(Shared<Material> material, Curve curve, bool mainBg, const std::string& soundName);
    void StartOldMoive(Shared<Material> material, PostprocessType type, Curve curve);
    /// The blur is at full strength at once, whatever the time.
    void StartGauss(float time = 0);
    void ChangeMainPostMaterial(Shared<Material> material);
    /// The room's effect stays remembered.
    void StopPostpro() { m_Current = {}; }
    void ClearAllPost() { m_Current = m_MainBg = {}; }
    void SwitchMainPostpro() { m_Current = m_MainBg; }

    PostprocessType m_CurrentType() const { return m_Current.m_Type; }

    bool IsPassActive() const override { return m_Current.m_Type != PostprocessType::Close && m_Current.m_Material; }
    void OnRenderImage(const Shared<Texture>& source, const Shared<Texture>& target) override;

    /// Holds the effect's clock.
    bool isPause = false;

private:
    void Awake() override;
    void Update() override;
    void Flicker();
    void Blur(const Shared<Texture>& source, const Shared<Texture>& target);

    Shared<Material> m_GaussMat;
    PostprocessInfo m_Current, m_MainBg;
    float m_CurrentTime = 0;
    bool isSoundplayed = false;
};

}  // namespace Quenby
