/*
 * Shows the logo screen in timed steps and removes it on request. ShowLogo stores the caller's
 * action and creates the screen; Start then fades it in, runs the shine and holds, after which the
 * stored action is called. The screen stays up until RemoveLogo fades it out and destroys it.
 */
#include "game/flow/LogoTransition.h"

#include "core/lib/EngineExtensions.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/ui/OwnMaterial.h"

namespace Quenby {
namespace {

constexpr float kFadeInSeconds = 1;
constexpr float kHoldSeconds = 0.8f;
constexpr float kFadeOutSeconds = 0.8f;

// Kept outside the component because ShowLogo and RemoveLogo are static, and the action is stored
// before a screen exists. m_LogoTransition is filled in only by Start.
struct LogoStatics {
    Ref<LogoTransition> m_LogoTransition;
    Action OnAnimationEnd;
};

}  // namespace

void ShineEffect::Describe(Class<ShineEffect, Component>& c) { c.Field("m_Duration", &ShineEffect::m_Duration); }

void ShineEffect::Play(Action onComplete) {
    const Shared<Material> material = OwnMaterial(*Get<Graphic>());
    // Reset first, so that a second Play sweeps from the beginning too.
    material->SetFloat("_Shine", 0);
    Tweens::MaterialFloat(this, material, "_Shine", 1, m_Duration).SetEase(Ease::Linear).OnComplete(onComplete);
}

void LogoTransition::Describe(Class<LogoTransition, Component>& c) {
    c.Field("m_InlandLogo", &LogoTransition::m_InlandLogo).Field("m_OverseasLogo", &LogoTransition::m_OverseasLogo);
}

void LogoTransition::ShowLogo(Action onAnimationEnd, Shared<Sprite> logoSpr, bool tapTapShow) {
    PerWorld<LogoStatics>().OnAnimationEnd = std::move(onAnimationEnd);
    const Shared<Template> prefab = LoadBuiltin<Template>("LogoTransition/Prefabs/LogoTransition");
    if (!prefab) Fail("the logo's template is missing");
    const Ref<LogoTransition> screen = prefab->Instantiate().Get<LogoTransition>();
    // Start reads both values, so they must be set before it runs; Awake would be too early to use
    // them.
    screen->logoSpr = std::move(logoSpr);
    screen->TapTapShow = tapTapShow;
}

void LogoTransition::Start() {
    PerWorld<LogoStatics>().m_LogoTransition = this;
    m_CanvasGroup = FindComponent<CanvasGroup>(GetObject(), "Bg");
    m_LogoImage = FindComponent<Image>(GetObject(), "Bg/Logo");
    m_shiny = FindComponent<ShineEffect>(GetObject(), "Bg/Logo");
    m_TapTapImage = FindComponent<Image>(GetObject(), "Bg/TapTap");

    const Shared<Sprite>& channelLogo = IsOverseasChannel() ? m_OverseasLogo : m_InlandLogo;
    m_LogoImage->SetSprite(logoSpr ? logoSpr : channelLogo);
    m_LogoImage->SetNativeSize();
    SetActiveTry(m_TapTapImage, TapTapShow);

    // With the default m_Duration of 1, the action comes after 1 second of fade, 1 of shine and
    // 0.8 of hold, 2.8 seconds in all.
    const Action hold{this, [this] { DelayStart(kHoldSeconds, [] { PerWorld<LogoStatics>().OnAnimationEnd(); }); }};
    Tweens::Fade(m_CanvasGroup, 1, kFadeInSeconds).OnComplete({this, [this, hold] { m_shiny->Play(hold); }});
}

void LogoTransition::RemoveLogo() {
    const Ref<LogoTransition> screen = PerWorld<LogoStatics>().m_LogoTransition;
    if (!screen) return;
    if (screen->m_TapTapImage) Tweens::Fade(screen->m_TapTapImage, 0, kFadeOutSeconds);
    // The logo's fade alone destroys the screen. The badge may be absent; its fade takes the same
    // 0.8 seconds, so it is not cut short.
    Tweens::Fade(screen->m_LogoImage, 0, kFadeOutSeconds).OnComplete({&screen->GetObject(), &Object::Destroy});
}

void LogoTransition::Test() { ShowLogo(&RemoveLogo, nullptr, true); }

// Both parameters are taken by value because the routine outlives the call that started it.
Routine LogoTransition::Delay(float seconds, Action action) {
    co_await Seconds{seconds};
    action();
}

}  // namespace Quenby
