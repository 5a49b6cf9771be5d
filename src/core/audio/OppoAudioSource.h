#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace Quenby {

/// The game's side of one channel's own audio player. No build carries that player, so it keeps its state in silence.
class OppoAudioSource : public Component {
public:
    float volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = volume; }
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }

    Tween FadeVolume(float to, float duration) {
        return Tweens::Float(this, m_Volume, to, duration, [this](float volume) { SetVolume(volume); });
    }
    void KillTweens() { Tweens::Kill(Ref<Tracked>(this)); }

    void Play() {}
    void Pause() {}
    void Stop() {}
    void Destroy() {}

    std::string soundName;
    bool isPlaying = false;
    Action onEnded;
    bool isCanPlay = false;

private:
    bool m_Loop = false;
    float m_Volume = 1;
};

}  // namespace Quenby
