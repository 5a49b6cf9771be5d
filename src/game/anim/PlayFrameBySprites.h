#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Quenby {

enum class PlayFrameType { Forward, PingPong };
inline Enumerators EnumeratorsOf(PlayFrameType) { return {{"Forward", 0}, {"PingPong", 1}}; }

enum class PlayFrameEndType { None, Disable, Destroy };
inline Enumerators EnumeratorsOf(PlayFrameEndType) { return {{"None", 0}, {"Disable", 1}, {"Destroy", 2}}; }

/// Flips its image through a list of sprites.
class PlayFrameBySprites : public Component {
public:
    static void Describe(Class<PlayFrameBySprites, Component>& c);

    void Play();
    void Stop() { StopAllRoutines(); }

private:
    void OnEnable() override;
    Routine AnimStart();
    Routine PlayForward();
    Routine PlayPingPong();
    void End();

    Ref<Image> m_MyImage;
    List<Shared<Sprite>> m_SpriteList;
    PlayFrameType m_PlayType = PlayFrameType::Forward;
    PlayFrameEndType m_EndType = PlayFrameEndType::None;
    /// Seconds a frame.
    float m_PlaySpd = 0;
    bool m_PlayOnEnable = true;
    float m_Delay = 0;
    /// Passes or bounces; below 0 it runs until it is stopped.
    int m_RepeatTime = -1;
};

}  // namespace Quenby
