#pragma once

#include "game/scene/GameBase.h"

namespace Quenby {

/// A signal whose two figures flash through their poses while it is enabled, with a rest between rounds.
class TrafficLight : public Component {
public:
    static void Describe(Class<TrafficLight, Component>& c);

    Ref<Image> m_GreenLightImg, m_RedLightImg;
    /// The poses of each figure.
    List<Shared<Sprite>> m_GreenLight, m_RedLight;
    /// The glows, which fade with the figures.
    Ref<Image> m_BigGreenImg, m_BigRedImg;
    /// The seconds from one pose to the next.
    float m_interval = 0.5f;

protected:
    void OnEnable() override { StartRoutine(Flash()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Flash();
    void FadeAll(float alpha, float seconds) const;
};

}  // namespace Quenby
