#pragma once

#include "engine/assets/Resource.h"
#include "engine/scene/Component.h"

namespace Quenby {

class CanvasGroup;
class Image;
class Sprite;

/// Sweeps a band of light over the picture on its object, by taking its material's "_Shine" from 0 to 1.
class ShineEffect : public Component {
public:
    static void Describe(Class<ShineEffect, Component>& c);

    void Play(Action onComplete);

private:
    float m_Duration = 1;
};

/// The logo screen. It is built in, because it shows while the first bundles load.
class LogoTransition : public Component {
public:
    static void Describe(Class<LogoTransition, Component>& c);

    /// `logoSpr`, when given, takes the place of the channel's logo.
    static void ShowLogo(Action onAnimationEnd, Shared<Sprite> logoSpr, bool tapTapShow);
    static void RemoveLogo();
    static void CheckResLoad() { RemoveLogo(); }
    /// For developers: the logo with its badge.
    static void Test();

    static Routine Delay(float seconds, Action action);
    void DelayStart(float seconds, Action action) { StartRoutine(Delay(seconds, std::move(action))); }

protected:
    void Start() override;

private:
    Shared<Sprite> m_InlandLogo, m_OverseasLogo;
    Shared<Sprite> logoSpr;
    bool TapTapShow = false;
    Ref<ShineEffect> m_shiny;
    Ref<Image> m_LogoImage, m_TapTapImage;
    Ref<CanvasGroup> m_CanvasGroup;
};

}  // namespace Quenby
