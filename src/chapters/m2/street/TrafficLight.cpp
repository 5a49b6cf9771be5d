/*
 * An endless routine shows the two figures pose by pose; it starts when the component is enabled
 * and stops when it is disabled. Both figures fade together through FadeFigures, and the glows are
 * put back to full on enabling.
 */
#include "chapters/m2/street/TrafficLight.h"

#include "engine/tween/Tweens.h"

namespace Quenby {

void TrafficLight::Describe(Class<TrafficLight, Component>& c) {
    c.Field("m_GreenLightImg", &TrafficLight::m_GreenLightImg)
        .Field("m_RedLightImg", &TrafficLight::m_RedLightImg)
        .Field("m_GreenLight", &TrafficLight::m_GreenLight)
        .Field("m_RedLight", &TrafficLight::m_RedLight)
        .Field("m_BigGreenImg", &TrafficLight::m_BigGreenImg)
        .Field("m_BigRedImg", &TrafficLight::m_BigRedImg)
        .Field("m_interval", &TrafficLight::m_interval);
}

Routine TrafficLight::Flash() {
    constexpr float kRestFade = 0.2f, kRest = 1;
    for (;;) {
        FadeFigures(0, kRestFade);
        co_await Seconds{kRest};
        // The green list sets the number of poses, so the red list needs at least as many.
        for (int pose = 0; pose < m_GreenLight.Count(); ++pose) {
            // One pose takes m_interval in all. At 0.6 the figures fade in for 0.2 seconds, stay
            // for 0.2 and fade out for 0.2, so the next sprites are set while they are dark.
            const float third = m_interval / 3;
            m_GreenLightImg->SetSprite(m_GreenLight[pose]);
            m_RedLightImg->SetSprite(m_RedLight[pose]);
            FadeFigures(1, third);
            co_await Seconds{2 * third};
            FadeFigures(0, third);
            co_await Seconds{third};
        }
    }
}

void TrafficLight::OnEnable() {
    for (const Ref<Image>& glow : {m_BigGreenImg, m_BigRedImg}) {
        Tweens::Kill(glow);
        glow->SetAlpha(1);
    }
    StartRoutine(Flash());
}

void TrafficLight::FadeFigures(float alpha, float seconds) const {
    for (const Ref<Image>& image : {m_GreenLightImg, m_RedLightImg}) {
        Tweens::Kill(image);
        Tweens::Fade(image, alpha, seconds);
    }
}

}  // namespace Quenby
