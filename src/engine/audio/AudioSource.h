#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Quenby {

/// Plays its clip, and any number of one-shots on top. What it reports follows the engine's real-time clock, so a run
/// is the same with and without a sound device. Disabling it stops it, and while disabled it plays nothing.
class AudioSource : public Component {
public:
    static void Describe(Class<AudioSource, Component>& c);

    const Shared<AudioClip>& GetClip() const { return m_Clip; }
    /// Another clip stops the one that was playing.
    void SetClip(Shared<AudioClip> clip);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    /// Changes speed and pitch together; at 0 it stands still.
    void SetPitch(float pitch);
    /// On by default.
    void SetPlayOnEnable(bool play) { m_PlayOnEnable = play; }

    /// Goes on after a pause; else plays the clip from its start.
    void Play();
    /// An empty clip plays nothing.
    void PlayOneShot(const Shared<AudioClip>& clip) { PlayOneShot(clip, 1); }
    void PlayOneShot(const Shared<AudioClip>& clip, float volume);
    void Pause();
    /// Stops the one-shots too.
    void Stop();
    /// True while the clip or a one-shot sounds and it is not paused.
    bool IsPlaying() const { return !m_Paused && IsBusy(); }
    /// Seconds into the clip.
    float ClipTime() const { return m_ClipTime; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    bool IsBusy() const { return m_ClipRunning || m_OneShotsLeft > 0; }
    void StopClip();
    void Advance(float realSeconds);
    void SendSettings() const;

    Shared<AudioClip> m_Clip;
    bool m_Loop = false;
    bool m_PlayOnEnable = true;
    float m_Volume = 1;
    float m_Pitch = 1;

    /// Its number with the mixer while it is enabled, else 0.
    int m_Channel = 0;
    bool m_Paused = false;
    bool m_ClipRunning = false;
    float m_ClipTime = 0;
    float m_OneShotsLeft = 0;
};

/// The player's ear. There is one volume for the whole world, whichever listener it is set through.
class AudioListener : public Component {
public:
    static void Describe(Class<AudioListener, Component>& c) {}

    static float Volume();
    static void SetVolume(float volume);
};

}  // namespace Quenby
