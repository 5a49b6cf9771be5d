/*
 * Keeps one current screen effect, and a remembered one for the main background, and draws the
 * current one over the whole picture. The Start methods replace m_Current, Update advances the
 * clock and writes curve values into its material, and OnRenderImage then draws with that
 * material. The effects share a single clock, so starting one usually sets it back to 0.
 */
#include "game/effects/PostprocessMgr.h"

#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/scene/GameBase.h"
#include "game/ui/UIRoot.h"

namespace Quenby {
namespace {

/// The brightness at which a flicker counts as a flash, and is heard.
constexpr float kFlashLevel = 0.65f;
constexpr float kBlurRadius = 0.005f;
constexpr int kBlurRounds = 2;

struct Statics {
    Ref<PostprocessMgr> instance;
};

// The handle is shared, so the value is written into the caller's material, not into a copy.
Shared<Material> Adjusted(Shared<Material> material) {
    material->SetFloat("_Adjust", UIRoot::Instance().m_ScreenAspect);
    return material;
}

}  // namespace

Ref<PostprocessMgr>& PostprocessMgr::m_Instance() { return PerWorld<Statics>().instance; }

void PostprocessMgr::Awake() {
    // The first manager to wake in a world keeps the place.
    if (!m_Instance()) m_Instance() = this;
}

void PostprocessMgr::StartPostprocess(Shared<Material> material, Curve curve, PostprocessType type, bool mainBg) {
    m_Current = {Adjusted(std::move(material)), type, std::move(curve)};
    isPause = false;
    // An effect that isn't for the main background leaves the clock running and m_MainBg as it
    // was.
    if (!mainBg) return;
    m_CurrentTime = 0;
    m_MainBg = m_Current;
}

void PostprocessMgr::StartLighting(Shared<Material> material, Curve curve, bool mainBg, const std::string& soundName) {
    m_Current = {Adjusted(std::move(material)), PostprocessType::Lighting, std::move(curve), soundName};
    m_CurrentTime = 0;
    isPause = isSoundplayed = false;
    if (mainBg) m_MainBg = m_Current;
}

void PostprocessMgr::StartOldMoive(Shared<Material> material, PostprocessType type, Curve curve) {
    m_Current = {std::move(material), type, std::move(curve)};
    m_CurrentTime = 0;
    isPause = false;
}

void PostprocessMgr::StartGauss(float time) {
    m_Current = {m_GaussMat, PostprocessType::Gauss};
    m_CurrentTime = 0;
}

void PostprocessMgr::ChangeMainPostMaterial(Shared<Material> material) {
    m_Current.m_Material = m_MainBg.m_Material = Adjusted(std::move(material));
}

void PostprocessMgr::Update() {
    // A pause stops only the clock; an active effect still gets its values written, at the same
    // time on the curve.
    if (!isPause) m_CurrentTime += Time::Delta();
    if (!IsPassActive()) return;
    if (m_Current.m_Type == PostprocessType::Lighting) Flicker();
    if (m_Current.m_Type == PostprocessType::OldMoive) {
        m_Current.m_Material->SetFloat("_GreyFac", m_Current.m_Curve.Evaluate(m_CurrentTime));
    }
}

void PostprocessMgr::Flicker() {
    const float cycle = m_Current.m_Curve.EndTime();
    if (cycle > 0 && m_CurrentTime > cycle) {
        // Keeping the remainder holds the rhythm: with a cycle of 2 seconds, 2.3 becomes 0.3. The
        // test for a positive cycle keeps a zero out of fmod.
        m_CurrentTime = std::fmod(m_CurrentTime, cycle);
        isSoundplayed = false;
    }
    const float light = m_Current.m_Curve.Evaluate(m_CurrentTime);
    // The flag allows one sound a cycle, even if the curve passes the level several times.
    if (light > kFlashLevel && !std::exchange(isSoundplayed, true)) GameBase::PlayEffectIfSet(m_Current.m_SoundName);
    m_Current.m_Material->SetFloat("_LightFactor", light);
}

void PostprocessMgr::OnRenderImage(const Shared<Texture>& source, const Shared<Texture>& target) {
    if (m_Current.m_Type == PostprocessType::Gauss) return Blur(source, target);
    Graphics::Blit(source, target, m_Current.m_Material);
}

void PostprocessMgr::Blur(const Shared<Texture>& source, const Shared<Texture>& target) {
    const Shared<Material>& blur = m_Current.m_Material;
    // Half the width and height leaves a quarter of the pixels to blur: 1920 by 1080 becomes 960
    // by 540.
    const Shared<Texture> a = Graphics::GetTemporary(source->Width() / 2, source->Height() / 2);
    const Shared<Texture> b = Graphics::GetTemporary(source->Width() / 2, source->Height() / 2);
    blur->SetFloat("_BlurRadius", kBlurRadius);
    Graphics::Blit(source, a);
    for (int round = 0; round < kBlurRounds; ++round) {
        // Two textures are needed because a blit can't read the one it writes. Each round ends
        // back in the first, which is why that one is copied to the target.
        Graphics::Blit(a, b, blur);
        Graphics::Blit(b, a, blur);
    }
    Graphics::Blit(a, target);
    Graphics::ReleaseTemporary(a);
    Graphics::ReleaseTemporary(b);
}

}  // namespace Quenby
