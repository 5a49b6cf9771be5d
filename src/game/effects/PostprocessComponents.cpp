/*
 * Connects scene objects to visual effects. Some components hand a material and a curve to the
 * shared PostprocessMgr, others write parameters into a material themselves, and TransitionManager
 * blends two captured frames in a pass of its own. Its capture and blending run in one coroutine,
 * which waits in between for m_NextSceneReady.
 */
#include "game/effects/PostprocessComponents.h"

#include "core/config/Names.h"
#include "core/save/DataMgr.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Quenby {

void ComponentPostprocessBase::Describe(Class<ComponentPostprocessBase, Component>& c) {
    c.Field("m_PreOp", &ComponentPostprocessBase::m_PreOp)
        .Field("isMainBg", &ComponentPostprocessBase::isMainBg)
        .Field("m_Material", &ComponentPostprocessBase::m_Material)
        .Method("StopPostprocess", &ComponentPostprocessBase::StopPostprocess);
}

void ComponentPostprocessBase::StopPostprocess() {
    // Stopping an effect that isn't running does nothing. The flag is already down when m_EndAct
    // runs, so that action may start the effect again.
    if (!std::exchange(isEnable, false)) return;
    PostprocessMgr::Instance().StopPostpro();
    m_EndAct();
}

void ComponentLightingPostprocess::Describe(Class<ComponentLightingPostprocess, ComponentPostprocessBase>& c) {
    c.Field("m_Curve", &ComponentLightingPostprocess::m_Curve)
        .Field("m_SoundName", &ComponentLightingPostprocess::m_SoundName, Names::Sound)
        .Method("StartPostprocess", &ComponentLightingPostprocess::StartFromTemplate);
}

void ComponentLightingPostprocess::StartPostprocess(Action act) {
    // An empty m_PreOp sets no condition. A refused start leaves isEnable false, so a later call
    // can still succeed.
    if (isEnable || (!m_PreOp.empty() && !DataMgr::IsDo(m_PreOp))) return;
    PostprocessMgr::Instance().StartLighting(m_Material, m_Curve, isMainBg, m_SoundName);
    isEnable = true;
}

void LPV::OnEnable() {
    PostprocessMgr::Instance().StartOldMoive(m_mat, PostprocessMgr::PostprocessType::OldMoive, m_Curve);
}

void HotAir::Describe(Class<HotAir, Component>& c) {
    c.Field("m_XOffset", &HotAir::m_XOffset)
        .Field("m_YOffset", &HotAir::m_YOffset)
        .Field("m_Time", &HotAir::m_Time)
        .Field("m_Power", &HotAir::m_Power);
}

void HotAir::Awake() {
    // The image gets its own copy, so the haze doesn't alter others that share the material, and
    // killing tweens by material stops only this image's.
    m_Material = Get<Image>()->GetMaterial()->Copy();
    Get<Image>()->SetMaterial(m_Material);
}

void HotAir::OnEnable() {
    m_Material->SetFloat("_DistortionPower", m_Power);
    for (const auto& [parameter, end] :
         {std::pair{"_DistortionScrollY", m_YOffset}, {"_DistortionScrollX", m_XOffset}}) {
        // A killed tween leaves its value wherever it was, so each enabling begins again at 0.
        m_Material->SetFloat(parameter, 0);
        Tweens::MaterialFloat(this, m_Material, parameter, end, m_Time).SetEase(Ease::Linear).SetLoops(kEndless);
    }
}

// The tweens are endless; left alive, they would be joined by a second pair at the next enabling.
void HotAir::OnDisable() { Tweens::Kill(m_Material); }

void ParticleMask::Init() {
    // Corners 0 and 2 are opposite ends of a diagonal, used as minimum and maximum.
    const auto corners = GetObject().WorldCorners();
    m_Material->SetFloat("_MinX", corners[0].x);
    m_Material->SetFloat("_MinY", corners[0].y);
    m_Material->SetFloat("_MaxX", corners[2].x);
    m_Material->SetFloat("_MaxY", corners[2].y);
}

Ref<TransitionManager>& TransitionManager::Instance() { return PerWorld<Ref<TransitionManager>>(); }

void TransitionManager::Start() {
    // The instance is set only here, so it is empty until this has run.
    Instance() = this;
    m_Camera = Get<Camera>();
    const glm::ivec2 size(kScreenSize);
    m_PrevRender = Texture::CreateRenderTexture(size.x, size.y);
    m_NextRender = Texture::CreateRenderTexture(size.x, size.y);
}

void TransitionManager::Transation() {
    // Cleared first, so that a flag left from an earlier transition can't end the wait. The caller
    // has to set it after this call.
    m_NextSceneReady = false;
    StartRoutine(CrossFade());
}

Routine TransitionManager::Capture(Shared<Texture> into) {
    m_Camera->SetTargetTexture(into);
    // A frame is drawn after its step, so the target has to last into the next one.
    co_await NextFrame{};
    m_Camera->SetTargetTexture({});
}

Routine TransitionManager::CrossFade() {
    co_await Capture(m_PrevRender);
    m_PrevTex = m_PrevRender;
    while (!m_NextSceneReady) co_await NextFrame{};
    co_await Capture(m_NextRender);
    m_NextTex = m_NextRender;

    // The pass becomes active only now, when both textures are set.
    m_Transation = true;
    // With steps of 0.25 seconds, frames are shown at 0, 0.25, 0.5 and 0.75 before the loop ends.
    for (; m_Progress < 1; m_Progress += Time::Delta()) co_await NextFrame{};
    // This drops only the references; the two render targets are kept for the next transition.
    m_PrevTex = m_NextTex = nullptr;
    m_Progress = 0;
    m_Transation = false;
}

void TransitionManager::OnRenderImage(const Shared<Texture>& source, const Shared<Texture>& target) {
    // The source is not used: the picture comes wholly from the two captures.
    m_Mat->SetTexture("_PrevTex", m_PrevTex);
    m_Mat->SetFloat("_Progress", m_Progress);
    Graphics::Blit(m_NextTex, target, m_Mat);
}

}  // namespace Quenby
