#pragma once

#include <functional>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"

namespace Quenby {

/// A world's sound: keeps its sources in step with the clock, and passes their orders to the output, if there is one.
/// For the audio module only.
class AudioSystem : public Tracked {
public:
    /// May run later and on another thread, so it captures only values.
    using Order = std::function<void(Mixer&)>;

    AudioSystem();
    ~AudioSystem() override;

    void SetOutput(AudioOutput output);
    void Send(Order order);
    void Play(int channel, const AudioClip& clip, float volume, bool isOneShot);

    /// Returns the source's channel.
    int Add(AudioSource& source);
    void Remove(AudioSource& source);

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    void SetPlayObserver(Callback<const AudioClip&> observer) { m_PlayObserver = std::move(observer); }
    std::vector<float> TakeCapture() { return std::exchange(m_Captured, {}); }

private:
    class DeviceThread;

    void Update();

    List<Ref<AudioSource>> m_Sources;
    int m_LastChannel = 0;
    float m_Volume = 1;
    Callback<const AudioClip&> m_PlayObserver;

    std::unique_ptr<DeviceThread> m_Device;
    std::unique_ptr<Mixer> m_Capture;
    std::vector<float> m_Captured;
    /// The part of a sample that the last frame left over.
    double m_SamplesOwed = 0;
};

}  // namespace Quenby
