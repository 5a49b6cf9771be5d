#pragma once

#include "game/scene/GameBase.h"

namespace Quenby {

/// A signal whose two figures flash through their poses while it is enabled, with a rest between rounds. Its lenses
/// stay lit all the while, as the signal is drawn in the street: only the figures go dark between poses.
class TrafficLight : public Component {
public:
    static void Describe(Class<TrafficLight, Component>& c);

    Ref<Image> m_GreenLightImg, m_RedLightImg;
    /// The poses of each figure.
    List<Shared<Sprite>> m_GreenLight, m_RedLight;
    /// The glows of the lit lenses.
    Ref<Image> m_BigGreenImg, m_BigRedImg;
    /// The seconds from one pose to the next.
    float m_interval = 0.5f;

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Flash();
    void FadeFigures(float alpha, float seconds) const;
};

}  // namespace Quenby
