/*
 * Keeps its own account of what is playing and mirrors changes to the mixer as commands sent
 * through the world's AudioSystem. Time moves forward only in Advance, by real seconds times
 * pitch, and nothing is read back from the mixer. While the channel is 0 no command is sent, but
 * settings are still stored, and Play sends them once the source is enabled.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

AudioSystem& System() { return PerWorld<AudioSystem>(); }

}  // namespace

void AudioSource::Describe(Class<AudioSource, Component>& c) {
    c.Field("clip", &AudioSource::m_Clip)
        .Field("loop", &AudioSource::m_Loop)
        .Field("playOnEnable", &AudioSource::m_PlayOnEnable)
        .Field("volume", &AudioSource::m_Volume)
        .Field("pitch", &AudioSource::m_Pitch)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("Stop", &AudioSource::Stop)
        .Method("PlayOneShot", Overload<const Shared<AudioClip>&>(&AudioSource::PlayOneShot));
}

void AudioSource::OnEnable() {
    m_Channel = System().Add(*this);
    if (m_PlayOnEnable) Play();
}

void AudioSource::OnDisable() {
    // Needs the channel number to reach the mixer, so m_Channel is cleared last.
    Stop();
    System().Remove(*this);
    m_Channel = 0;
}

void AudioSource::SetClip(Shared<AudioClip> clip) {
    if (clip == m_Clip) return;
    StopClip();
    m_Clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    m_Loop = loop;
    SendSettings();
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.f, 1.f);
    SendSettings();
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = std::max(0.f, pitch);
    SendSettings();
}

void AudioSource::Play() {
    if (m_Channel == 0) return;
    // The pause is lifted even if only one-shots were held; the clip then starts from 0.
    const bool resumes = std::exchange(m_Paused, false) && m_ClipRunning;
    SendSettings();
    if (resumes || !m_Clip) return;
    // Clears m_ClipRunning, so the flag must be set after it.
    StopClip();
    m_ClipRunning = true;
    System().Play(m_Channel, *m_Clip, 1, false);
}

void AudioSource::PlayOneShot(const Shared<AudioClip>& clip, float volume) {
    if (m_Channel == 0 || !clip) return;
    // Only the longest remainder counts: with 2 s left, a 0.5 s one-shot leaves it at 2.
    m_OneShotsLeft = std::max(m_OneShotsLeft, clip->Length());
    SendSettings();
    System().Play(m_Channel, *clip, volume, true);
}

void AudioSource::Pause() {
    // Stays false when nothing sounds; a second call keeps the pause, since IsBusy ignores
    // m_Paused.
    m_Paused = IsBusy();
    SendSettings();
}

void AudioSource::Stop() {
    StopClip();
    m_Paused = false;
    m_OneShotsLeft = 0;
    if (m_Channel != 0) System().Send([channel = m_Channel](Mixer& mixer) { mixer.Stop(channel); });
}

void AudioSource::StopClip() {
    m_ClipRunning = false;
    m_ClipTime = 0;
    if (m_Channel != 0) System().Send([channel = m_Channel](Mixer& mixer) { mixer.StopClip(channel); });
}

void AudioSource::Advance(float realSeconds) {
    if (!IsPlaying()) return;
    const float played = realSeconds * m_Pitch;
    m_OneShotsLeft = std::max(0.f, m_OneShotsLeft - played);
    if (!m_ClipRunning) return;
    m_ClipTime += played;
    if (m_ClipTime < m_Clip->Length()) return;
    // The mixer is not told: it may lag a little, and is left to play the sound to its real end.
    m_ClipRunning = m_Loop && m_Clip->Length() > 0;
    // A looping 2 s clip at 2.5 s goes on from 0.5. Length 0 has ended the loop above, so fmod
    // never divides by 0.
    m_ClipTime = m_ClipRunning ? std::fmod(m_ClipTime, m_Clip->Length()) : 0;
}

void AudioSource::SendSettings() const {
    if (m_Channel == 0) return;
    // Pitch 0 pauses the channel without setting m_Paused, so IsPlaying can stay true.
    const ChannelSettings settings{m_Volume, m_Pitch, m_Loop, m_Paused || m_Pitch <= 0};
    System().Send([channel = m_Channel, settings](Mixer& mixer) { mixer.Configure(channel, settings); });
}

float AudioListener::Volume() { return System().Volume(); }

void AudioListener::SetVolume(float volume) { System().SetVolume(volume); }

}  // namespace Quenby
