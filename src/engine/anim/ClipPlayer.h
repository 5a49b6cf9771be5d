#pragma once

#include <cstdint>

#include "engine/anim/Clip.h"
#include "engine/scene/Component.h"

namespace Quenby {

/// What Animation and Animator share: plays one clip at a time on its object, in scaled time. Disabling it stops the
/// clip; a clip asked for while it is disabled shows its first frame and begins once it is enabled.
class ClipPlayer : public Component {
public:
    static void Describe(Class<ClipPlayer, Component>& c);

    /// True from the start of a clip to its end, even at speed 0.
    bool IsPlaying() const { return m_Playing; }
    /// Whether its clip starts over at its end, so that it never comes to rest by itself.
    bool IsLooping() const;
    /// Leaves everything as it stands.
    void Stop();
    float Speed() const { return m_Speed; }
    /// 0 freezes it. Backwards, no events fire.
    void SetSpeed(float speed) { m_Speed = speed; }
    /// Seconds into the current clip.
    float ClipTime() const { return m_Time; }
    /// Shows that moment now, without firing the events in between.
    void SetClipTime(float seconds);
    /// 0 when there is no clip.
    float CurrentClipLength() const { return m_Current ? m_Current->Length() : 0; }
    void SetPlayOnEnable(bool play) { m_PlayOnEnable = play; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Plays `clip` from its start, or from its end at a negative speed, and shows that frame now.
    void Begin(Shared<Clip> clip);
    /// The same, but to stay at its last frame.
    void ShowEnd(Shared<Clip> clip);
    const Shared<Clip>& Current() const { return m_Current; }

    virtual void PlayDefault() = 0;
    virtual void OnClipEnded() {}

private:
    friend class ClipPlayers;

    /// How far a clip has pushed an object from its rest.
    struct Displacement {
        Ref<Object> object;
        Vec2 rest{0}, offset{0};
    };

    void Load(Shared<Clip> clip);
    void Advance();
    /// Shows that moment and fires the events up to it. False when game code took the player over meanwhile.
    bool MoveTo(float time);
    void SkipEventsBefore(float time);
    void Show();
    void ShowChannel(Object& object, const Clip::Channel& channel, float time);
    void Displace(Object& object, Vec2 offset);

    bool m_PlayOnEnable = true;
    float m_Speed = 1;

    Shared<Clip> m_Current;
    /// One for each track.
    List<Ref<Object>> m_Targets;
    List<Displacement> m_Displacements;
    float m_Time = 0;
    int m_NextEvent = 0;
    std::int64_t m_StartFrame = 0;
    /// Counts starts, stops and jumps, so that a step can tell that the game code it ran has taken over.
    int m_Take = 0;
    bool m_Playing = false;
    bool m_Requested = false;
};

}  // namespace Quenby
